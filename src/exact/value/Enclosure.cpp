#include "exact/value/Enclosure.h"

#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "exact/number/Ball.h"
#include "exact/number/Integer.h"

namespace exact {
namespace {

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

Bounds BoundsOf(const Ball& b) {
  Rational lower;
  Rational upper;
  arf_t end;
  arf_init(end);
  arb_get_lbound_arf(end, b.get(), ARF_PREC_EXACT);
  arf_get_fmpq(lower.get(), end);
  arb_get_ubound_arf(end, b.get(), ARF_PREC_EXACT);
  arf_get_fmpq(upper.get(), end);
  arf_clear(end);
  return {std::move(lower), std::move(upper)};
}

}  // namespace exact
