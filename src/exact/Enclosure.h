#pragma once

#include <optional>

#include "exact/Polynomial.h"

// Bounds that surely hold a value, from ball arithmetic, for the decisions that only need to know
// that a value lies between two numbers, not what it is.
namespace exact {

struct Bounds {
  Rational lower;
  Rational upper;
};

// Bounds of p(x) / q(x) for every x in [lo, hi], worked out with prec bits; nothing where q may
// vanish there. The bounds narrow as the bracket narrows and prec grows.
std::optional<Bounds> QuotientBounds(const Polynomial& p, const Polynomial& q, const Rational& lo,
                                     const Rational& hi, long prec);

}  // namespace exact
