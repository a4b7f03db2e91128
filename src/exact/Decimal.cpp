#include "exact/Decimal.h"

#include <cmath>
#include <cstdint>
#include <string>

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

// Whether the zero of p in [lo, hi], where p has the sign sLo at lo, lies above the boundary
// between the scaled whole numbers j and j + 1, or on it with the boundary above 0, where the half
// rounds up.
bool RoundsAbove(const Polynomial& p, int sLo, const fmpz* j, const fmpz* scale) {
  Rational boundary;
  fmpz_mul_2exp(fmpq_numref(boundary.get()), j, 1);
  fmpz_add_ui(fmpq_numref(boundary.get()), fmpq_numref(boundary.get()), 1);
  fmpz_mul_2exp(fmpq_denref(boundary.get()), scale, 1);
  fmpq_canonicalise(boundary.get());
  const int s = p.SignAt(boundary);
  if (s == 0) return boundary.Sign() > 0;
  return s == sLo;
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
  const Rational lo(z.lo);
  if (z.signAtLo == 0) return Rounded(lo, decimals);
  const Rational hi(z.hi);
  Integer below;
  Integer above;
  RoundScaled(below.get(), lo.get(), d);
  RoundScaled(above.get(), hi.get(), d);
  Integer scale;
  fmpz_set_ui(scale.get(), 10);
  fmpz_pow_ui(scale.get(), scale.get(), d);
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

}  // namespace exact
