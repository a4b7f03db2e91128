#pragma once

#include "exact/number/Decimal.h"
#include "exact/number/Rational.h"
#include "exact/polynomial/Polynomial.h"
#include "exact/zeros/RealZero.h"

namespace exact {

// Where the zero z of the square-free p lies from x, exactly: -1 below x, 0 at it, 1 above it.
int Side(const Polynomial& p, const RealZero& z, const Rational& x);

// A pole exactly: the zero of a square-free factor of the denominator in lowest terms.
struct Pole {
  Polynomial factor;
  RealZero zero;

  // Rounded once to decimals.
  Decimal Rounded(int decimals) const;
  // The pole in [lo; hi], whose ends have at most most decimals, rounded once to decimals, or to
  // more where it lies within half a unit of the last place from an end, until it lies farther
  // from both or most is reached: so the number lies in [lo; hi], and equals an end only where
  // the pole lies within half a unit of the ends' own last place from it.
  Decimal RoundedWithin(const Rational& lo, const Rational& hi, int decimals, int most) const;
};

}  // namespace exact
