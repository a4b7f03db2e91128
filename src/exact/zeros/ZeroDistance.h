#pragma once

#include <string_view>
#include <vector>

#include "exact/polynomial/Polynomial.h"
#include "exact/zeros/RealZero.h"

namespace exact {

// A zero of a square-free factor, given by the factor and the zero as the isolation left it.
struct ZeroOf {
  const Polynomial& factor;
  const RealZero& zero;
};

// Compares the distances of zeros with one decimal d, exactly. Keeps what it learns about a pair
// of factors, so that a run of zeros of the same factors takes one gcd.
class ZeroDistance {
 public:
  explicit ZeroDistance(std::string_view decimal);

  // The sign of (b - a) - d: on the zeros' brackets, halved with exact signs as long as they leave
  // it open; where it may be 0, by whether a + d is a zero of b's factor within b's bracket.
  int Compare(const ZeroOf& a, const ZeroOf& b);
  // Whether b lies more than d above a, for a at or below b. Their Doubles decide unless the
  // difference lies within their rounding of d.
  bool FartherApart(const ZeroOf& a, const ZeroOf& b);

 private:
  // gcd(f(x), g(x + d)), whose zeros are the zeros a of f with a + d a zero of g, and f divided
  // by it, which holds every other zero of f.
  struct Shared {
    const Polynomial* f;
    const Polynomial* g;
    Polynomial common;
    Polynomial rest;
  };
  const Shared& Split(const Polynomial& f, const Polynomial& g);

  double d_;
  Rational exact_;
  std::vector<Shared> shared_;
};

// Whether a lies below b; for sorting, so the same zero is not below itself.
bool Below(const ZeroOf& a, const ZeroOf& b);

}  // namespace exact
