#include "exact/Enclosure.h"

#include <arb_poly.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "exact/Ball.h"

namespace exact {
namespace {

// Owns one polynomial of balls, so no arb_poly_clear is ever forgotten.
class BallPolynomial {
 public:
  BallPolynomial(const Polynomial& p, long prec) {
    arb_poly_init(p_);
    arb_poly_set_fmpq_poly(p_, p.get(), prec);
  }
  ~BallPolynomial() { arb_poly_clear(p_); }
  BallPolynomial(const BallPolynomial&) = delete;
  BallPolynomial& operator=(const BallPolynomial&) = delete;

  // Its value over a narrow bracket x around the point c, from its Taylor coefficients at c
  // evaluated at x - c, which holds 0: the bounds widen by no more than the terms beyond the
  // constant one move over the bracket, also where the terms of p cancel and its magnitudes at c
  // exceed its value by far more than the width of the bracket can make up. And p(c) alone.
  void Evaluate(Ball& overBracket, Ball& atCentre, Ball& x, Ball& c, long prec) {
    arb_poly_taylor_shift(p_, p_, c.get(), prec);
    arb_poly_get_coeff_arb(atCentre.get(), p_, 0);
    Ball offset;
    arb_sub(offset.get(), x.get(), c.get(), prec);
    arb_poly_evaluate(overBracket.get(), p_, offset.get(), prec);
  }

 private:
  arb_poly_t p_;
};

Rational Bound(Ball& b, void (*bound)(arf_t, const arb_t, slong), long prec) {
  arf_t a;
  arf_init(a);
  bound(a, b.get(), prec);
  Rational r;
  arf_get_fmpq(r.get(), a);
  arf_clear(a);
  return r;
}

constexpr double kUnit = std::numeric_limits<double>::epsilon() / 2;

// Of the whole-number part of p (its coefficients times their common denominator) within r of x:
// bounds on its distance from Horner's value at x and on its slope. Horner's scheme rounds the
// coefficients and its value by at most (2n + 4) u times the sum of the terms' magnitudes, and its
// slope alike, with the sum of the derivative's; over the bracket the slope moves by at most r
// times the second derivative's sum of magnitudes at |x| + r. The sums are themselves rounded,
// which the factor 1.125 covers. Where the sum of magnitudes lies near the Doubles' underflow,
// terms that vanished there would escape the bounds, so they are infinite.
struct Horner {
  double value = 0;
  double error = 0;
  double slope = 0;
};

Horner HornerWithError(const Polynomial& p, double x, double r) {
  const long n = fmpq_poly_length(p.get());
  const fmpz* c = p.get()->coeffs;
  const double ax = std::abs(x);
  const double beyond = ax + r;
  double value = 0;
  double slope = 0;
  double magnitudes = 0;
  double slopes = 0;
  double curvatures = 0;
  for (long i = n - 1; i >= 0; --i) {
    const double ci = fmpz_get_d(c + i);
    slope = slope * x + value;
    value = value * x + ci;
    slopes = slopes * ax + magnitudes;
    magnitudes = magnitudes * ax + std::abs(ci);
    if (i > 1) curvatures = curvatures * beyond + static_cast<double>(i * (i - 1)) * std::abs(ci);
  }
  const double rounding = static_cast<double>(4 * n + 8) * kUnit;
  if (magnitudes < 0x1p-900) return {value, std::numeric_limits<double>::infinity(), 0};
  return {value, magnitudes * rounding * 1.125,
          (std::abs(slope) + (slopes * rounding + curvatures * r) * 1.125) * 1.125};
}

}  // namespace

std::optional<Bounds> QuotientBoundsNear(const Polynomial& p, const Polynomial& q,
                                         const RealZero& z, double near) {
  const double r = std::max(z.x - z.lo, z.hi - z.x) * (1 + 4 * kUnit);
  const Horner top = HornerWithError(p, z.x, r);
  const Horner bottom = HornerWithError(q, z.x, r);
  // Over the bracket the whole-number parts move by at most r times their slopes, and q's keeps
  // at least its value at z.x less its error and that move.
  const double moveTop = r * top.slope;
  const double moveBottom = r * bottom.slope;
  const double least = std::abs(bottom.value) - bottom.error - moveBottom;
  if (!(least > 0) || !std::isfinite(top.error)) return std::nullopt;
  // p / q = (top / bottom) (den q / den p): near moves by at most
  // (moveTop (den q / den p) + |near| moveBottom) / least, to which its own rounding adds.
  const double dens = fmpz_get_d(q.get()->den) / fmpz_get_d(p.get()->den);
  const double error = ((moveTop * std::abs(dens) + std::abs(near) * moveBottom) / least +
                        std::abs(near) * 8 * kUnit) *
                       1.125;
  const double lower = near - error;
  const double upper = near + error;
  if (!std::isfinite(lower) || !std::isfinite(upper) || !std::isfinite(error)) return std::nullopt;
  // The subtraction and the addition round by at most u times their results.
  return Bounds{Rational(lower - std::abs(lower) * 2 * kUnit),
                Rational(upper + std::abs(upper) * 2 * kUnit)};
}

Enclosure QuotientBounds(const Polynomial& p, const Polynomial& q, const Rational& lo,
                         const Rational& hi, long prec) {
  Ball x;
  Ball c;
  Rational mid;
  fmpq_add(mid.get(), lo.get(), hi.get());
  fmpq_div_2exp(mid.get(), mid.get(), 1);
  arb_set_fmpq(c.get(), mid.get(), prec);
  arb_set_fmpq(x.get(), lo.get(), prec);
  Ball end;
  arb_set_fmpq(end.get(), hi.get(), prec);
  arb_union(x.get(), x.get(), end.get(), prec);
  std::array<Ball, 2> top;
  std::array<Ball, 2> bottom;
  BallPolynomial(p, prec).Evaluate(top[0], top[1], x, c, prec);
  BallPolynomial(q, prec).Evaluate(bottom[0], bottom[1], x, c, prec);
  Enclosure e;
  for (std::size_t i = 0; i < 2; ++i) {
    if (arb_contains_zero(bottom[i].get())) continue;
    Ball value;
    arb_div(value.get(), top[i].get(), bottom[i].get(), prec);
    if (!arb_is_finite(value.get())) continue;
    (i == 0 ? e.overBracket : e.atMidpoint) =
        Bounds{Bound(value, arb_get_lbound_arf, prec), Bound(value, arb_get_ubound_arf, prec)};
  }
  return e;
}

}  // namespace exact
