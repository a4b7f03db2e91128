#include "exact/value/Enclosure.h"

#include <flint/fmpz_poly.h>
#include <flint/fmpz_vec.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <vector>

#include "exact/number/Ball.h"
#include "exact/number/Integer.h"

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

// v plus the bound of b, with v's denominator times a power of two, not in lowest terms: no
// common divisor of long numbers is sought for a bound that is only rounded.
Rational Bound(const Rational& v, Ball& b, void (*bound)(arf_t, const arb_t, slong), long prec) {
  arf_t a;
  arf_init(a);
  bound(a, b.get(), prec);
  Integer m;
  Integer e;
  arf_get_fmpz_2exp(m.get(), e.get(), a);
  arf_clear(a);
  Rational r;
  const slong shift = fmpz_get_si(e.get());
  if (shift >= 0) {
    fmpz_mul_2exp(m.get(), m.get(), static_cast<ulong>(shift));
    fmpz_set(fmpq_numref(r.get()), fmpq_numref(v.get()));
    fmpz_set(fmpq_denref(r.get()), fmpq_denref(v.get()));
  } else {
    fmpz_mul_2exp(fmpq_numref(r.get()), fmpq_numref(v.get()), static_cast<ulong>(-shift));
    fmpz_mul_2exp(fmpq_denref(r.get()), fmpq_denref(v.get()), static_cast<ulong>(-shift));
  }
  fmpz_addmul(fmpq_numref(r.get()), m.get(), fmpq_denref(v.get()));
  return r;
}

constexpr double kUnit = std::numeric_limits<double>::epsilon() / 2;

// Of the whole-number part w of p (its coefficients times their common denominator) within r of
// x: Horner's value at x with a bound on its distance from w(x), and bounds on |w'| and |w'' / 2|
// over the bracket. Horner's scheme and its repetitions for the Taylor coefficients round the
// coefficients and each Taylor coefficient by at most (2n + 4) u times the sum of its terms'
// magnitudes, twice that to be safe; over the bracket each moves by at most r times the next
// one's sum of magnitudes at |x| + r, times its order. The sums are themselves rounded, which the
// factor 1.125 covers. Where the sum of magnitudes lies near the Doubles' underflow, terms that
// vanished there would escape the bounds, so they are infinite; the slope's and the bend's sums
// may lie there alone, where each step's underflow adds at most 2^-1075, which |x| < 1 only
// shrinks, and n 2^-1000 covers.
struct Horner {
  double value = 0;
  double error = 0;
  double slope = 0;
  double bend = 0;
};

Horner HornerWithError(const Polynomial& p, double x, double r) {
  const long n = fmpq_poly_length(p.get());
  const fmpz* c = p.get()->coeffs;
  const double ax = std::abs(x);
  const double beyond = ax + r;
  double value = 0;
  double slope = 0;
  double bend = 0;
  double magnitudes = 0;
  double slopes = 0;
  double bends = 0;
  double curvatures = 0;
  double cubics = 0;
  for (long i = n - 1; i >= 0; --i) {
    const double ci = fmpz_get_d(c + i);
    const double di = static_cast<double>(i);
    bend = bend * x + slope;
    slope = slope * x + value;
    value = value * x + ci;
    bends = bends * ax + slopes;
    slopes = slopes * ax + magnitudes;
    magnitudes = magnitudes * ax + std::abs(ci);
    if (i > 1) curvatures = curvatures * beyond + di * (di - 1) * std::abs(ci);
    if (i > 2) cubics = cubics * beyond + di * (di - 1) * (di - 2) / 6 * std::abs(ci);
  }
  const double rounding = static_cast<double>(4 * n + 8) * kUnit;
  constexpr double kInfinite = std::numeric_limits<double>::infinity();
  if (magnitudes < 0x1p-900) return {value, kInfinite, kInfinite, kInfinite};
  const double underflow = static_cast<double>(n) * 0x1p-1000;
  return {value, magnitudes * rounding * 1.125,
          (std::abs(slope) + (slopes * rounding + curvatures * r + underflow) * 1.125) * 1.125,
          (std::abs(bend) + (bends * rounding + 3 * cubics * r + underflow) * 1.125) * 1.125};
}

