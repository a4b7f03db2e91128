#pragma once

#include <flint/fmpq.h>
#include <flint/fmpq_poly.h>
#include <flint/fmpz.h>
#include <flint/fmpz_poly.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "algebra/PolynomT.h"
#include "exact/number/Rational.h"

// Exact rational arithmetic for the questions Doubles cannot decide: whether a zero is multiple,
// whether two terms share a factor, on which side of a zero a point lies.
namespace exact {

// A polynomial with rational coefficients: a thin owner of FLINT's fmpq_poly.
class Polynomial {
 public:
  Polynomial() { fmpq_poly_init(p_); }
  ~Polynomial() { fmpq_poly_clear(p_); }
  Polynomial(const Polynomial& o) : Polynomial() { fmpq_poly_set(p_, o.p_); }
  Polynomial(Polynomial&& o) noexcept : Polynomial() { fmpq_poly_swap(p_, o.p_); }
  Polynomial& operator=(const Polynomial& o) {
    fmpq_poly_set(p_, o.p_);
    return *this;
  }
  Polynomial& operator=(Polynomial&& o) noexcept {
    fmpq_poly_swap(p_, o.p_);
    return *this;
  }

  static Polynomial X();
  static Polynomial Constant(long c);
  // A decimal number of digits with at most one ".", such as "12.5", ".5" or "3.".
  static Polynomial Decimal(std::string_view digits);
  // Exactly the coefficients of p.
  static Polynomial Of(const PolynomT& p);

  // -1 for the zero polynomial.
  int Degree() const { return static_cast<int>(fmpq_poly_degree(p_)); }
  bool IsZero() const { return fmpq_poly_is_zero(p_) != 0; }
  bool IsConstant() const { return Degree() < 1; }
  // The size in bits of the largest integer the coefficients are made of.
  long Bits() const;
  // The fewest decimals, up to most, that write every coefficient exactly; -1 where more are
  // needed.
  int Decimals(int most) const;
  bool operator==(const Polynomial& o) const { return fmpq_poly_equal(p_, o.p_) != 0; }

  Polynomial operator+(const Polynomial& o) const;
  Polynomial operator-(const Polynomial& o) const;
  Polynomial operator*(const Polynomial& o) const;
  Polynomial operator-() const;
  Polynomial Pow(unsigned long e) const;
  Polynomial Derivative() const;
  // Divided by its leading coefficient; the zero polynomial stays.
  Polynomial Monic() const;
  // The multiple with whole coefficients without common divisor, the leading one positive; the
  // zero polynomial stays.
  Polynomial Primitive() const;
  // Every coefficient c becomes the nearest whole number to c 10^decimals, halves away from
  // zero, divided by 10^decimals.
  Polynomial Rounded(unsigned long decimals) const;
  // The quotient of the division with remainder: the polynomial part of the receiver / divisor.
  Polynomial Quotient(const Polynomial& divisor) const;
  bool DividedBy(const Polynomial& divisor) const;
  // The monic greatest common divisor; 0 when both are 0.
  static Polynomial Gcd(const Polynomial& a, const Polynomial& b);
  // True where a and b surely share no factor, as their images modulo one prime show; false
  // where that image cannot tell. Far cheaper than the gcd of long coefficients.
  static bool ProvedCoprime(const Polynomial& a, const Polynomial& b);
  // True where the receiver surely has no multiple zero, told the same way.
  bool ProvedSquareFree() const;
  // What is left of the receiver once every factor it shares with other is divided off.
  Polynomial WithoutFactorsOf(const Polynomial& other) const;

  Rational Coefficient(int i) const;
  Rational ValueAt(const Rational& x) const;
  // n(x) / d(x) into q as top / bottom with bottom > 0 but not in lowest terms, fit only to be
  // rounded; false where d(x) = 0. Works on whole numbers alone, so no common divisor is ever
  // sought.
  static bool QuotientAt(const Polynomial& n, const Polynomial& d, double x, fmpq* q);
  // The whole-number part w of the receiver (its coefficients times their common denominator) at
  // x, and its slope w'(x), both exactly.
  void WholeValueAndSlopeAt(double x, Rational& value, Rational& slope) const;
  // The sign of the value at x, from whole numbers alone.
  int SignAt(double x) const;
  int SignAt(const Rational& x) const;
  // The coefficients, each the nearest Double; false when a coefficient lies beyond the Double
  // range or the degree beyond what PolynomT holds.
  bool RoundInto(PolynomT& p) const;

  fmpq_poly_struct* get() { return p_; }
  const fmpq_poly_struct* get() const { return p_; }

 private:
  fmpq_poly_t p_;
};

}  // namespace exact
