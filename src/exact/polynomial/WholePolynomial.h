/*
 * Wraps a FLINT integer polynomial so that construction initializes it and destruction clears it;
 * raw accessors let FLINT calls work on it in place.
 */
#pragma once

#include <flint/fmpz_poly.h>

namespace exact {

// Owns one FLINT polynomial with whole-number coefficients.
class WholePolynomial {
 public:
  WholePolynomial() { fmpz_poly_init(p_); }
  ~WholePolynomial() { fmpz_poly_clear(p_); }
  // Copies are deleted because each copy would clear the same FLINT storage again.
  WholePolynomial(const WholePolynomial&) = delete;
  WholePolynomial& operator=(const WholePolynomial&) = delete;

  fmpz_poly_struct* get() { return p_; }
  const fmpz_poly_struct* get() const { return p_; }
  // The number of stored coefficients, so the degree is one less; a zero polynomial has length 0.
  slong Length() const { return p_->length; }
  fmpz* Coefficients() { return p_->coeffs; }
  const fmpz* Coefficients() const { return p_->coeffs; }

 private:
  fmpz_poly_t p_;
};

}  // namespace exact
