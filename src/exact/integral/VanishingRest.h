#pragma once

#include "exact/polynomial/Polynomial.h"

// The integral of n / d over [a; b], where d is square-free without a zero in the closed interval
// and n of lower degree, is a sum of logarithms and arc tangents: 0 or transcendental. These tell
// exactly when it is 0 for the two reasons that school functions give.
namespace exact {

// n / d is odd about the middle of [a; b].
bool OddAbout(const Polynomial& n, const Polynomial& d, const Rational& a, const Rational& b);

// Every zero of d is rational, and the logarithms c log((b - r) / (a - r)) with their rational
// residues c cancel: the product of the ratios raised to the residues times their common
// denominator is 1. False where a zero is irrational or the powers would be too long to compare.
bool RationalLogarithmsCancel(const Polynomial& n, const Polynomial& d, const Rational& a,
                              const Rational& b);

}  // namespace exact
