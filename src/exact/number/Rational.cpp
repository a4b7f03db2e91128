#include "exact/number/Rational.h"

#include <flint/fmpz.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "exact/number/Integer.h"

namespace exact {
// |a| / b for b > 0, rounded to the nearest Double with ties to even: a quotient of 55 or 56 bits
// and the remainder tell the rounding exactly, also where the result is subnormal.
double RoundedQuotient(const fmpz* a, const fmpz* b) {
  Integer num;
  Integer den;
  fmpz_abs(num.get(), a);
  fmpz_set(den.get(), b);
  const long shift =
      55 - static_cast<long>(fmpz_bits(num.get())) + static_cast<long>(fmpz_bits(den.get()));
  if (shift >= 0) {
    fmpz_mul_2exp(num.get(), num.get(), static_cast<ulong>(shift));
  } else {
    fmpz_mul_2exp(den.get(), den.get(), static_cast<ulong>(-shift));
  }
  Integer t;
  Integer r;
  fmpz_fdiv_qr(t.get(), r.get(), num.get(), den.get());
  const bool sticky = !fmpz_is_zero(r.get());
  const long exponent = -shift;
  long drop = static_cast<long>(fmpz_bits(t.get())) - 53;
  constexpr long kLowestBit = -1074;
  if (exponent + drop < kLowestBit) drop = kLowestBit - exponent;
  // Below half the smallest subnormal.
  if (drop > 58) return 0.0;
  const std::uint64_t u = fmpz_get_ui(t.get());
  std::uint64_t q = u >> drop;
  const std::uint64_t rest = u & ((std::uint64_t{1} << drop) - 1);
  const std::uint64_t half = std::uint64_t{1} << (drop - 1);
  if (rest > half || (rest == half && (sticky || (q & 1) != 0))) ++q;
  return std::ldexp(static_cast<double>(q), static_cast<int>(exponent + drop));
}

Rational::Rational(double x) : Rational() {
  if (!std::isfinite(x)) return;
  int e = 0;
  const double m = std::frexp(x, &e);
  auto mantissa = static_cast<std::int64_t>(std::ldexp(m, 53));
  if (mantissa == 0) return;
  // The mantissa's trailing zero bits are all that a power of two can share with it, so without
  // them the fraction is in lowest terms, and no gcd with a denominator of up to 1074 bits is
  // sought.
  const int twos = std::countr_zero(static_cast<std::uint64_t>(mantissa));
  mantissa >>= twos;
  e += twos - 53;
  fmpz_set_si(fmpq_numref(q_), mantissa);
  if (e >= 0) {
    fmpz_mul_2exp(fmpq_numref(q_), fmpq_numref(q_), static_cast<ulong>(e));
  } else {
    fmpz_one_2exp(fmpq_denref(q_), static_cast<ulong>(-e));
  }
}

double Rational::ToDouble() const {
  if (fmpq_is_zero(q_)) return 0.0;
  const double magnitude = RoundedQuotient(fmpq_numref(q_), fmpq_denref(q_));
  return fmpq_sgn(q_) < 0 ? -magnitude : magnitude;
}

namespace {

// The decimals that write q, max(a, b) for a denominator 2^a 5^b; nothing for any other.
std::optional<ulong> Decimals(const fmpq* q) {
  Integer rest;
  Integer factor;
  fmpz_set(rest.get(), fmpq_denref(q));
  fmpz_set_ui(factor.get(), 2);
  const ulong twos = fmpz_remove(rest.get(), rest.get(), factor.get());
  fmpz_set_ui(factor.get(), 5);
  const ulong fives = fmpz_remove(rest.get(), rest.get(), factor.get());
  if (!fmpz_is_one(rest.get())) return std::nullopt;
  return std::max(twos, fives);
}

}  // namespace

std::size_t Rational::DecimalDigits() const {
  Integer whole;
  fmpz_abs(whole.get(), fmpq_numref(q_));
  fmpz_fdiv_q(whole.get(), whole.get(), fmpq_denref(q_));
  // The decimal size may count one digit too many.
  std::size_t digits = fmpz_is_zero(whole.get()) ? 1 : fmpz_sizeinbase(whole.get(), 10);
  if (digits > 1) {
    Integer power;
    fmpz_set_ui(power.get(), 10);
    fmpz_pow_ui(power.get(), power.get(), digits - 1);
    if (fmpz_cmp(whole.get(), power.get()) < 0) --digits;
  }
  const std::size_t decimals = Decimals(q_).value_or(14);
  return digits + decimals;
}

std::optional<std::string> Rational::DecimalMagnitude() const {
  // A finite decimal's denominator is 2^a 5^b, and max(a, b) decimals write it.
  const std::optional<ulong> d = Decimals(q_);
  if (!d) return std::nullopt;
  const ulong decimals = *d;
  Integer scaled;
  fmpz_set_ui(scaled.get(), 10);
  fmpz_pow_ui(scaled.get(), scaled.get(), decimals);
  fmpz_mul(scaled.get(), scaled.get(), fmpq_numref(q_));
  fmpz_divexact(scaled.get(), scaled.get(), fmpq_denref(q_));
  fmpz_abs(scaled.get(), scaled.get());
  char* raw = fmpz_get_str(nullptr, 10, scaled.get());
  std::string digits(raw);
  flint_free(raw);
  if (decimals == 0) return digits;
  if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
  digits.insert(digits.size() - decimals, 1, '.');
  return digits;
}

}  // namespace exact
