#pragma once

#include <functional>
#include <optional>

#include <arb.h>

#include "exact/number/Ball.h"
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

// The ends of a finite ball.
Bounds BoundsOf(const Ball& b);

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
