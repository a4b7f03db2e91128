#pragma once

#include <memory>
#include <utility>

#include "exact/polynomial/Polynomial.h"

namespace exact {

// A real zero of a square-free polynomial as the isolation leaves it: x, its Double, and a
// bracket [lo, hi] of Doubles that holds this zero, with the sign of the polynomial just below
// the zero. Where x is the zero exactly, lo = hi = x and that sign is 0. Where another zero lies
// between the same two Doubles or on one of them, within holds rational ends inside [lo, hi]
// around this zero alone; Lo() and Hi() are the ends of the bracket that holds no other zero, not
// even at an end, so that the sign of the polynomial anywhere in it tells the side of this zero.
struct RealZero {
  double x = 0;
  double lo = 0;
  double hi = 0;
  int signAtLo = 0;
  std::shared_ptr<const std::pair<Rational, Rational>> within;

  Rational Lo() const { return within ? within->first : Rational(lo); }
  Rational Hi() const { return within ? within->second : Rational(hi); }
};

}  // namespace exact
