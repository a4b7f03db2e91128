#pragma once

#include <optional>
#include <string>

#include <arb.h>

#include "exact/number/Rational.h"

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
// The decimal k / 10^decimals.
Decimal FromScaled(const fmpz* k, unsigned long decimals);
// The rounding boundary between the scaled whole numbers j and j + 1: (2 j + 1) / (2 scale).
Rational Boundary(const fmpz* j, const fmpz* scale);

Decimal Rounded(const Rational& q, int decimals);

// The number that the ball x holds, rounded; nothing while the ball holds a rounding boundary, or
// is no finite ball, so that its points may round apart.
std::optional<Decimal> Rounded(const arb_struct* x, int decimals);

}  // namespace exact
