#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ExactTestSupport.h"
#include "exact/polynomial/SplitPolynomial.h"

namespace {

using exact::Polynomial;
using exact::SplitPolynomial;

int SignOf(double v) {
  return (v > 0) - (v < 0);
}

// Horner's value of the rounded coefficients at x, as the isolation and the drawing start from.
double RoundedValue(const SplitPolynomial& s, double x) {
  return exact::Horner(s.Rounded(), s.Degree(), x);
}

// The sign of the value at x. Where the filter answers, its answer must have the same sign.
int SignAt(const SplitPolynomial& s, double x) {
  const int sign = SignOf(s.Value(x));
  const std::optional<double> filtered =
      s.Filtered(x, RoundedValue(s, x), exact::Horner(s.Magnitudes(), s.Degree(), std::abs(x)));
  if (filtered) {
    EXPECT_EQ(SignOf(*filtered), sign) << "the filter at " << x;
  }
  return sign;
}

// p and its derivatives D(0) .. D(degree), each split.
std::vector<SplitPolynomial> Derivatives(Polynomial p) {
  std::vector<SplitPolynomial> levels;
  while (!p.IsZero()) {
    Polynomial next = p.Derivative();
    levels.emplace_back(std::move(p));
    p = std::move(next);
  }
  return levels;
}

TEST(SplitPolynomialTest, SignsBesideAndOnTheZerosOfAClusterAreExact) {
  // Ten simple zeros 0.001 apart. Only 1 is a Double; each other zero lies strictly between
  // the neighbours of its nearest Double, so the sign there is (-1)^(zeros above the point).
  std::string text;
  for (int j = 0; j < 10; ++j) text += "(x-1.00" + std::to_string(j) + ")";
  const SplitPolynomial s(Term(text));
  EXPECT_EQ(SignAt(s, 1.0), 0) << "exactly on the zero 1";
  for (int j = 0; j < 10; ++j) {
    const std::string zero = "1.00" + std::to_string(j);
    const double z = std::strtod(zero.c_str(), nullptr);
    const double below = std::nextafter(z, 0.0);
    const double above = std::nextafter(z, 2.0);
    const int sign = (10 - j) % 2 == 0 ? 1 : -1;
    EXPECT_EQ(SignAt(s, below), sign) << "below zero " << j;
    EXPECT_EQ(SignAt(s, above), -sign) << "above zero " << j;
  }
}

TEST(SplitPolynomialTest, SignsWhereHornersValueHasTheWrongSign) {
  // D(k) of (x-1)^7 is 7!/(7-k)! (x-1)^(7-k), so its sign at 1 + h is that of h^(7-k). Near 1 the
  // expanded coefficients cancel far below their rounding errors.
  const std::vector<SplitPolynomial> d = Derivatives(Term("(x-1)^7"));
  ASSERT_EQ(d.size(), 8u);
  int wrongHorner = 0;
  for (int m = 1; m <= 60; ++m)
    for (const double h : {std::ldexp(1.0, -m), -std::ldexp(1.0, -m), 3 * std::ldexp(1.0, -m)}) {
      const double x = 1 + h;
      if (x == 1) continue;
      for (std::size_t k = 0; k < 7; ++k) {
        const int sign = (7 - k) % 2 == 0 || x > 1 ? 1 : -1;
        EXPECT_EQ(SignAt(d[k], x), sign) << "D(" << k << ") at 1 + " << h;
        wrongHorner += SignOf(RoundedValue(d[k], x)) != sign;
      }
    }
  for (std::size_t k = 0; k < 7; ++k) EXPECT_EQ(SignAt(d[k], 1.0), 0) << "D(" << k << ") at 1";
  EXPECT_EQ(SignAt(d[7], 1.0), 1) << "D(7) is the constant 5040";
  EXPECT_GT(wrongHorner, 0) << "the points include some where Doubles alone fail";
}

TEST(SplitPolynomialTest, SignsOfWilkinsonsPolynomialBesideEveryZero) {
  // (x-1)(x-2)...(x-20): coefficients up to 20! are no Doubles, and beside the larger zeros
  // Horner's value is pure noise.
  std::string text;
  for (int j = 1; j <= 20; ++j) text += "(x-" + std::to_string(j) + ")";
  const SplitPolynomial s(Term(text));
  int wrongHorner = 0;
  for (int j = 1; j <= 20; ++j) {
    const double z = j;
    EXPECT_EQ(SignAt(s, z), 0) << "on " << j;
    for (const double x : {std::nextafter(z, 0.0), std::nextafter(z, 30.0), z - 1e-9, z + 1e-9}) {
      const int above = 20 - j + (x < z);
      const int sign = above % 2 == 0 ? 1 : -1;
      EXPECT_EQ(SignAt(s, x), sign) << "beside " << j << " at " << x;
      wrongHorner += SignOf(RoundedValue(s, x)) != sign;
    }
  }
  EXPECT_GT(wrongHorner, 0);
}

TEST(SplitPolynomialTest, RoundedCoefficientsAreTheNearestDoubles) {
  // D(1) of 0.1x^3 + 0.7x^2 is 0.3x^2 + 1.4x exactly; 3 * 0.1 in Doubles would be
  // 0.30000000000000004.
  const std::vector<SplitPolynomial> d = Derivatives(Term("0.1x^3+0.7x^2"));
  ASSERT_EQ(d.size(), 4u);
  const std::vector<std::vector<double>> expected = {
      {0, 0, 0.7, 0.1}, {0, 1.4, 0.3}, {1.4, 0.6}, {0.6}};
  for (std::size_t k = 0; k < d.size(); ++k) {
    std::array<double, PolynomT::kMaxGrad + 1> want{};
    for (std::size_t i = 0; i < expected[k].size(); ++i) want[i] = expected[k][i];
    EXPECT_EQ(d[k].Rounded(), want) << "D(" << k << ")";
  }
  EXPECT_NE(3 * 0.1, 0.3);
}

// The sum of 2^e over the exponents.
exact::Rational PowersOfTwo(std::initializer_list<long> exponents) {
  exact::Rational sum;
  for (long e : exponents) {
    exact::Rational power;
    fmpz_one(fmpq_numref(power.get()));
    if (e >= 0) {
      fmpz_mul_2exp(fmpq_numref(power.get()), fmpq_numref(power.get()), static_cast<ulong>(e));
    } else {
      fmpz_one_2exp(fmpq_denref(power.get()), static_cast<ulong>(-e));
    }
    fmpq_add(sum.get(), sum.get(), power.get());
  }
  return sum;
}

TEST(SplitPolynomialTest, ATinyCoefficientLeavesTheSignToExactEvaluation) {
  // 10^-331 rounds to 0: Horner's -1 at 10^170 looks certain, but the exact value is near 10^9.
  const std::vector<SplitPolynomial> underflow =
      Derivatives(Term("0." + std::string(330, '0') + "1x^2-1"));
  EXPECT_EQ(SignAt(underflow[0], 1e170), 1);
  EXPECT_EQ(SignAt(underflow[1], 1e170), 1);

  // (2^-990 + 2^-1050 + 2^-1089) x - (1 + 2^-60 + 2^-100) is 2^-100 at x = 2^990. The low part
  // of the first coefficient loses 2^-1089 to underflow, which turns the compensated value to
  // -2^-100, outside its bound.
  exact::Rational constant = PowersOfTwo({0, -60, -100});
  fmpq_neg(constant.get(), constant.get());
  Polynomial lost;
  fmpq_poly_set_coeff_fmpq(lost.get(), 1, PowersOfTwo({-990, -1050, -1089}).get());
  fmpq_poly_set_coeff_fmpq(lost.get(), 0, constant.get());
  EXPECT_EQ(SignAt(SplitPolynomial(lost), 0x1p990), 1);
}

}  // namespace
