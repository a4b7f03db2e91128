#pragma once

namespace exact {

// A real zero of a square-free polynomial as the isolation leaves it: x, its Double, and a
// bracket [lo, hi] of Doubles that holds this zero and no other, with the sign of the polynomial
// at lo. Where x is the zero exactly, lo = hi = x and that sign is 0.
struct RealZero {
  double x = 0;
  double lo = 0;
  double hi = 0;
  int signAtLo = 0;
};

}  // namespace exact
