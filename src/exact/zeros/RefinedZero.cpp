#include "exact/zeros/RefinedZero.h"

#include <algorithm>
#include <array>

namespace exact {
namespace {

// Newton's steps from the middle of a bracket between neighbouring Doubles reach thousands of bits
// in a dozen steps; more mean that they do not converge from there.
constexpr int kMaxSteps = 12;
// Bits beyond those that a step needs.
constexpr long kGuardBits = 32;

// e with 2^(e - 1) <= |x| < 2^e, for x not 0.
slong Exponent(const arf_struct* x) {
  return arf_abs_bound_lt_2exp_si(x);
}

// About log2 |q|, for q not 0.
slong Exponent(const Rational& q) {
  return static_cast<slong>(fmpz_bits(fmpq_numref(q.get()))) -
         static_cast<slong>(fmpz_bits(fmpq_denref(q.get())));
}

Rational Exactly(const arf_struct* x) {
  Rational r;
  arf_get_fmpq(r.get(), x);
  return r;
}

}  // namespace

RefinedZero::RefinedZero(const Polynomial& factor, const RealZero& z)
    : factor_(factor),
      x_(z.x),
      lo_(z.Lo()),
      hi_(z.Hi()),
      signAtLo_(z.signAtLo),
      extra_(kGuardBits) {}

void RefinedZero::Narrow(long bits) {
  while (!Exact() && !NarrowEnough(bits)) {
    if (NewtonSteps(bits)) continue;
    Halve(halvings_, bits);
    halvings_ *= 2;
  }
}

Ball RefinedZero::Offsets(long prec) const {
  const Rational x(x_);
  Rational offset;
  fmpq_sub(offset.get(), lo_.get(), x.get());
  Ball b;
  arb_set_fmpq(b.get(), offset.get(), prec);
  fmpq_sub(offset.get(), hi_.get(), x.get());
  Ball end;
  arb_set_fmpq(end.get(), offset.get(), prec);
  arb_union(b.get(), b.get(), end.get(), prec);
  return b;
}

bool RefinedZero::NarrowEnough(long bits) const {
  Rational width;
  fmpq_sub(width.get(), hi_.get(), lo_.get());
  fmpq_mul_2exp(width.get(), width.get(), static_cast<ulong>(bits));
  Rational lo;
  Rational hi;
  fmpq_abs(lo.get(), lo_.get());
  fmpq_abs(hi.get(), hi_.get());
  return fmpq_cmp(width.get(), fmpq_cmp(lo.get(), hi.get()) > 0 ? lo.get() : hi.get()) <= 0;
}

bool RefinedZero::NewtonSteps(long bits) {
  const Rational x(x_);
  Rational mid;
  fmpq_add(mid.get(), lo_.get(), hi_.get());
  fmpq_div_2exp(mid.get(), mid.get(), 1);
  if (mid.Sign() == 0) return false;
  if (!shifted_) shifted_.emplace(factor_, x_);
  const slong bend = shifted_->Bend();
  // The bracket's half width 2^half around the result, from the zero's magnitude 2^e.
  const slong e = Exponent(mid) + 1;
  const slong half = e - bits - 2;
  // t, x + t the zero's approximation, from the midpoint; 2^error bounds about how far it lies
  // from the zero: at first half the bracket's width.
  Rational width;
  fmpq_sub(width.get(), hi_.get(), lo_.get());
  slong error = Exponent(width);
  fmpq_sub(mid.get(), mid.get(), x.get());
  Ball t;
  arb_set_fmpq(t.get(), mid.get(), std::max(64L, Exponent(mid) - half + kGuardBits));
  mag_zero(arb_radref(t.get()));
  std::array<Ball, 3> taylor;
  arf_t step;
  arf_init(step);
  long prec = 0;
  bool converged = false;
  for (int k = 0; k < kMaxSteps && !converged;) {
    // A step from an error 2^error leaves one of about 2^(2 error + bend); it needs the bits from
    // t's magnitude down to there, or down to a sixteenth of the half width.
    const slong aim = std::max(half - 4, 2 * error + bend);
    const slong scale =
        arf_is_zero(arb_midref(t.get())) ? error : std::max(error, Exponent(arb_midref(t.get())));
    prec = std::max(64L, scale - aim + extra_);
    shifted_->TaylorAt(taylor, 1, t.get(), prec);
    const Ball& value = taylor[0];
    const Ball& slope = taylor[1];
    if (arf_is_zero(arb_midref(slope.get()))) break;
    // The rounding of the value over the slope bounds how close to the zero a step can come.
    const slong noise = mag_is_zero(arb_radref(value.get()))
                            ? aim - 8
                            : fmpz_get_si(MAG_EXPREF(arb_radref(value.get()))) -
                                  Exponent(arb_midref(slope.get())) + 1;
    if (noise > aim - 2 || arb_rel_accuracy_bits(slope.get()) < 8) {
      extra_ += std::max(noise - aim + 2, extra_ / 2) + kGuardBits;
      if (extra_ > 16 * (bits + factor_.Bits()) + 1024) break;
      continue;
    }
    arf_div(step, arb_midref(value.get()), arb_midref(slope.get()), prec, ARF_RND_NEAR);
    arf_sub(arb_midref(t.get()), arb_midref(t.get()), step, prec, ARF_RND_NEAR);
    ++k;
    // The step is about the error before it.
    const slong after = arf_is_zero(step) ? noise : 2 * Exponent(step) + bend;
    if (after >= error) break;
    error = after;
    converged = error < half - 4;
  }
  arf_clear(step);
  if (!converged) return false;
  // The ends t -+ 2^half, exactly; the value at either is about the slope times 2^half, beyond
  // the rounding of the last step.
  arf_t radius;
  arf_init(radius);
  arf_one(radius);
  arf_mul_2exp_si(radius, radius, half);
  arf_t a;
  arf_t b;
  arf_init(a);
  arf_init(b);
  arf_sub(a, arb_midref(t.get()), radius, ARF_PREC_EXACT, ARF_RND_DOWN);
  arf_add(b, arb_midref(t.get()), radius, ARF_PREC_EXACT, ARF_RND_DOWN);
  Rational lo = Exactly(a);
  Rational hi = Exactly(b);
  fmpq_add(lo.get(), lo.get(), x.get());
  fmpq_add(hi.get(), hi.get(), x.get());
  const bool inside = fmpq_cmp(lo.get(), hi_.get()) < 0 && fmpq_cmp(hi.get(), lo_.get()) > 0;
  const bool moveLo = inside && fmpq_cmp(lo.get(), lo_.get()) > 0;
  const bool moveHi = inside && fmpq_cmp(hi.get(), hi_.get()) < 0;
  const int below = moveLo ? Side(a, prec) : -1;
  const int above = below < 0 && moveHi ? Side(b, prec) : 1;
  arf_clear(b);
  arf_clear(a);
  arf_clear(radius);
  if (!inside) return false;
  if (below == 0) At(lo);
  if (below > 0) hi_ = lo;
  if (below < 0 && above == 0) At(hi);
  if (below < 0 && above < 0) lo_ = hi;
  if (below < 0 && above > 0) {
    if (moveLo) lo_ = lo;
    if (moveHi) hi_ = hi;
  }
  return Exact() || NarrowEnough(bits);
}

void RefinedZero::Halve(long times, long bits) {
  for (long k = 0; k < times && !Exact() && !NarrowEnough(bits); ++k) {
    Rational mid;
    fmpq_add(mid.get(), lo_.get(), hi_.get());
    fmpq_div_2exp(mid.get(), mid.get(), 1);
    const int s = factor_.SignAt(mid);
    if (s == 0) {
      At(mid);
    } else {
      (s == signAtLo_ ? lo_ : hi_) = mid;
    }
  }
}

int RefinedZero::Side(const arf_struct* t, long prec) {
  Ball at;
  arb_set_arf(at.get(), t);
  std::array<Ball, 3> taylor;
  shifted_->TaylorAt(taylor, 0, at.get(), prec);
  const Ball& v = taylor[0];
  int s = arf_sgn(arb_midref(v.get()));
  if (arb_contains_zero(v.get())) {
    Rational point = Exactly(t);
    fmpq_add(point.get(), point.get(), Rational(x_).get());
    s = factor_.SignAt(point);
  }
  return s == 0 ? 0 : (s == signAtLo_ ? -1 : 1);
}

void RefinedZero::At(const Rational& x) {
  lo_ = x;
  hi_ = x;
  signAtLo_ = 0;
}

}  // namespace exact
