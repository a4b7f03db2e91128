#include "exact/zeros/RoundedZero.h"

#include <cmath>
#include <cstdint>

#include "exact/number/Integer.h"

namespace exact {
namespace {

Decimal FromScaled(std::int64_t k, unsigned long decimals) {
  Integer z;
  fmpz_set_si(z.get(), k);
  return exact::FromScaled(z.get(), decimals);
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

}  // namespace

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
  fmpz_ui_pow_ui(scale.get(), 10, d);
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
