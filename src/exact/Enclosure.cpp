#include "exact/Enclosure.h"

#include <flint/fmpz_poly.h>
#include <flint/fmpz_vec.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "exact/Ball.h"

namespace exact {
namespace {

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

// The Taylor coefficients of p at the Double c = a / 2^s in balls of prec bits: the whole numbers
// of w(x) = 2^(s (n - 1)) den p(x / 2^s) are shifted by a exactly, so that only the results are
// rounded, and w(a + y) = sum w_k y^k gives p(c + t) = sum w_k 2^(s (k - n + 1)) / den t^k.
void TaylorCoefficients(arb_poly_struct* t, const Polynomial& p, const Rational& c, long prec) {
  const slong n = fmpq_poly_length(p.get());
  arb_poly_fit_length(t, n);
  const auto s = static_cast<slong>(fmpz_val2(fmpq_denref(c.get())));
  fmpz* w = _fmpz_vec_init(n);
  for (slong i = 0; i < n; ++i)
    fmpz_mul_2exp(w + i, p.get()->coeffs + i, static_cast<flint_bitcnt_t>(s * (n - 1 - i)));
  // Horner's shift, each step a product with a, mostly a single word: FLINT's shift by a general
  // a scales by the powers of a and divides them out again, which costs several times as much.
  const fmpz* a = fmpq_numref(c.get());
  for (slong i = n - 2; i >= 0; --i)
    for (slong j = i; j < n - 1; ++j) fmpz_addmul(w + j, w + j + 1, a);
  for (slong k = 0; k < n; ++k) {
    arb_struct* coefficient = t->coeffs + k;
    arb_set_round_fmpz(coefficient, w + k, prec);
    arb_mul_2exp_si(coefficient, coefficient, s * (k - n + 1));
    arb_div_fmpz(coefficient, coefficient, p.get()->den, prec);
  }
  _arb_poly_set_length(t, n);
  _arb_poly_normalise(t);
  _fmpz_vec_clear(w, n);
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

TaylorQuotient::TaylorQuotient(const Polynomial& p, const Polynomial& q, double c, long prec)
    : c_(c), prec_(prec) {
  arb_poly_init(p_);
  arb_poly_init(q_);
  TaylorCoefficients(p_, p, c_, prec);
  TaylorCoefficients(q_, q, c_, prec);
}

TaylorQuotient::~TaylorQuotient() {
  arb_poly_clear(q_);
  arb_poly_clear(p_);
}

Enclosure TaylorQuotient::Over(const Rational& lo, const Rational& hi) const {
  // The offsets from c are exact rationals, so the balls round them relative to their own size.
  Rational offset;
  fmpq_sub(offset.get(), lo.get(), c_.get());
  Ball x;
  arb_set_fmpq(x.get(), offset.get(), prec_);
  fmpq_sub(offset.get(), hi.get(), c_.get());
  Ball end;
  arb_set_fmpq(end.get(), offset.get(), prec_);
  arb_union(x.get(), x.get(), end.get(), prec_);
  Rational mid;
  fmpq_add(mid.get(), lo.get(), hi.get());
  fmpq_div_2exp(mid.get(), mid.get(), 1);
  fmpq_sub(offset.get(), mid.get(), c_.get());
  Ball m;
  arb_set_fmpq(m.get(), offset.get(), prec_);
  std::array<Ball, 2> top;
  std::array<Ball, 2> bottom;
  arb_poly_evaluate(top[0].get(), p_, x.get(), prec_);
  arb_poly_evaluate(top[1].get(), p_, m.get(), prec_);
  arb_poly_evaluate(bottom[0].get(), q_, x.get(), prec_);
  arb_poly_evaluate(bottom[1].get(), q_, m.get(), prec_);
  Enclosure e;
  for (std::size_t i = 0; i < 2; ++i) {
    if (arb_contains_zero(bottom[i].get())) continue;
    Ball value;
    arb_div(value.get(), top[i].get(), bottom[i].get(), prec_);
    if (!arb_is_finite(value.get())) continue;
    (i == 0 ? e.overBracket : e.atMidpoint) =
        Bounds{Bound(value, arb_get_lbound_arf, prec_), Bound(value, arb_get_ubound_arf, prec_)};
  }
  return e;
}

}  // namespace exact
