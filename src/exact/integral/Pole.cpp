#include "exact/integral/Pole.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "exact/zeros/RoundedZero.h"

namespace exact {

int Side(const Polynomial& p, const RealZero& z, const Rational& x) {
  if (fmpq_cmp(z.Hi().get(), x.get()) < 0) return -1;
  if (fmpq_cmp(z.Lo().get(), x.get()) > 0) return 1;
  // x lies in the bracket, which holds no zero of p but z.
  const int s = p.SignAt(x);
  if (s == 0) return 0;
  return s == z.signAtLo ? 1 : -1;
}

Decimal Pole::Rounded(int decimals) const {
  return exact::Rounded(factor, zero, decimals);
}

Decimal Pole::RoundedWithin(const Rational& lo, const Rational& hi, int decimals, int most) const {
  // Whether the pole lies within half a unit of the place d from lo or hi; where it does, the
  // ends of the piece of [lo; hi] that holds it go to from and to.
  Rational from;
  Rational to;
  const auto near = [&](int d) {
    Rational half;
    fmpz_one(fmpq_numref(half.get()));
    fmpz_ui_pow_ui(fmpq_denref(half.get()), 10, static_cast<ulong>(d));
    fmpz_mul_2exp(fmpq_denref(half.get()), fmpq_denref(half.get()), 1);
    Rational t;
    fmpq_sub(t.get(), hi.get(), half.get());
    if (Side(factor, zero, t) >= 0) {
      from = t;
      to = hi;
      return true;
    }
    fmpq_add(t.get(), lo.get(), half.get());
    if (Side(factor, zero, t) <= 0) {
      from = lo;
      to = t;
      return true;
    }
    return false;
  };
  int close = std::max(decimals, 0);
  if (close >= most || !near(close)) return Rounded(close);
  // Nearness ends as the places grow, so the last place where it holds is sought by doubling, then
  // by halving, at one or two signs a step; the rounding then starts from the piece of a few units
  // of the next place that nearness left, not from the Doubles' bracket, from which a pole 10^-9000
  // from an end took thousands of signs at thousands of digits.
  int apart = most + 1;
  while (apart > most && close < most) {
    const int next = std::min(std::max(2 * close, close + 1), most);
    if (near(next)) {
      close = next;
    } else {
      apart = next;
    }
  }
  while (apart <= most && apart - close > 1) {
    const int mid = close + (apart - close) / 2;
    if (near(mid)) {
      close = mid;
    } else {
      apart = mid;
    }
  }
  RealZero piece = zero;
  Rational a = zero.Lo();
  Rational b = zero.Hi();
  if (fmpq_cmp(from.get(), a.get()) > 0) a = from;
  if (fmpq_cmp(to.get(), b.get()) < 0) b = to;
  piece.within = std::make_shared<const std::pair<Rational, Rational>>(a, b);
  return exact::Rounded(factor, piece, std::min(apart, most));
}

}  // namespace exact
