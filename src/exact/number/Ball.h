#pragma once

#include <arb.h>

namespace exact {

// Owns one arb ball, a midpoint and a radius that surely hold a real number, so no arb_clear is
// ever forgotten.
class Ball {
 public:
  Ball() { arb_init(b_); }
  ~Ball() { arb_clear(b_); }
  Ball(const Ball& o) : Ball() { arb_set(b_, o.b_); }
  Ball& operator=(const Ball& o) {
    arb_set(b_, o.b_);
    return *this;
  }

  arb_struct* get() { return b_; }
  const arb_struct* get() const { return b_; }

 private:
  arb_t b_;
};

}  // namespace exact
