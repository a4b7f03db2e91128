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

}  // namespace exact
