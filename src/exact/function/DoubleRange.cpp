#include "exact/function/DoubleRange.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "algebra/Zahlen.h"
#include "exact/zeros/ZerosBeyondDoubles.h"

namespace exact {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// What a refusal says of the term or result, and why a typed term cannot be taken.
struct Wording {
  const char* what;
  const char* why;
};

Wording WordingOf(OutOfRange r) {
  switch (r) {
    case OutOfRange::kLargeCoefficient:
      return {"einen Koeffizienten, dessen Betrag größer als etwa 1.8·10^308 ist",
              "so große Zahlen stellt das Programm nicht dar"};
    case OutOfRange::kTinyCoefficient:
      return {"einen Koeffizienten ungleich 0, dessen Betrag kleiner als etwa 2.2·10^-308 ist",
              "so kleine Zahlen stellt das Programm nicht genau genug dar"};
    case OutOfRange::kTinyLeadingCoefficient:
      return {"einen höchsten Koeffizienten ungleich 0, dessen Betrag kleiner als 0.000000001 ist",
              "das Programm hielte ihn für 0 und rechnete mit einer anderen Funktion"};
    case OutOfRange::kTinyZero:
      return {"eine Nullstelle ungleich 0, deren Betrag kleiner als etwa 2.2·10^-308 ist",
              "so kleine Zahlen stellt das Programm nicht genau genug dar"};
    case OutOfRange::kLargeZero:
    // Nothing is refused for kNo.
    case OutOfRange::kNo:
      break;
  }
  return {"eine Nullstelle, deren Betrag größer als etwa 1.8·10^308 ist",
          "so große Zahlen stellt das Programm nicht dar"};
}

// The first coefficient of p whose Double is an infinity, or one other than 0 whose Double is 0
// or subnormal; kNo where there is none.
OutOfRange CoefficientRange(const Polynomial& p) {
  const fmpq_poly_struct* q = p.get();
  const long denominatorBits = static_cast<long>(fmpz_bits(q->den));
  for (slong i = 0; i < q->length; ++i) {
    if (fmpz_is_zero(q->coeffs + i)) continue;
    // The magnitude lies within a factor 2 of 2^scale, here far inside the Double range.
    const long scale = static_cast<long>(fmpz_bits(q->coeffs + i)) - denominatorBits;
    if (scale > -1000 && scale < 1000) continue;
    const double c = std::abs(p.Coefficient(static_cast<int>(i)).ToDouble());
    if (!std::isfinite(c)) return OutOfRange::kLargeCoefficient;
    if (c < std::numeric_limits<double>::min()) return OutOfRange::kTinyCoefficient;
  }
  return OutOfRange::kNo;
}

}  // namespace

const std::string kAsymptoteZuGross = std::string("Die Asymptote hätte ") +
                                      WordingOf(OutOfRange::kLargeCoefficient).what +
                                      "; die Funktion bleibt unverändert.";

const std::string kZahlZuGross =
    "Der Term enthält eine Zahl, deren Betrag größer als etwa 1.8·10^308 ist; so große Zahlen "
    "stellt das Programm nicht dar.";

OutOfRange RangeOf(const Polynomial& p) {
  if (const OutOfRange r = CoefficientRange(p); r != OutOfRange::kNo) return r;
  if (!p.IsZero() && Zahl::IstNull(p.Coefficient(p.Degree()).ToDouble()))
    return OutOfRange::kTinyLeadingCoefficient;
  if (HasZeroAboveDoubles(p)) return OutOfRange::kLargeZero;
  if (HasZeroBelowDoubles(p)) return OutOfRange::kTinyZero;
  return OutOfRange::kNo;
}

OutOfRange RangeOf(const Polynomial& numerator, const Polynomial& denominator) {
  const OutOfRange r = RangeOf(numerator);
  return r != OutOfRange::kNo ? r : RangeOf(denominator);
}

bool HasAsymptoteBeyondDoubles(const Polynomial& numerator, const Polynomial& denominator) {
  if (denominator.IsConstant() || numerator.Degree() < denominator.Degree()) return false;
  Polynomial quotient;
  fmpq_poly_div(quotient.get(), numerator.get(), denominator.get());
  return CoefficientRange(quotient) == OutOfRange::kLargeCoefficient;
}

bool HasNumberBeyondDoubles(std::string_view term) {
  for (std::size_t i = 0; i < term.size();) {
    // Decimals after a point or comma add less than 1.
    if (term[i] == '.' || term[i] == ',') {
      for (++i; i < term.size() && IsDigit(term[i]);) ++i;
      continue;
    }
    if (!IsDigit(term[i])) {
      ++i;
      continue;
    }
    // The digits before the point decide: the least magnitude whose Double is an infinity is a
    // whole number.
    while (i < term.size() && term[i] == '0') ++i;
    const std::size_t start = i;
    while (i < term.size() && IsDigit(term[i])) ++i;
    const std::size_t digits = i - start;
    if (digits > 309 ||
        (digits == 309 &&
         std::isinf(Polynomial::Decimal(term.substr(start, digits)).Coefficient(0).ToDouble())))
      return true;
  }
  return false;
}

std::string TermRefusal(OutOfRange why) {
  const Wording w = WordingOf(why);
  return std::string("Der Term hat ") + w.what + "; " + w.why + ".";
}

std::string ResultRefusal(OutOfRange why) {
  // The wording the registers have always used for an overflow of their Doubles.
  if (why == OutOfRange::kLargeCoefficient)
    return "Das Ergebnis hat zu große Koeffizienten; die Funktion bleibt unverändert.";
  return std::string("Das Ergebnis hätte ") + WordingOf(why).what +
         "; die Funktion bleibt unverändert.";
}

}  // namespace exact
