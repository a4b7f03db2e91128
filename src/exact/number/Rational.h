#pragma once

#include <flint/fmpq.h>
#include <flint/fmpz.h>

#include <cstddef>
#include <optional>
#include <string>

namespace exact {

// Owns one FLINT rational, so no fmpq_clear is ever forgotten.
class Rational {
 public:
  Rational() { fmpq_init(q_); }
  // Exactly x; 0 for an infinity or nan, which have no exact value.
  explicit Rational(double x);
  ~Rational() { fmpq_clear(q_); }
  Rational(const Rational& o) : Rational() { fmpq_set(q_, o.q_); }
  Rational& operator=(const Rational& o) {
    fmpq_set(q_, o.q_);
    return *this;
  }

  bool operator==(const Rational& o) const { return fmpq_equal(q_, o.q_) != 0; }
  int Sign() const { return fmpq_sgn(q_); }
  // The nearest Double, ties to even; an infinity beyond the Double range.
  double ToDouble() const;
  // The magnitude written out with every decimal, such as "0.000030517578125"; nothing where it
  // is no finite decimal.
  std::optional<std::string> DecimalMagnitude() const;
  // The digits of the magnitude as DecimalMagnitude writes it, a 0 before the point included; where
  // it is no finite decimal, at least the digits of its text with 14 decimals.
  std::size_t DecimalDigits() const;

  fmpq* get() { return q_; }
  const fmpq* get() const { return q_; }

 private:
  fmpq_t q_;
};

// |a| / b for b > 0, rounded to the nearest Double with ties to even.
double RoundedQuotient(const fmpz* a, const fmpz* b);

}  // namespace exact
