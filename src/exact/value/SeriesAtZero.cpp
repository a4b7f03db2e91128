#include "exact/value/SeriesAtZero.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace exact {

SeriesAtZero::SeriesAtZero(const Polynomial& p, const Polynomial& q, const Polynomial& factor,
                           const RealZero& z, int highest)
    : p_(p), q_(q), highest_(highest), z_(z), zero_(factor, z) {}

void SeriesAtZero::Expect(double near, int decimals) {
  // The bits down to a sixteenth of the last decimal, and some beside.
  if (std::isfinite(near) && near != 0)
    expected_ = std::max(expected_, std::ilogb(near) + 1 + 4L * decimals + 36);
}

std::optional<Ball> SeriesAtZero::Derivative(int order, long prec) {
  if (prec > prec_) Expand(prec);
  if (pole_ || zero_.Exact()) return std::nullopt;
  return derivatives_[static_cast<std::size_t>(order)];
}

void SeriesAtZero::Expand(long prec) {
  prec_ = prec;
  zero_.Narrow(prec);
  if (zero_.Exact()) return;
  const Ball t = zero_.Offsets(prec);
  // The Taylor coefficients a_k of p and b_k of q at the zero, of their whole-number parts, from
  // those at x + t.
  std::array<Ball, 3> a;
  std::array<Ball, 3> b;
  Shifted(0).TaylorAt(a, highest_, t.get(), prec);
  Shifted(1).TaylorAt(b, highest_, t.get(), prec);
  pole_ = arb_contains_zero(b[0].get());
  if (pole_) return;
  // f = sum c_k t^k = (sum a_k t^k) / (sum b_k t^k) times den q / den p: c_k b_0 = a_k - sum
  // c_j b_(k - j) for j < k, and the derivative of order k is k! c_k.
  std::array<Ball, 3> c;
  Ball term;
  for (std::size_t k = 0; k <= static_cast<std::size_t>(highest_); ++k) {
    arb_set(c[k].get(), a[k].get());
    for (std::size_t j = 0; j < k; ++j) {
      arb_mul(term.get(), c[j].get(), b[k - j].get(), prec);
      arb_sub(c[k].get(), c[k].get(), term.get(), prec);
    }
    arb_div(c[k].get(), c[k].get(), b[0].get(), prec);
  }
  for (std::size_t k = 0; k <= static_cast<std::size_t>(highest_); ++k) {
    Ball& d = derivatives_[k];
    arb_mul_fmpz(d.get(), c[k].get(), q_.get()->den, prec);
    arb_div_fmpz(d.get(), d.get(), p_.get()->den, prec);
    if (k == 2) arb_mul_2exp_si(d.get(), d.get(), 1);
  }
}

ShiftedPolynomial& SeriesAtZero::Shifted(int which) {
  std::optional<ShiftedPolynomial>& s = shifted_[static_cast<std::size_t>(which)];
  if (!s) s.emplace(which == 0 ? p_ : q_, z_.x);
  return *s;
}

}  // namespace exact
