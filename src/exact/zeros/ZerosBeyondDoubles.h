#pragma once

#include "exact/polynomial/Polynomial.h"

// Whether p has real zeros that no Double places, where bisection in Doubles finds no bracket:
// decided exactly, and cheaply wherever a bound on the zeros already lies within the range.
namespace exact {

// A real zero of magnitude above the largest Double.
bool HasZeroAboveDoubles(const Polynomial& p);
// A real zero other than 0 of magnitude below the smallest normal Double.
bool HasZeroBelowDoubles(const Polynomial& p);

}  // namespace exact
