#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "ExactTestSupport.h"
#include "exact/function/Operations.h"
#include "exact/value/RoundedValue.h"
#include "exact/zeros/RealZeros.h"

namespace {

using exact::Polynomial;
using exact::RealZero;

// The Doubles beside the simple zero of f near x, as the root finder brackets a zero that no Double
// holds.
RealZero Bracket(const Polynomial& f, double x) {
  double lo = x;
  double hi = x;
  while (f.SignAt(lo) == f.SignAt(hi) || f.SignAt(lo) == 0) {
    lo = std::nextafter(lo, -std::numeric_limits<double>::infinity());
    hi = std::nextafter(hi, std::numeric_limits<double>::infinity());
  }
  return {x, lo, hi, f.SignAt(lo), {}};
}

// The nearest Double of p(x) / q(x).
double Near(const Polynomial& p, const Polynomial& q, double x) {
  exact::Rational v;
  EXPECT_TRUE(Polynomial::QuotientAt(p, q, x, v.get()));
  return v.ToDouble();
}

TEST(RoundedValueTest, AValueAtAnIrrationalZeroIsRoundedOnce) {
  struct Case {
    std::string why, factor;
    double x;
    std::string p, q;
    int decimals;
    std::string text;
  };
  const Case cases[] = {
      {"2.5 at sqrt(2)", "x^2-2", std::sqrt(2.0), "x^2+0.5", "1", 0, "3"},
      {"-2.5 rounds away from zero", "x^2-2", -std::sqrt(2.0), "-x^2-0.5", "1", 0, "-3"},
      {"a tie at six decimals", "x^2-2", std::sqrt(2.0), "x^2+0.0000005", "1", 6, "2.000001"},
      {"just below the half", "x^2-2", std::sqrt(2.0), "x^2+0." + std::string(40, '4') + "9", "1",
       0, "2"},
      {"just above the half", "x^2-2", std::sqrt(2.0), "x^2+0.5" + std::string(39, '0') + "1", "1",
       0, "3"},
      {"as close below the half as the Doubles' error bound", "x^2-2", std::sqrt(2.0),
       "x^2+0.499999999999999", "1", 0, "2"},
      {"and above it", "x^2-2", std::sqrt(2.0), "x^2+0.500000000000001", "1", 0, "3"},
      {"far closer to the half than any ball of Doubles", "x^2-2", std::sqrt(2.0),
       "x^2+0.5" + std::string(999, '0') + "1", "1", 0, "3"},
      {"a quotient on a tie", "x^2-2", std::sqrt(2.0), "1", "x^2-1.6", 0, "3"},
      {"a negative quotient on a tie", "x^2-2", std::sqrt(2.0), "1", "1.6-x^2", 0, "-3"},
      {"an irrational value", "x^2-2", std::sqrt(2.0), "x", "1", 6, "1.414214"},
      {"a rational zero that no Double holds", "10x-1", 0.1, "5x", "1", 0, "1"},
      {"and its negative tie", "10x-1", 0.1, "-5x", "1", 0, "-1"},
      {"a tie of 301 digits", "x^2-2", std::sqrt(2.0), "1" + std::string(300, '0') + "x^2+0.5", "1",
       0, "2" + std::string(299, '0') + "1"},
      {"a tie at a zero of degree 40", "x^40-3", std::pow(3.0, 1.0 / 40), "x^40+0.5", "1", 0, "4"},
      {"beside it at degree 40", "x^40-3", std::pow(3.0, 1.0 / 40), "x^41", "1", 2, "3.08"},
  };
  for (const Case& c : cases) {
    const Polynomial factor = Term(c.factor);
    const Polynomial p = Term(c.p);
    const Polynomial q = Term(c.q);
    const std::optional<exact::Decimal> d =
        exact::Rounded(p, q, factor, Bracket(factor, c.x), Near(p, q, c.x), c.decimals);
    ASSERT_TRUE(d) << c.why;
    EXPECT_EQ(d->Text(), c.text) << c.why;
  }
  const Polynomial root2 = Term("x^2-2");
  EXPECT_FALSE(exact::Rounded(Term("1"), root2, root2, Bracket(root2, std::sqrt(2.0)),
                              Near(Term("1"), root2, std::sqrt(2.0)), 3))
      << "a pole";
  EXPECT_EQ(
      exact::Rounded(Term("4x^2+0.285"), Term("1"), Term("2x-1"), {0.5, 0.5, 0.5, 0, {}}, 1.285, 2)
          ->Text(),
      "1.29")
      << "a zero that is its Double";
}

// -a x^4 + b x^2 - c with 3000-digit a = 5 s, b = 6 s and c = s - 1.5 + 10^-k for s = 2.666...6:
// f is 1.5 - 10^-k at its points of inflection +-1/sqrt(5), and 1.5 itself where k is 0. Balls
// of Doubles, or of a few hundred bits, cannot tell that from the tie.
TEST(RoundedValueTest, ALongValueBesideTheHalfIsRoundedOnce) {
  const std::string a = "13." + std::string(2999, '3');
  const std::string b = "15." + std::string(2999, '9') + "6";
  for (const int k : {0, 1000, 2500, 3000}) {
    std::string c = "1.1" + std::string(2999, '6');
    if (k > 0) c[static_cast<std::size_t>(k + 1)] = '7';
    const Polynomial p = Term("-" + a + "x^4+" + b + "x^2-" + c);
    const Polynomial factor = p.Derivative().Derivative();
    for (const RealZero& z : exact::RealZeros(factor)) {
      const std::optional<exact::Decimal> d =
          exact::Rounded(p, Term("1"), factor, z, Near(p, Term("1"), z.x), 0);
      ASSERT_TRUE(d) << k;
      EXPECT_EQ(d->Text(), k == 0 ? "2" : "1") << "10^-" << k << " below the half at " << z.x;
    }
  }
}

// 10^-n as a decimal text.
std::string Tenth(int n) {
  return n == 0 ? "1" : "0." + std::string(static_cast<std::size_t>(n - 1), '0') + "1";
}

// (x^2 + t) / (x^2 + 1) at the zero sqrt(k) of x^2 - k is v = (j + 0.5) 10^-d moved by
// sign 10^-(e + d), j of either sign: on the boundary, just beside it, and about as close as the
// Doubles' error bound. The Doubles' bounds, and the balls alone where no Double is given, round
// each value to the side its sign says.
TEST(RoundedValueTest, ValuesBesideABoundaryRoundToTheirSide) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const long k : {2L, 3L, 7L, 1000003L}) {
    Polynomial factor = Term("x^2");
    fmpq_poly_set_coeff_si(factor.get(), 0, -k);
    const RealZero z = Bracket(factor, std::sqrt(static_cast<double>(k)));
    const Polynomial q = Term("x^2+1");
    for (int d = 0; d <= 6; ++d) {
      for (const long j : {-4L, 0L, 12L}) {
        for (const int sign : {-1, 0, 1}) {
          for (const int e : {9, 13, 15, 16, 18}) {
            if (sign == 0 && e != 9) continue;
            // The boundary (2j + 1) / 2 10^-d between j and j + 1, moved.
            const exact::Rational scale = exact::ValueOf(Tenth(d));
            exact::Rational v;
            fmpq_set_si(v.get(), 2 * j + 1, 2);
            exact::Rational move = exact::ValueOf(Tenth(e));
            fmpq_mul_si(move.get(), move.get(), sign);
            fmpq_add(v.get(), v.get(), move.get());
            fmpq_mul(v.get(), v.get(), scale.get());
            // Above the boundary, and on it above 0, the value shows j + 1; else j.
            exact::Rational expected;
            fmpq_set_si(expected.get(), sign > 0 || (sign == 0 && j >= 0) ? j + 1 : j, 1);
            fmpq_mul(expected.get(), expected.get(), scale.get());
            // t = v (k + 1) - k.
            exact::Rational t;
            fmpq_set_si(t.get(), k + 1, 1);
            fmpq_mul(t.get(), t.get(), v.get());
            fmpq_sub_si(t.get(), t.get(), k);
            Polynomial p = Term("x^2");
            fmpq_poly_set_coeff_fmpq(p.get(), 0, t.get());
            const std::string why = "k " + std::to_string(k) + ", d " + std::to_string(d) + ", j " +
                                    std::to_string(j) + ", sign " + std::to_string(sign) + ", e " +
                                    std::to_string(e);
            const std::string text = exact::Rounded(expected, d).Text();
            EXPECT_EQ(exact::Rounded(p, q, factor, z, Near(p, q, z.x), d)->Text(), text) << why;
            EXPECT_EQ(exact::Rounded(p, q, factor, z, nan, d)->Text(), text) << why;
          }
        }
      }
    }
  }
}

}  // namespace
