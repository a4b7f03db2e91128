#include "exact/value/RoundedValue.h"

#include <algorithm>
#include <cmath>

#include "exact/number/Integer.h"
#include "exact/value/Enclosure.h"

namespace exact {
namespace {

// Whether g vanishes at the zero of the square-free factor that [lo, hi] isolates: their common
// factor, square-free as well, has no other zero there, so it does exactly where it changes sign
// over the bracket or vanishes at an end.
bool VanishesAt(const Polynomial& g, const Polynomial& factor, const Rational& lo,
                const Rational& hi) {
  const Polynomial common = Polynomial::Gcd(factor, g);
  return !common.IsConstant() && common.SignAt(lo) * common.SignAt(hi) <= 0;
}

// Whether p / q is b at the zero of the square-free factor that [lo, hi] isolates.
bool IsValueAt(const Polynomial& p, const Polynomial& q, const Rational& b,
               const Polynomial& factor, const Rational& lo, const Rational& hi) {
  Polynomial bq = q;
  fmpq_poly_scalar_mul_fmpq(bq.get(), bq.get(), b.get());
  return VanishesAt(p - bq, factor, lo, hi);
}

// Bits of the longest number in a polynomial beyond which the bounds at a zero cost more than the
// balls.
constexpr long kLongBits = 4096;

std::optional<Decimal> RoundedAt(const Polynomial& p, const Polynomial& q, const Rational& x,
                                 int decimals) {
  const Rational bottom = q.ValueAt(x);
  if (bottom.Sign() == 0) return std::nullopt;
  Rational v = p.ValueAt(x);
  fmpq_div(v.get(), v.get(), bottom.get());
  return Rounded(v, decimals);
}

// More bits for balls of prec bits that left a value open: as many as its ball lacks down to a
// sixteenth of the last decimal; twice as many where it has them, and the value lies that close
// to a rounding boundary, or where the ball tells nothing.
long MoreBits(long prec, const std::optional<Ball>& v, unsigned long decimals) {
  if (!v || arb_contains_zero(v->get())) return 2 * prec;
  const long lacking = arf_abs_bound_lt_2exp_si(arb_midref(v->get())) +
                       4 * static_cast<long>(decimals) + 4 - arb_rel_accuracy_bits(v->get());
  return lacking > 0 ? prec + lacking + 32 : 2 * prec;
}

// Rounded(p, q, f, order, atX, near, decimals), where atX, if given, is p(z.x) / q(z.x) exactly.
std::optional<Decimal> RoundedAtZero(const Polynomial& p, const Polynomial& q, SeriesAtZero& f,
                                     int order, double near, const Rational* atX, int decimals) {
  const RealZero& z = f.Point();
  const Polynomial& factor = f.Zero().Factor();
  Rational exactAtX;
  if (z.signAtLo == 0) {
    if (atX) return Rounded(*atX, decimals);
    if (!Polynomial::QuotientAt(p, q, z.x, exactAtX.get())) return std::nullopt;
    return Rounded(exactAtX, decimals);
  }
  const auto d = static_cast<unsigned long>(decimals);
  Integer below;
  Integer above;
  // below and above := both bounds rounded; whether they round alike, and so every value between.
  const auto decides = [&below, &above, d](const std::optional<Bounds>& b) {
    if (!b) return false;
    RoundScaled(below.get(), b->lower.get(), d);
    RoundScaled(above.get(), b->upper.get(), d);
    return fmpz_equal(below.get(), above.get()) != 0;
  };
  // Most values lie far from every boundary, where Doubles with their error bound decide; on a
  // tie they straddle one boundary, which the gcd then tells without ball arithmetic.
  std::optional<Bounds> b = QuotientBoundsNear(p, q, z, near);
  if (decides(b)) return FromScaled(below.get(), d);
  // Where near's own rounding or the bracket's width leaves it open, z's distance from z.x and the
  // exact value there mostly decide; the exact value costs more than the Doubles' bounds. Numbers
  // of thousands of digits the balls round once, where the exact sums would carry them whole, and
  // where another value at z has worked out the balls, they are there already.
  if (!f.Expanded() && std::max({p.Bits(), q.Bits(), factor.Bits()}) <= kLongBits &&
      (atX || Polynomial::QuotientAt(p, q, z.x, exactAtX.get()))) {
    std::optional<Bounds> atZero =
        QuotientBoundsAtZero(p, q, factor, z, atX ? *atX : exactAtX, decides);
    if (decides(atZero)) return FromScaled(below.get(), d);
    if (atZero) b = std::move(atZero);
  }
  Integer scale;
  fmpz_ui_pow_ui(scale.get(), 10, d);
  Integer step;
  Integer tested;
  bool tieSought = false;
  bool poleSought = false;
  // The balls start where those of another value at z ended, or with the bits that the values
  // expected there need.
  f.Expect(near, decimals);
  long prec = f.Precision();
  for (;;) {
    if (decides(b)) return FromScaled(below.get(), d);
    if (b) {
      fmpz_sub(step.get(), above.get(), below.get());
      if (fmpz_is_one(step.get()) && !(tieSought && fmpz_equal(tested.get(), below.get()))) {
        tieSought = true;
        fmpz_set(tested.get(), below.get());
        const Rational boundary = Boundary(below.get(), scale.get());
        if (IsValueAt(p, q, boundary, factor, f.Zero().Lo(), f.Zero().Hi()))
          return FromScaled(boundary.Sign() > 0 ? above.get() : below.get(), d);
      }
    }
    const std::optional<Ball> v = f.Derivative(order, prec);
    if (f.Zero().Exact()) return RoundedAt(p, q, f.Zero().Lo(), decimals);
    b.reset();
    if (v && arb_is_finite(v->get())) b = BoundsOf(*v);
    if (!v && !poleSought) {
      poleSought = true;
      if (VanishesAt(q, factor, f.Zero().Lo(), f.Zero().Hi())) return std::nullopt;
    }
    prec = MoreBits(prec, v, d);
  }
}

}  // namespace

std::optional<Decimal> Rounded(const Polynomial& p, const Polynomial& q, const Polynomial& factor,
                               const RealZero& z, double near, int decimals) {
  SeriesAtZero f(p, q, factor, z, 0);
  return RoundedAtZero(p, q, f, 0, near, nullptr, decimals);
}

std::optional<Decimal> Rounded(const Polynomial& p, const Polynomial& q, const Polynomial& factor,
                               const RealZero& z, const Rational& atX, double near, int decimals) {
  SeriesAtZero f(p, q, factor, z, 0);
  return RoundedAtZero(p, q, f, 0, near, &atX, decimals);
}

std::optional<Decimal> Rounded(const Polynomial& p, const Polynomial& q, SeriesAtZero& f, int order,
                               const Rational* atX, double near, int decimals) {
  return RoundedAtZero(p, q, f, order, near, atX, decimals);
}

}  // namespace exact
