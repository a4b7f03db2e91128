#pragma once

#include "exact/number/Ball.h"
#include "exact/polynomial/Polynomial.h"

namespace exact {

// The integral of n / d from a to b as Gauss-Legendre quadrature on ever smaller pieces encloses
// it: its cost follows the distance of the poles from the path, not how close they lie to one
// another, so poles a hair apart cost no more than one. Its cost rises steeply with the precision,
// though, and where the poles lie close to the path it gives up. Whether it succeeded, with the
// ball in result; d must have no zero on [a; b].
bool QuadratureOf(Ball& result, const Polynomial& n, const Polynomial& d, const Rational& a,
                  const Rational& b, long precision);

}  // namespace exact
