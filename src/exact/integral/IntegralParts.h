#pragma once

#include <vector>

#include "exact/polynomial/Polynomial.h"

namespace exact {

// An antiderivative of n / d as Hermite's reduction leaves it: a polynomial and a sum of fractions,
// both exact, plus the integrand of a rest whose denominator is square-free, so that the rest's
// antiderivative is a sum of logarithms and arc tangents at the zeros of that denominator.
struct IntegralParts {
  struct Fraction {
    Polynomial numerator;
    Polynomial denominator;
  };
  Polynomial polynomial;
  std::vector<Fraction> fractions;
  // Of lower degree than logDenominator, which is the square-free part of d; 0 when the whole
  // antiderivative is rational.
  Polynomial logNumerator;
  Polynomial logDenominator;
};

// d must not be 0; n and d need not be in lowest terms.
IntegralParts SplitIntegral(const Polynomial& n, const Polynomial& d);

}  // namespace exact
