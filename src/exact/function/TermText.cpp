#include "exact/function/TermText.h"

#include <cmath>

#include "algebra/TextSemantics.h"
#include "algebra/Zahlen.h"
#include "exact/function/Term.h"
#include "exact/number/Decimal.h"

namespace exact {

std::string TermText(const Polynomial& p) {
  std::string result;
  for (int i = 0; i <= p.Degree(); ++i) {
    const Rational c = p.Coefficient(i);
    if (c.Sign() == 0) continue;
    const std::optional<std::string> decimal = c.DecimalMagnitude();
    const std::string betrag =
        decimal ? *decimal : text::Format(std::abs(c.ToDouble()), "#.##############");
    Zahl::Summand(result, c.Sign() < 0, betrag == "1", betrag, i);
  }
  return result.empty() ? "0" : result;
}

std::string DisplayText(const Polynomial& p, int decimals) {
  std::string result;
  for (int i = 0; i <= p.Degree(); ++i) {
    const Rational c = p.Coefficient(i);
    if (c.Sign() == 0) continue;
    Rational magnitude;
    fmpq_abs(magnitude.get(), c.get());
    Zahl::Summand(result, c.Sign() < 0, fmpq_is_one(magnitude.get()) != 0,
                  Rounded(magnitude, decimals).magnitude, i);
  }
  return result.empty() ? "0" : result;
}

bool Readable(const Polynomial& p) {
  // Numerators and denominators of at most b bits give at most 0.31 b + 1 whole digits and fewer
  // than b decimals (14 where the denominator is no product of powers of 2 and 5), which decides
  // most polynomials without a look at their coefficients.
  const auto bits = static_cast<std::size_t>(p.Bits());
  if (bits + (31 * bits + 99) / 100 + 15 <= kMaxNumberDigits) return true;
  for (int i = 0; i <= p.Degree(); ++i)
    if (p.Coefficient(i).DecimalDigits() > kMaxNumberDigits) return false;
  return true;
}

}  // namespace exact
