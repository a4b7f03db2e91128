#pragma once

#include <array>
#include <vector>

#include "exact/number/Ball.h"
#include "exact/number/Integer.h"
#include "exact/polynomial/Polynomial.h"

namespace exact {

// The whole-number part w of a polynomial (its coefficients times their common denominator) at
// c + t for a Double c, as a polynomial in t, exactly. Near a zero of w that lies close to c, or
// among close zeros, the terms of w cancel to the digits of their distances from c, and balls of
// w would lose that many bits; those of w(c + t) at a small t do not, need no more bits than the
// value, and fall off so fast that the first few of them carry it.
class ShiftedPolynomial {
 public:
  ShiftedPolynomial(const Polynomial& p, double c);
  ShiftedPolynomial(const ShiftedPolynomial&) = delete;
  ShiftedPolynomial& operator=(const ShiftedPolynomial&) = delete;

  // The Taylor coefficients of w at c + t up to the given order, at most 2: w(c + t), w'(c + t)
  // and w''(c + t) / 2, for every t in the ball t, in balls of prec bits.
  void TaylorAt(std::array<Ball, 3>& into, int order, const arb_struct* t, long prec);
  // About log2 of the coefficient of t^2 over that of t, plus one; very negative where either
  // is 0: a Newton step on w from an error d near c leaves one of about 2^Bend() d^2.
  slong Bend() const;

 private:
  // The coefficient of t^k as a ball of at least prec bits.
  const arb_struct* Coefficient(slong k, long prec);

  // With c = a / 2^s: w(c + t) = sum w_k 2^(s (k - n + 1)) t^k.
  std::vector<Long> w_;
  slong s_ = 0;
  // |c_k| < 2^above_k for the coefficients c_k of w(c + t), and the coefficients as balls of the
  // bits each was last asked for.
  std::vector<slong> above_;
  std::vector<Ball> balls_;
  std::vector<long> ballsPrec_;
};

}  // namespace exact
