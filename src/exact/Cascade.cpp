#include "exact/Cascade.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <utility>

namespace exact {
namespace {

int SignOf(double v) {
  return (v > 0) - (v < 0);
}

// The power of two that brings p's coefficients, from the largest to the smallest other than 0,
// to either side of 1 where they lie far from it: the zeros stay where they are, and a factor
// whose whole-number coefficients leave the Double range, as those of x-0.333...3 with 309 threes
// do, has its Doubles within it, with none so small that its signs are all left to exact
// evaluation. The exact terms keep their whole numbers, whose coefficients are read without
// seeking a common divisor.
long DoubleScale(const Polynomial& p) {
  if (p.IsZero()) return 0;
  long largest = 0;
  long smallest = std::numeric_limits<long>::max();
  for (slong i = 0; i < p.get()->length; ++i) {
    const fmpz* c = p.get()->coeffs + i;
    if (fmpz_is_zero(c)) continue;
    const auto bits = static_cast<long>(fmpz_bits(c));
    largest = std::max(largest, bits);
    smallest = std::min(smallest, bits);
  }
  const auto denominator = static_cast<long>(fmpz_bits(p.get()->den));
  if (largest - denominator <= 500 && smallest - denominator >= -500) return 0;
  return (largest + smallest) / 2 - denominator;
}

}  // namespace

Cascade::Cascade(const Polynomial& p) {
  const int n = p.Degree();
  if (n > PolynomT::kMaxGrad) return;
  const long scale = DoubleScale(p);
  Polynomial d = p;
  for (int k = 0; k <= n; ++k) {
    Polynomial next = d.Derivative();
    levels_.emplace_back(std::move(d), scale);
    d = std::move(next);
  }
}

int Cascade::Sign(int k, double x, double v) const {
  const SplitPolynomial& l = levels_[static_cast<std::size_t>(k)];
  return Sign(k, x, v, Horner(l.Magnitudes(), l.Degree(), std::abs(x)));
}

int Cascade::Sign(int k, double x, double v, double magnitude) const {
  const SplitPolynomial& l = levels_[static_cast<std::size_t>(k)];
  bool compensated = false;
  const std::optional<double> filtered = l.Filtered(x, v, magnitude, compensated);
  if (compensated) ++compensated_;
  if (filtered) return SignOf(*filtered);
  ++exact_;
  return l.Exact().SignAt(x);
}

double Cascade::LinearZero() const {
  const Polynomial& linear = levels_[static_cast<std::size_t>(Degree() - 1)].Exact();
  Rational z;
  fmpq_div(z.get(), linear.Coefficient(0).get(), linear.Coefficient(1).get());
  fmpq_neg(z.get(), z.get());
  return z.ToDouble();
}

}  // namespace exact