// The Taylor coefficients of p at the Double c = a / 2^s in balls of prec bits: the whole numbers
// of w(x) = 2^(s (n - 1)) den p(x / 2^s) are shifted by a exactly, so that only the results are
// rounded, and w(a + y) = sum w_k y^k gives p(c + t) = sum w_k 2^(s (k - n + 1)) / den t^k.
void TaylorCoefficients(arb_poly_struct* t, const Polynomial& p, const Rational& c, long prec) {
  const slong n = fmpq_poly_length(p.get());
  arb_poly_fit_length(t, n);
  const auto s = static_cast<slong>(fmpz_val2(fmpq_denref(c.get())));
  const fmpz* a = fmpq_numref(c.get());
  // Each w_k ends below the longest coefficient times 2^(s (n - 1)) (|a| + 1)^(n - 1).
  const flint_bitcnt_t bits =
      static_cast<flint_bitcnt_t>(std::labs(_fmpz_vec_max_bits(p.get()->coeffs, n))) +
      static_cast<flint_bitcnt_t>(n) * (static_cast<flint_bitcnt_t>(s) + fmpz_bits(a) + 1);
  std::vector<Long> w;
  w.reserve(static_cast<std::size_t>(n));
  for (slong i = 0; i < n; ++i)
    w.emplace_back(bits).SetShifted(p.get()->coeffs + i,
                                    static_cast<flint_bitcnt_t>(s * (n - 1 - i)));
  // Horner's shift, each step a product with a, mostly a single word: FLINT's shift by a general
  // a scales by the powers of a and divides them out again, which costs several times as much.
  Long factor(64);
  fmpz_get_mpz(factor.get(), a);
  for (slong i = n - 2; i >= 0; --i)
    for (slong j = i; j < n - 1; ++j) {
      const auto at = static_cast<std::size_t>(j);
      mpz_addmul(w[at].get(), w[at + 1].get(), factor.get());
    }
  for (slong k = 0; k < n; ++k) {
    arb_struct* coefficient = t->coeffs + k;
    arf_set_mpz(arb_midref(coefficient), w[static_cast<std::size_t>(k)].get());
    mag_zero(arb_radref(coefficient));
    arb_set_round(coefficient, coefficient, prec);
    arb_mul_2exp_si(coefficient, coefficient, s * (k - n + 1));
    arb_div_fmpz(coefficient, coefficient, p.get()->den, prec);
  }
  _arb_poly_set_length(t, n);
  _arb_poly_normalise(t);
}

// The ball 0 ± |m|.
Ball Within(const Ball& m) {
  Ball b;
  arb_add_error(b.get(), m.get());
  return b;
}

Ball BallOf(const Rational& x, long prec) {
  Ball b;
  arb_set_fmpq(b.get(), x.get(), prec);
  return b;
}

Ball BallOf(double x) {
  Ball b;
  arb_set_d(b.get(), x);
  return b;
}

