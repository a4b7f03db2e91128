#pragma once

#include <array>
#include <optional>

#include "exact/number/Ball.h"
#include "exact/polynomial/Polynomial.h"
#include "exact/polynomial/ShiftedPolynomial.h"
#include "exact/zeros/RealZero.h"
#include "exact/zeros/RefinedZero.h"

namespace exact {

// f = p / q at the zero z of a square-free factor, for the values there of f, f' and f'' that z's
// Double leaves open: the Taylor coefficients of f up to the highest order asked for, in balls
// over z's bracket, which narrows as their precision grows. The values share the narrowing and
// the balls of each precision, and their terms are those of p and q, of a third of the degree of
// the terms of f''.
class SeriesAtZero {
 public:
  // p, q and the factor must outlive this.
  SeriesAtZero(const Polynomial& p, const Polynomial& q, const Polynomial& factor,
               const RealZero& z, int highest);

  // The derivative of f of order 0 .. highest at the zero, in a ball of prec bits over its
  // bracket narrowed to 2^-prec of its magnitude; nothing where q may vanish there or the zero
  // turns out to be the bracket's end, which Zero() then tells.
  std::optional<Ball> Derivative(int order, long prec);
  // A value of about near is to be rounded to decimals at the zero: the first balls take the bits
  // it needs, so that a later value there need not work out the balls anew.
  void Expect(double near, int decimals);
  // Whether balls have been worked out.
  bool Expanded() const { return prec_ > 0; }
  // The bits to work out with next: the most so far, or at first those expected.
  long Precision() const { return prec_ > 0 ? prec_ : expected_; }
  const RefinedZero& Zero() const { return zero_; }
  const RealZero& Point() const { return z_; }

 private:
  void Expand(long prec);
  // p (0) and q (1) at x + t.
  ShiftedPolynomial& Shifted(int which);

  const Polynomial& p_;
  const Polynomial& q_;
  int highest_;
  RealZero z_;
  RefinedZero zero_;
  long prec_ = 0;
  long expected_ = 64;
  std::array<std::optional<ShiftedPolynomial>, 2> shifted_;
  bool pole_ = false;
  // The derivatives of order 0 .. highest at prec_.
  std::array<Ball, 3> derivatives_;
};

}  // namespace exact
