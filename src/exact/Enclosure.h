#pragma once

#include <optional>

#include "exact/Polynomial.h"
#include "exact/RealZero.h"

// Bounds that surely hold a value, for the decisions that only need to know that a value lies
// between two numbers, not what it is.
namespace exact {

struct Bounds {
  Rational lower;
  Rational upper;
};

// Bounds of p(x) / q(x) for every x in [lo, hi] and at its midpoint alone, from ball arithmetic
// with prec bits; nothing where q may vanish there. The bounds over the bracket narrow as it
// narrows and prec grows, those at the midpoint as prec grows.
struct Enclosure {
  std::optional<Bounds> overBracket;
  std::optional<Bounds> atMidpoint;
};
Enclosure QuotientBounds(const Polynomial& p, const Polynomial& q, const Rational& lo,
                         const Rational& hi, long prec);

// Bounds of p(x) / q(x) for every x in the bracket of z, where near is the nearest Double of
// p(z.x) / q(z.x): how far the value moves over the bracket is bounded from the slopes of p and q
// in Doubles, by Horner's scheme with its error bound, which costs next to nothing. Nothing where
// q may vanish there or a number leaves the Doubles.
std::optional<Bounds> QuotientBoundsNear(const Polynomial& p, const Polynomial& q,
                                         const RealZero& z, double near);

}  // namespace exact
