/*
 * Writes a polynomial as term text, one summand per nonzero coefficient from degree 0 upward.
 * TermText uses each coefficient's exact decimal, or else a text formatted from its Double.
 * DisplayText rounds each magnitude to the given decimals. Readable tests every coefficient's
 * digit count against kMaxNumberDigits.
 */
#include "exact/TermText.h"

#include <cmath>

#include "algebra/TextSemantics.h"
#include "algebra/Zahlen.h"
#include "exact/Decimal.h"
#include "exact/Term.h"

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
  // The zero polynomial yields no summand, so "0" is written.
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
  for (int i = 0; i <= p.Degree(); ++i)
    if (p.Coefficient(i).DecimalDigits() > kMaxNumberDigits) return false;
  return true;
}

}  // namespace exact
