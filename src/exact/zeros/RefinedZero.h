#pragma once

#include <optional>

#include "exact/number/Ball.h"
#include "exact/number/Rational.h"
#include "exact/polynomial/Polynomial.h"
#include "exact/polynomial/ShiftedPolynomial.h"
#include "exact/zeros/RealZero.h"

namespace exact {

// A zero of a square-free factor in a bracket that narrows on demand, for the values there that
// its Double x cannot decide. Newton's steps in ball arithmetic on the factor at x + t, whose
// terms do not cancel as the factor's own do near x, double the bits known with each step, where
// a halving adds one; their result counts only where the factor's signs at the ends of a narrow
// bracket around it, from balls or, where these leave a sign open, exact, show that it holds the
// zero. Where the steps do not get there, as beside another zero of the factor closer than the
// bracket is wide, halvings with exact signs narrow it, twice as many each time.
class RefinedZero {
 public:
  // The factor must outlive this.
  RefinedZero(const Polynomial& factor, const RealZero& z);

  // Narrows the bracket to a width of at most 2^-bits times the larger magnitude of its ends.
  void Narrow(long bits);
  // Whether the zero is Lo() = Hi() exactly.
  bool Exact() const { return signAtLo_ == 0; }
  const Rational& Lo() const { return lo_; }
  const Rational& Hi() const { return hi_; }
  // A ball of prec bits that holds the bracket less x.
  Ball Offsets(long prec) const;
  const Polynomial& Factor() const { return factor_; }

 private:
  bool NarrowEnough(long bits) const;
  // Newton's steps from the bracket's midpoint and a bracket of 2^-bits around their result;
  // true where that holds the zero, or the zero is found exactly.
  bool NewtonSteps(long bits);
  // Up to times halvings with exact signs, fewer where the bracket is narrow enough for bits.
  void Halve(long times, long bits);
  // Where x + t lies: -1 below the zero, 0 on it, 1 above, from the sign of the factor there in
  // balls of prec bits, or exactly where these leave it open.
  int Side(const arf_struct* t, long prec);
  void At(const Rational& x);

  const Polynomial& factor_;
  double x_;
  Rational lo_;
  Rational hi_;
  int signAtLo_;
  // The bits beyond those of the steps that the balls need, as the terms still cancel.
  long extra_;
  long halvings_ = 1;
  std::optional<ShiftedPolynomial> shifted_;
};

}  // namespace exact
