#include "exact/value/RoundedValue.h"

#include <algorithm>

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

// About log2 |q|; 0 for 0.
long Magnitude(const Rational& q) {
  if (q.Sign() == 0) return 0;
  return static_cast<long>(fmpz_bits(fmpq_numref(q.get()))) -
         static_cast<long>(fmpz_bits(fmpq_denref(q.get())));
}

std::optional<Decimal> RoundedAt(const Polynomial& p, const Polynomial& q, const Rational& x,
                                 int decimals) {
  const Rational bottom = q.ValueAt(x);
  if (bottom.Sign() == 0) return std::nullopt;
  Rational v = p.ValueAt(x);
  fmpq_div(v.get(), v.get(), bottom.get());
  return Rounded(v, decimals);
}

// Rounded(p, q, factor, z, near, decimals), where atX, if given, is p(z.x) / q(z.x) exactly.
std::optional<Decimal> RoundedAtZero(const Polynomial& p, const Polynomial& q,
                                     const Polynomial& factor, const RealZero& z, double near,
                                     const Rational* atX, int decimals) {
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
  // of thousands of digits the balls round once, where the exact sums would carry them whole.
  if (std::max({p.Bits(), q.Bits(), factor.Bits()}) <= kLongBits &&
      (atX || Polynomial::QuotientAt(p, q, z.x, exactAtX.get()))) {
    std::optional<Bounds> atZero =
        QuotientBoundsAtZero(p, q, factor, z, atX ? *atX : exactAtX, decides);
    if (decides(atZero)) return FromScaled(below.get(), d);
    if (atZero) b = std::move(atZero);
  }
  Integer scale;
  fmpz_ui_pow_ui(scale.get(), 10, d);
  Rational lo = z.Lo();
  Rational hi = z.Hi();
  Integer step;
  Integer tested;
  bool tieSought = false;
  bool poleSought = false;
  // The balls take the Taylor coefficients of p and q at z.x, worked out anew only as the
  // precision grows. They start with the more bits the narrower the bracket is beside its
  // distance from 0, since the terms of p and q cancel the more there.
  Rational width;
  fmpq_sub(width.get(), hi.get(), lo.get());
  long prec = std::max(64L, 64 + std::max(Magnitude(lo), Magnitude(hi)) - Magnitude(width));
  std::optional<TaylorQuotient> expansion;
  long halvings = 1;
  for (;;) {
    if (decides(b)) return FromScaled(below.get(), d);
    if (b) {
      fmpz_sub(step.get(), above.get(), below.get());
      if (fmpz_is_one(step.get()) && !(tieSought && fmpz_equal(tested.get(), below.get()))) {
        tieSought = true;
        fmpz_set(tested.get(), below.get());
        const Rational boundary = Boundary(below.get(), scale.get());
        if (IsValueAt(p, q, boundary, factor, lo, hi))
          return FromScaled(boundary.Sign() > 0 ? above.get() : below.get(), d);
      }
    }
    if (!expansion || expansion->Precision() != prec) expansion.emplace(p, q, z.x, prec);
    const Enclosure e = expansion->Over(lo, hi);
    if (decides(e.overBracket)) return FromScaled(below.get(), d);
    if (!e.overBracket && !poleSought) {
      poleSought = true;
      if (VanishesAt(q, factor, lo, hi)) return std::nullopt;
    }
    // The bounds are wide from the bracket or from the rounding of the balls. Where even the
    // value at the midpoint alone is not decided, the rounding is, and the precision doubles;
    // otherwise the bracket is, and each time it stays so, twice as many halvings follow, since
    // a halving with exact signs costs about as much as the balls. The bracket is halved every
    // time, so that a midpoint on a boundary cannot keep the precision doubling. The bounds over
    // the wider bracket still hold the value for the next tie test.
    if (decides(e.atMidpoint)) {
      halvings = std::min(2 * halvings, prec);
    } else {
      prec *= 2;
      halvings = 1;
    }
    b = e.overBracket;
    for (long k = 0; k < halvings; ++k) {
      Rational mid;
      fmpq_add(mid.get(), lo.get(), hi.get());
      fmpq_div_2exp(mid.get(), mid.get(), 1);
      const int s = factor.SignAt(mid);
      if (s == 0) return RoundedAt(p, q, mid, decimals);
      (s == z.signAtLo ? lo : hi) = mid;
    }
  }
}

}  // namespace

std::optional<Decimal> Rounded(const Polynomial& p, const Polynomial& q, const Polynomial& factor,
                               const RealZero& z, double near, int decimals) {
  return RoundedAtZero(p, q, factor, z, near, nullptr, decimals);
}

std::optional<Decimal> Rounded(const Polynomial& p, const Polynomial& q, const Polynomial& factor,
                               const RealZero& z, const Rational& atX, double near, int decimals) {
  return RoundedAtZero(p, q, factor, z, near, &atX, decimals);
}

}  // namespace exact
