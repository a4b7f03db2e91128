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

// p times a power of two that brings its largest coefficient to about 1 where it lies far from
// it: the zeros stay where they are, and a factor whose whole-number coefficients leave the Double
// range, as those of x-0.333...3 with 309 threes do, comes back into it.
Polynomial WithinDoubleRange(const Polynomial& p) {
  if (p.IsZero()) return p;
  const long top = _fmpz_vec_max_bits(p.get()->coeffs, p.get()->length);
  const long exponent = std::labs(top) - static_cast<long>(fmpz_bits(p.get()->den));
  if (std::labs(exponent) <= 500) return p;
  Rational scale;
  if (exponent > 0) {
    fmpz_one(fmpq_numref(scale.get()));
    fmpz_one_2exp(fmpq_denref(scale.get()), static_cast<ulong>(exponent));
  } else {
    fmpz_one_2exp(fmpq_numref(scale.get()), static_cast<ulong>(-exponent));
  }
  Polynomial scaled;
  fmpq_poly_scalar_mul_fmpq(scaled.get(), p.get(), scale.get());
  return scaled;
}

}  // namespace

Cascade::Cascade(const Polynomial& p) {
  const int n = p.Degree();
  if (n > PolynomT::kMaxGrad) return;
  Polynomial d = WithinDoubleRange(p);
  for (int k = 0; k <= n; ++k) {
    Polynomial next = d.Derivative();
    levels_.emplace_back(std::move(d));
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
