#pragma once

#include <vector>

#include "exact/polynomial/Polynomial.h"
#include "exact/zeros/RealZero.h"

namespace exact {

// The real zeros of p, which must have no multiple zero, ascending: isolated on p's whole-number
// coefficients by Descartes' rule of signs over halvings of a bound on them (Vincent, Collins and
// Akritas), then each narrowed with exact signs to the neighbouring Doubles. x is the nearest
// Double of the zero; where that is the zero itself, the bracket is x alone. A zero beyond the
// largest Double has no Double and is left out.
std::vector<RealZero> RealZeros(const Polynomial& p);

}  // namespace exact