// The exact x moved by at most 2 r bend, where bend bounds |w'' / 2| and so how fast w' moves.
Ball Moving(const Rational& x, double r, double bend, long prec) {
  Ball move = BallOf(r);
  arb_mul(move.get(), move.get(), BallOf(bend).get(), prec);
  arb_mul_2exp_si(move.get(), move.get(), 1);
  Ball b = BallOf(x, prec);
  arb_add_error(b.get(), move.get());
  return b;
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
  // A denominator has no Double from 2^1024 on, where the whole coefficients may still have one.
  const fmpz* denTop = p.get()->den;
  const fmpz* denBottom = q.get()->den;
  if (fmpz_bits(denTop) > 1000 || fmpz_bits(denBottom) > 1000) return std::nullopt;
  // p / q = (top / bottom) (den q / den p): near moves by at most
  // (moveTop (den q / den p) + |near| moveBottom) / least, to which its own rounding adds.
  const double dens = fmpz_get_d(denBottom) / fmpz_get_d(denTop);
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

std::optional<Bounds> QuotientBoundsAtZero(
    const Polynomial& p, const Polynomial& q, const Polynomial& factor, const RealZero& z,
    const Rational& atX, const std::function<bool(const std::optional<Bounds>&)>& enough) {
  constexpr long kPrec = 128;
  const double c = z.x;
  const double r = std::max(c - z.lo, z.hi - c) * (1 + 4 * kUnit);
  const Horner top = HornerWithError(p, c, r);
  const Horner bottom = HornerWithError(q, c, r);
  if (!std::isfinite(r) || !std::isfinite(top.bend) || !std::isfinite(bottom.bend))
    return std::nullopt;
  // t = z - c lies in the bracket less c.
  Ball t = BallOf(z.lo);
  arb_sub(t.get(), t.get(), BallOf(c).get(), kPrec);
  Ball end = BallOf(z.hi);
  arb_sub(end.get(), end.get(), BallOf(c).get(), kPrec);
  arb_union(t.get(), t.get(), end.get(), kPrec);
  // q(z) = q(c) + t q'(η) for some η between c and z, where q' differs from q'(c) by at most 2 r
  // times q's bend; where that leaves q(z) beside 0, nothing more is worked out.
  Rational qValue;
  Rational qSlope;
  q.WholeValueAndSlopeAt(c, qValue, qSlope);
  Ball bottomDen;
  arb_set_fmpz(bottomDen.get(), q.get()->den);
  const Ball qSlopes = Moving(qSlope, r, bottom.bend, kPrec);
  const Ball qAtC = BallOf(qValue, kPrec);
  Ball below;
  arb_mul(below.get(), qSlopes.get(), t.get(), kPrec);
  arb_add(below.get(), below.get(), qAtC.get(), kPrec);
  if (arb_contains_zero(below.get())) return std::nullopt;
  // With v = p(c) / q(c), p - v q vanishes at c, so
  //   p(z) / q(z) - v = (t (p'(c) - v q'(c)) + t^2 (p - v q)''(ζ) / 2) / q(z)
  // for some ζ between c and z, where |(p - v q)'' / 2| is at most p's bend plus |v| times q's.
  // The whole-number parts carry their denominators.
  Rational pValue;
  Rational pSlope;
  p.WholeValueAndSlopeAt(c, pValue, pSlope);
  const Ball v = BallOf(atX, kPrec);
  Ball topDen;
  arb_set_fmpz(topDen.get(), p.get()->den);
  Ball slope = BallOf(pSlope, kPrec);
  arb_div(slope.get(), slope.get(), topDen.get(), kPrec);
  Ball term = BallOf(qSlope, kPrec);
  arb_mul(term.get(), term.get(), v.get(), kPrec);
  arb_div(term.get(), term.get(), bottomDen.get(), kPrec);
  arb_sub(slope.get(), slope.get(), term.get(), kPrec);
  Ball bend = BallOf(top.bend);
  arb_div(bend.get(), bend.get(), topDen.get(), kPrec);
  arb_abs(term.get(), v.get());
  arb_mul(term.get(), term.get(), BallOf(bottom.bend).get(), kPrec);
  arb_div(term.get(), term.get(), bottomDen.get(), kPrec);
  arb_add(bend.get(), bend.get(), term.get(), kPrec);
  const Ball bends = Within(bend);
  const auto over = [&](const Ball& offsets) -> std::optional<Bounds> {
    Ball change;
    Ball square;
    arb_mul(change.get(), offsets.get(), slope.get(), kPrec);
    arb_mul(square.get(), offsets.get(), offsets.get(), kPrec);
    arb_addmul(change.get(), square.get(), bends.get(), kPrec);
    Ball at;
    arb_mul(at.get(), qSlopes.get(), offsets.get(), kPrec);
    arb_add(at.get(), at.get(), qAtC.get(), kPrec);
    arb_div(at.get(), at.get(), bottomDen.get(), kPrec);
    if (arb_contains_zero(at.get())) return std::nullopt;
    arb_div(change.get(), change.get(), at.get(), kPrec);
    if (!arb_is_finite(change.get())) return std::nullopt;
    return Bounds{Bound(atX, change, arb_get_lbound_arf, kPrec),
                  Bound(atX, change, arb_get_ubound_arf, kPrec)};
  };
  std::optional<Bounds> bounds = over(t);
  if (enough(bounds)) return bounds;
  // t = -g(c) / g'(η) for some η between c and z, where g' differs from g'(c) by at most 2 r
  // times g's bend: one Newton step, where that keeps g' away from 0.
  const Horner g = HornerWithError(factor, c, r);
  if (!std::isfinite(g.bend) || !(2 * r * g.bend * 1.125 < g.slope)) return bounds;
  Rational gValue;
  Rational gSlope;
  factor.WholeValueAndSlopeAt(c, gValue, gSlope);
  const Ball gSlopes = Moving(gSlope, r, g.bend, kPrec);
  if (arb_contains_zero(gSlopes.get())) return bounds;
  Ball step = BallOf(gValue, kPrec);
  arb_div(step.get(), step.get(), gSlopes.get(), kPrec);
  arb_neg(step.get(), step.get());
  if (!arb_intersection(t.get(), t.get(), step.get(), kPrec)) return bounds;
  std::optional<Bounds> narrowed = over(t);
  return narrowed ? narrowed : bounds;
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
