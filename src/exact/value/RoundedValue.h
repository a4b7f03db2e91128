#pragma once

#include <optional>

#include "exact/number/Decimal.h"
#include "exact/polynomial/Polynomial.h"
#include "exact/value/SeriesAtZero.h"
#include "exact/zeros/RealZero.h"

namespace exact {

// p(z) / q(z) at the zero z of the square-free factor, rounded, where near is the nearest Double
// of p(z.x) / q(z.x); nothing where q vanishes at z. Bounds of the value decide where they hold no
// rounding boundary: first those over z's bracket from near and the slopes in Doubles, then those
// from the exact value at z.x, its exact slopes and a Newton step towards z, then balls over z's
// bracket narrowed with them. Where they hold one, b, the value is b exactly when the common
// factor of the factor and p - b q vanishes at z; otherwise the balls grow in precision until
// the bounds leave b aside, which they do since the value differs from b.
std::optional<Decimal> Rounded(const Polynomial& p, const Polynomial& q, const Polynomial& factor,
                               const RealZero& z, double near, int decimals);
// The same, where atX is p(z.x) / q(z.x) exactly, as Polynomial::QuotientAt gives it, and near its
// nearest Double: where the Doubles' bounds leave the rounding open, z's distance from z.x and
// that exact value mostly decide it.
std::optional<Decimal> Rounded(const Polynomial& p, const Polynomial& q, const Polynomial& factor,
                               const RealZero& z, const Rational& atX, double near, int decimals);
// The same where p / q is the derivative of f of the given order, atX, where given, is
// p(z.x) / q(z.x), and the balls come from f's series at z, which the values of f's derivatives
// at z share.
std::optional<Decimal> Rounded(const Polynomial& p, const Polynomial& q, SeriesAtZero& f, int order,
                               const Rational* atX, double near, int decimals);

}  // namespace exact
