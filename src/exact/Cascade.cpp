#include "exact/Cascade.h"

#include <flint/fmpz_vec.h>

#include <cmath>
#include <cstdlib>
#include <cstddef>
#include <optional>
#include <utility>

namespace exact {
namespace {

int SignOf(double v) {
  return (v > 0) - (v < 0);
}

// The power of two by which p's coefficients come to about 1 where they lie far from it: the
// zeros stay where they are, and a factor whose whole-number coefficients leave the Double range,
// as those of x-0.333...3 with 309 threes do, has its Doubles within it. The exact terms keep
// their whole numbers, whose coefficients are read without seeking a common divisor.
long DoubleScale(const Polynomial& p) {
  if (p.IsZero()) return 0;
  const long top = _fmpz_vec_max_bits(p.get()->coeffs, p.get()->length);
  const long exponent = std::labs(top) - static_cast<long>(fmpz_bits(p.get()->den));
  return std::labs(exponent) <= 500 ? 0 : exponent;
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
