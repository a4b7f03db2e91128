#pragma once

#include "exact/number/Decimal.h"
#include "exact/polynomial/Polynomial.h"
#include "exact/zeros/RealZero.h"

namespace exact {

// The zero z of the square-free p, rounded. Only where z's bracket holds a rounding boundary does
// z's Double not decide: the boundary is a decimal, and the sign of p there tells on which side
// of it the zero lies.
Decimal Rounded(const Polynomial& p, const RealZero& z, int decimals);

}  // namespace exact
