#pragma once

#include <flint/fmpz.h>

namespace exact {

// Owns one FLINT integer, so no fmpz_clear is ever forgotten.
class Integer {
 public:
  Integer() { fmpz_init(z_); }
  ~Integer() { fmpz_clear(z_); }
  Integer(const Integer&) = delete;
  Integer& operator=(const Integer&) = delete;
  fmpz* get() { return z_; }
  const fmpz* get() const { return z_; }

 private:
  fmpz_t z_;
};

// Owns one GMP integer, made long enough for bits at once: where Horner's scheme lengthens a
// number at each step, FLINT's integers grow a limb at a time and are copied anew each time.
class Long {
 public:
  explicit Long(flint_bitcnt_t bits) { mpz_init2(z_, bits); }
  ~Long() { mpz_clear(z_); }
  Long(Long&& o) noexcept {
    mpz_init(z_);
    mpz_swap(z_, o.z_);
  }
  Long(const Long&) = delete;
  Long& operator=(const Long&) = delete;
  Long& operator=(Long&&) = delete;
  mpz_ptr get() { return z_; }
  mpz_srcptr get() const { return z_; }
  // c 2^k, read from a long c in place rather than copied first.
  void SetShifted(const fmpz* c, flint_bitcnt_t k) {
    if (COEFF_IS_MPZ(*c)) {
      mpz_mul_2exp(z_, COEFF_TO_PTR(*c), k);
    } else {
      mpz_set_si(z_, *c);
      mpz_mul_2exp(z_, z_, k);
    }
  }

 private:
  mpz_t z_;
};

}  // namespace exact
