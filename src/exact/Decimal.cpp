#include "exact/Decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "exact/Enclosure.h"
#include "exact/Integer.h"

namespace exact {
namespace {

// The decimal k / 10^decimals.
Decimal FromScaled(const fmpz* k, unsigned long decimals) {
  Decimal d;
  d.sign = fmpz_sgn(k);
  Integer magnitude;
  fmpz_abs(magnitude.get(), k);
  char* raw = fmpz_get_str(nullptr, 10, magnitude.get());
  std::string digits(raw);
  flint_free(raw);
  if (decimals > 0) {
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, 1, '.');
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
  }
  d.magnitude = std::move(digits);
  return d;
}

Decimal FromScaled(std::int64_t k, unsigned long decimals) {
  Integer z;
  fmpz_set_si(z.get(), k);
  return FromScaled(z.get(), decimals);
}

void PowerOfTen(fmpz* scale, unsigned long decimals) {
  fmpz_set_ui(scale, 10);
  fmpz_pow_ui(scale, scale, decimals);
}

// The rounding boundary between the scaled whole numbers j and j + 1: (2 j + 1) / (2 scale).
Rational Boundary(const fmpz* j, const fmpz* scale) {
  Rational boundary;
  fmpz_mul_2exp(fmpq_numref(boundary.get()), j, 1);
  fmpz_add_ui(fmpq_numref(boundary.get()), fmpq_numref(boundary.get()), 1);
  fmpz_mul_2exp(fmpq_denref(boundary.get()), scale, 1);
  fmpq_canonicalise(boundary.get());
  return boundary;
}

// Whether the zero of p in [lo, hi], where p has the sign sLo at lo, lies above the boundary
// between the scaled whole numbers j and j + 1, or on it with the boundary above 0, where the half
// rounds up.
bool RoundsAbove(const Polynomial& p, int sLo, const fmpz* j, const fmpz* scale) {
  const Rational boundary = Boundary(j, scale);
  const int s = p.SignAt(boundary);
  if (s == 0) return boundary.Sign() > 0;
  return s == sLo;
}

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

}  // namespace

void RoundScaled(fmpz* k, const fmpq* q, unsigned long decimals) {
  // k = floor((2 |num| 10^decimals + den) / (2 den)), with the sign of q.
  Integer twice;
  Integer divisor;
  fmpz_set_ui(twice.get(), 10);
  fmpz_pow_ui(twice.get(), twice.get(), decimals);
  fmpz_mul(twice.get(), twice.get(), fmpq_numref(q));
  fmpz_abs(twice.get(), twice.get());
  fmpz_mul_2exp(twice.get(), twice.get(), 1);
  fmpz_add(twice.get(), twice.get(), fmpq_denref(q));
  fmpz_mul_2exp(divisor.get(), fmpq_denref(q), 1);
  fmpz_fdiv_q(k, twice.get(), divisor.get());
  if (fmpq_sgn(q) < 0) fmpz_neg(k, k);
}

Decimal Rounded(const Rational& q, int decimals) {
  Integer k;
  RoundScaled(k.get(), q.get(), static_cast<unsigned long>(decimals));
  return FromScaled(k.get(), static_cast<unsigned long>(decimals));
}

std::optional<Decimal> Rounded(const arb_struct* x, int decimals) {
  if (!arb_is_finite(x)) return std::nullopt;
  Integer lo;
  Integer hi;
  Integer exponent;
  arb_get_interval_fmpz_2exp(lo.get(), hi.get(), exponent.get(), x);
  const slong e = fmpz_get_si(exponent.get());
  // Rounding half away from zero never decreases, so both ends rounding alike decides the ball.
  Integer rounded[2];
  const fmpz* ends[2] = {lo.get(), hi.get()};
  for (int i = 0; i < 2; ++i) {
    Rational end;
    fmpz_set(fmpq_numref(end.get()), ends[i]);
    if (e >= 0) {
      fmpq_mul_2exp(end.get(), end.get(), static_cast<ulong>(e));
    } else {
      fmpq_div_2exp(end.get(), end.get(), static_cast<ulong>(-e));
    }
    RoundScaled(rounded[i].get(), end.get(), static_cast<unsigned long>(decimals));
  }
  if (!fmpz_equal(rounded[0].get(), rounded[1].get())) return std::nullopt;
  return FromScaled(rounded[0].get(), static_cast<unsigned long>(decimals));
}

Decimal Rounded(const Polynomial& p, const RealZero& z, int decimals) {
  const auto d = static_cast<unsigned long>(decimals);
  // Where the bracket, scaled in Doubles and widened by their rounding, holds no boundary, every
  // point of it rounds alike; rounding half away from zero never decreases.
  if (decimals <= 15) {
    const double scale = std::pow(10.0, decimals);
    const double lo = z.lo * scale;
    const double hi = z.hi * scale;
    const double margin = (std::abs(lo) + std::abs(hi)) * 0x1p-50;
    if (std::abs(lo) < 0x1p50 && std::abs(hi) < 0x1p50) {
      const double below = std::round(lo - margin);
      if (below == std::round(hi + margin)) return FromScaled(static_cast<std::int64_t>(below), d);
    }
  }
  const Rational lo = z.Lo();
  if (z.signAtLo == 0) return Rounded(lo, decimals);
  const Rational hi = z.Hi();
  Integer below;
  Integer above;
  RoundScaled(below.get(), lo.get(), d);
  RoundScaled(above.get(), hi.get(), d);
  Integer scale;
  PowerOfTen(scale.get(), d);
  // The zero rounds to the least k in [below, above] that it does not round above.
  Integer mid;
  while (fmpz_cmp(below.get(), above.get()) < 0) {
    fmpz_add(mid.get(), below.get(), above.get());
    fmpz_fdiv_q_2exp(mid.get(), mid.get(), 1);
    if (RoundsAbove(p, z.signAtLo, mid.get(), scale.get())) {
      fmpz_add_ui(below.get(), mid.get(), 1);
    } else {
      fmpz_set(above.get(), mid.get());
    }
  }
  return FromScaled(below.get(), d);
}

std::optional<Decimal> Rounded(const Polynomial& p, const Polynomial& q, const Polynomial& factor,
                               const RealZero& z, double near, int decimals) {
  if (z.signAtLo == 0) {
    Rational v;
    if (!Polynomial::QuotientAt(p, q, z.x, v.get())) return std::nullopt;
    return Rounded(v, decimals);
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
  Integer scale;
  PowerOfTen(scale.get(), d);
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

}  // namespace exact
