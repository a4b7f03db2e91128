#pragma once

#include <functional>
#include <optional>

#include <arb_poly.h>

#include "exact/polynomial/Polynomial.h"
#include "exact/zeros/RealZero.h"

// Bounds that surely hold a value, for the decisions that only need to know that a value lies
// between two numbers, not what it is.
namespace exact {

// Not necessarily in lowest terms, but each with a positive denominator.
struct Bounds {
  Rational lower;
  Rational upper;
};

// Bounds of a value over a bracket and at the bracket's midpoint alone.
struct Enclosure {
  std::optional<Bounds> overBracket;
  std::optional<Bounds> atMidpoint;
};

// p(x) / q(x) near the Double c, from the Taylor coefficients of p and q at c in balls of prec
// bits: bounds over a narrow bracket around c widen by no more than the terms beyond the constant
// ones move over it, also where the terms of p and q cancel far beyond what its width could make
// up. Worked out once for the brackets that narrow towards one point.
class TaylorQuotient {
 public:
  TaylorQuotient(const Polynomial& p, const Polynomial& q, double c, long prec);
  ~TaylorQuotient();
  TaylorQuotient(const TaylorQuotient&) = delete;
  TaylorQuotient& operator=(const TaylorQuotient&) = delete;

  long Precision() const { return prec_; }
  // Bounds of p(x) / q(x) for every x in [lo, hi] and at its midpoint alone; nothing where q may
  // vanish there. Those over the bracket narrow as it narrows, those at the midpoint as the
  // precision grows.
  Enclosure Over(const Rational& lo, const Rational& hi) const;

 private:
  Rational c_;
  long prec_;
  arb_poly_t p_;
  arb_poly_t q_;
};

// Bounds of p(x) / q(x) for every x in the bracket of z, where near is the nearest Double of
// p(z.x) / q(z.x): how far the value moves over the bracket is bounded from the slopes of p and q
// in Doubles, by Horner's scheme with its error bound, which costs next to nothing. Nothing where
// q may vanish there or a number leaves the Doubles.
std::optional<Bounds> QuotientBoundsNear(const Polynomial& p, const Polynomial& q,
                                         const RealZero& z, double near);

// Bounds of p(x) / q(x) at the zero z of the square-free factor itself, where atX is
// p(z.x) / q(z.x) exactly, as Polynomial::QuotientAt gives it: the exact slopes of p and q at z.x
// bound how far the value moves from atX over the bracket, and where that is not enough, one
// Newton step from the factor's exact value and slope at z.x tells how far z lies from z.x to a
// tiny part of the bracket's width. So the bounds stay narrow also where the terms cancel far
// beyond what Doubles hold. Nothing where q may vanish there or a number leaves the Doubles.
std::optional<Bounds> QuotientBoundsAtZero(
    const Polynomial& p, const Polynomial& q, const Polynomial& factor, const RealZero& z,
    const Rational& atX, const std::function<bool(const std::optional<Bounds>&)>& enough);

}  // namespace exact
