#pragma once

#include <optional>
#include <string>

#include "algebra/RationalT.h"
#include "exact/integral/DefiniteIntegral.h"

namespace Auswertung {

struct Integralwert {
  bool ok = false;
  // Empty where the integral lies beyond the range of Double, which has no number to show.
  std::optional<exact::DefiniteIntegral> wert;
  // The largest gap of f in the closed interval, when there is one.
  double luecke = 0;
};

// The exact integral of f from a to b, where a and b stand for the decimals that the bound fields
// show for them, of f's exact terms or, where f carries none, of the exact values of its Doubles.
// Refused when a gap of f lies in the closed interval: the product (a - x)(b - x) negative or zero
// within 1e-9, or a pole of the exact terms.
Integralwert Integriere(const RationalT& f, double a, double b);

// What a stored integral belongs to: a request integrates again whenever its key differs.
struct Integralschluessel {
  std::string funktion;
  double a = 0;
  double b = 0;
  bool operator==(const Integralschluessel&) const = default;
};

}  // namespace Auswertung
