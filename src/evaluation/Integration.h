#pragma once

#include <optional>
#include <string>

#include "algebra/RationalT.h"
#include "exact/function/Operations.h"
#include "exact/integral/DefiniteIntegral.h"
#include "exact/number/Rational.h"

namespace Auswertung {

// Said where a bound holds more digits than the exact reader takes; nothing is integrated then.
extern const std::string kGrenzeZuLang;

// The bound a field's text stands for: the number at the start of the text once ZahlFilter has
// cleaned it, read exactly, 0 where there is none; nothing where it has more digits than the
// exact reader takes.
std::optional<exact::Rational> Grenze(std::string text);
// A bound as its field shows it once read: every digit of the number.
std::string Grenztext(const exact::Rational& grenze);

// The exact terms whose integral is f's: f's exact terms, or where f carries none, the exact
// values of its Doubles, the denominator raised to f's exponent.
exact::Terms Integrand(const RationalT& f);

struct Integralwert {
  // Empty where a gap of f lies in the closed interval, or where the integral lies beyond the
  // range of Double, which has no number to show.
  std::optional<exact::DefiniteIntegral> wert;
  // Where a gap lies in the closed interval: the largest one as the gap message names it.
  std::string luecke;
};

// The exact integral of f from a to b, refused exactly when a pole of f lies in the closed
// interval; a gap is named at stellen decimals, or with more where it lies within half a unit of
// the last place from a bound.
Integralwert Integriere(const RationalT& f, const exact::Rational& a, const exact::Rational& b,
                        int stellen);

// What a stored integral belongs to: a request integrates again whenever its key differs, and a
// run shows the stored integral only while the key is that of f and the bounds shown.
struct Integralschluessel {
  exact::Terms integrand;
  exact::Rational a;
  exact::Rational b;
  bool operator==(const Integralschluessel&) const = default;
};

}  // namespace Auswertung
