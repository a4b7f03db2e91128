/*
 * Turns exact rationals and arb balls into decimals rounded once, half away from zero. RoundScaled
 * scales a rational by 10^decimals and rounds it to a whole number. FromScaled writes that number
 * with the point put back and trailing zeros dropped. The Rounded overloads chain the two, and the
 * ball version gives digits only where both of its ends round alike; Boundary gives the rational
 * where two neighbouring scaled values meet.
 */
#include "exact/number/Decimal.h"

#include <string>

#include "exact/number/Integer.h"

namespace exact {

Decimal FromScaled(const fmpz* k, unsigned long decimals) {
  Decimal d;
  d.sign = fmpz_sgn(k);
  Integer magnitude;
  fmpz_abs(magnitude.get(), k);
  char* raw = fmpz_get_str(nullptr, 10, magnitude.get());
  std::string digits(raw);
  flint_free(raw);
  // For k = -5 and 3 decimals the digit 5 is padded to 0005, so a 0 always stands before the
  // point, and reads 0.005 with sign -1.
  if (decimals > 0) {
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, 1, '.');
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
  }
  d.magnitude = std::move(digits);
  return d;
}

Rational Boundary(const fmpz* j, const fmpz* scale) {
  Rational boundary;
  // For j = 2 and scale 10 this is 5/20, canonicalised to 1/4, half way between 2/10 and 3/10.
  fmpz_mul_2exp(fmpq_numref(boundary.get()), j, 1);
  fmpz_add_ui(fmpq_numref(boundary.get()), fmpq_numref(boundary.get()), 1);
  fmpz_mul_2exp(fmpq_denref(boundary.get()), scale, 1);
  fmpq_canonicalise(boundary.get());
  return boundary;
}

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
  // The ends come out as exact whole multiples of 2^exponent, so each becomes a Rational with no
  // rounding before RoundScaled.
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
  // Ends that round apart mean the ball holds a boundary, and no digits are given.
  if (!fmpz_equal(rounded[0].get(), rounded[1].get())) return std::nullopt;
  return FromScaled(rounded[0].get(), static_cast<unsigned long>(decimals));
}

}  // namespace exact
