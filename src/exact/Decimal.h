#pragma once

#include <optional>
#include <string>

#include <arb.h>

#include "exact/Polynomial.h"
#include "exact/RealZero.h"

// How a result field writes a number: its exact value rounded once to the chosen decimals, halves
// away from zero. Every exact number the fields show passes through here, so that no two fields
// can round the same value differently.
namespace exact {

struct Decimal {
  // Of the rounded value: -1, 0 or 1, so a value that rounds to 0 has no sign.
  int sign = 0;
  // The digits without trailing zeros after the point, and without the point after them.
  std::string magnitude = "0";

  std::string Text() const { return sign < 0 ? "-" + magnitude : magnitude; }
};

// k := q 10^decimals rounded to a whole number, halves away from zero.
void RoundScaled(fmpz* k, const fmpq* q, unsigned long decimals);

Decimal Rounded(const Rational& q, int decimals);

// The number that the ball x holds, rounded; nothing while the ball holds a rounding boundary, or
// is no finite ball, so that its points may round apart.
std::optional<Decimal> Rounded(const arb_struct* x, int decimals);

// The zero z of the square-free p, rounded. Only where z's bracket holds a rounding boundary does
// z's Double not decide: the boundary is a decimal, and the sign of p there tells on which side
// of it the zero lies.
Decimal Rounded(const Polynomial& p, const RealZero& z, int decimals);

// p(z) / q(z) at the zero z of the square-free factor, rounded, where near is the nearest Double
// of p(z.x) / q(z.x); nothing where q vanishes at z. Bounds of the value decide where they hold no
// rounding boundary: first those over z's bracket from near and the slopes in Doubles, then those
// from the exact value at z.x, its exact slopes and a Newton step towards z, then ball
// arithmetic. Where they hold one, b, the value is b exactly when the common factor of the factor
// and p - b q vanishes at z; otherwise the bracket is halved until the bounds leave b aside,
// which they do since the value differs from b.
std::optional<Decimal> Rounded(const Polynomial& p, const Polynomial& q, const Polynomial& factor,
                               const RealZero& z, double near, int decimals);
// The same, where atX is p(z.x) / q(z.x) exactly, as Polynomial::QuotientAt gives it, and near its
// nearest Double: where the Doubles' bounds leave the rounding open, z's distance from z.x and
// that exact value mostly decide it.
std::optional<Decimal> Rounded(const Polynomial& p, const Polynomial& q, const Polynomial& factor,
                               const RealZero& z, const Rational& atX, double near, int decimals);

}  // namespace exact
