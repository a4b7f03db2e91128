/*
 * Checks how exact::RealZeros isolates real zeros. Each test builds a polynomial, either as a
 * product of linear factors from decimal texts or from a term. It compares each zero found, in
 * ascending order, with the nearest Double worked out separately from the exact decimal.
 * ExpectBracketed holds the rules every zero must keep: its x, a bracket of one Double or of two
 * neighbouring ones, the sign of p at the ends, and an optional rational interval within. Later
 * tests run RealZeros on the factors that SquareFree gives, and pass the zeros to Rounded, where
 * the brackets decide the decimal text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "ExactTestSupport.h"
#include "exact/number/Decimal.h"
#include "exact/value/RoundedValue.h"
#include "exact/zeros/RealZeros.h"
#include "exact/zeros/RoundedZero.h"
#include "exact/zeros/SquareFree.h"

namespace {

using exact::Polynomial;
using exact::RealZero;

// The nearest Double of a decimal, such as "-0.000001", exactly.
double Nearest(const std::string& decimal) {
  const bool negative = decimal[0] == '-';
  exact::Rational q = Polynomial::Decimal(negative ? decimal.substr(1) : decimal).Coefficient(0);
  // The rational is negated in place through its flint pointer before the conversion, so no Double
  // arithmetic touches it.
  if (negative) fmpq_neg(q.get(), q.get());
  return q.ToDouble();
}

// The product of (x - z) over the decimal zeros, and the nearest Doubles of those zeros.
struct Zeros {
  // Starting at the constant 1 lets an empty list give a polynomial of degree 0.
  Polynomial p = Polynomial::Constant(1);
  std::vector<double> nearest;
};

// Multiplies one linear factor per decimal and sorts the nearest Doubles ascending, because the
// zeros are compared index by index with RealZeros' results, which the test requires to rise.
Zeros Product(const std::vector<std::string>& decimals) {
  Zeros z;
  for (const std::string& d : decimals) {
    // Decimal reads only a magnitude, so a leading '-' is stripped and put back by multiplying
    // with the constant -1. For example "-0.25" gives x - 0.25 * (-1) = x + 0.25.
    z.p = z.p * (Polynomial::X() - Polynomial::Decimal(d[0] == '-' ? d.substr(1) : d) *
                                       Polynomial::Constant(d[0] == '-' ? -1 : 1));
    z.nearest.push_back(Nearest(d));
  }
  std::sort(z.nearest.begin(), z.nearest.end());
  return z;
}

// Adds step to start exactly as rationals, so no binary error builds up. For example Steps("1", 3,
// "0.000001") gives "1", "1.000001", "1.000002". DecimalMagnitude drops any sign, and every call
// here uses non-negative start and step.
std::vector<std::string> Steps(const std::string& start, int count, const std::string& step) {
  std::vector<std::string> decimals;
  Polynomial at = Polynomial::Decimal(start);
  for (int k = 0; k < count; ++k) {
    decimals.push_back(*at.Coefficient(0).DecimalMagnitude());
    at = at + Polynomial::Decimal(step);
  }
  return decimals;
}

// count decimals of hundredths from start on in steps of step hundredths, signed.
std::vector<std::string> Hundredths(int start, int count, int step) {
  std::vector<std::string> decimals;
  for (int k = 0; k < count; ++k) {
    // h counts hundredths. For example Hundredths(-205, 42, 10) runs h = -205, -195, ..., 205,
    // giving "-2.05" up to "2.05".
    const int h = start + k * step;
    char text[32];
    // The sign is printed on its own and the digits come from |h|, because -5 / 100 is 0 in C++
    // and would lose the sign of "-0.05".
    std::snprintf(text, sizeof text, "%s%d.%02d", h < 0 ? "-" : "", std::abs(h) / 100,
                  std::abs(h) % 100);
    decimals.push_back(text);
  }
  return decimals;
}

// a is taken by value and b is appended to it, so neither of the caller's vectors changes.
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// x is the nearest Double of its zero; the bracket is x alone where x is the zero, else the two
// neighbouring Doubles around it, with the sign of p at each, or within them the zero alone where
// it is a rational point between them.
void ExpectBracketed(const Polynomial& p, const RealZero& z, double nearest,
                     const std::string& why) {
  // x must equal the separately computed nearest Double exactly, with no tolerance.
  EXPECT_EQ(z.x, nearest) << why;
  // A zero at 0 must come out as +0.0; -0.0 compares equal to 0, so only signbit tells them apart.
  EXPECT_FALSE(z.x == 0 && std::signbit(z.x)) << why << ": negative zero";
  // A bracket of one point means the zero is that Double itself. signAtLo is then 0, and p must
  // vanish exactly at x.
  if (z.lo == z.hi) {
    EXPECT_EQ(z.x, z.lo) << why;
    EXPECT_EQ(z.signAtLo, 0) << why;
    EXPECT_EQ(p.SignAt(z.x), 0) << why << ": x is no zero";
    return;
  }
  // Otherwise lo and hi are adjacent Doubles with nothing between them, x is one of them, and a
  // sign must be recorded.
  EXPECT_EQ(z.hi, std::nextafter(z.lo, std::numeric_limits<double>::infinity())) << why;
  EXPECT_TRUE(z.x == z.lo || z.x == z.hi) << why;
  EXPECT_NE(z.signAtLo, 0) << why;
  // within, when set, narrows the zero to a rational interval inside [lo, hi]. If its ends are
  // equal, the zero is that point: p must vanish at Lo() and no sign change is checked.
  if (z.within) {
    EXPECT_LE(fmpq_cmp(exact::Rational(z.lo).get(), z.within->first.get()), 0) << why;
    EXPECT_LE(fmpq_cmp(z.within->first.get(), z.within->second.get()), 0) << why;
    EXPECT_LE(fmpq_cmp(z.within->second.get(), exact::Rational(z.hi).get()), 0) << why;
    if (fmpq_equal(z.within->first.get(), z.within->second.get())) {
      EXPECT_EQ(p.SignAt(z.Lo()), 0) << why << ": the point is no zero";
      return;
    }
  }
  // p must have signAtLo at Lo() and the opposite sign at Hi(), so exactly one sign change, and so
  // the zero, lies between the ends p is evaluated at.
  EXPECT_EQ(p.SignAt(z.Lo()), z.signAtLo) << why;
  EXPECT_EQ(p.SignAt(z.Hi()), -z.signAtLo) << why;
}

// why is the label printed when a check of this case fails.
struct IsolationCase {
  const char* why;
  Zeros zeros;
};

TEST(RealZerosTest, EachZeroIsItsNearestDoubleBetweenNeighbouringDoubles) {
  // 10^400 lies above the largest Double, about 1.8e308. 10^-400 lies below the smallest positive
  // subnormal, about 4.9e-324.
  const std::string huge = "1" + std::string(400, '0');
  const std::string tiny = "0." + std::string(399, '0') + "1";
  std::vector<std::string> wholeAndHalf;
  // The 42 zeros are ±0.5 up to ±20.5, each exactly a Double, which makes a polynomial of degree
  // 42.
  for (int k = 0; k < 21; ++k) {
    wholeAndHalf.push_back(std::to_string(k) + ".5");
    wholeAndHalf.push_back("-" + std::to_string(k) + ".5");
  }
  // 10^400 has no Double, so only the zero 1 is expected. The tiny zero's nearest Double is 0, and
  // nearest is written by hand in ascending order.
  Zeros beyond = Product({"1", huge});
  beyond.nearest = {1};
  Zeros below = Product({"1", tiny});
  below.nearest = {0, 1};
  // -sqrt(2) is listed first to keep nearest ascending, matching the order in which zeros are
  // compared.
  Zeros sqrt2{Term("x^2-2"), {-std::sqrt(2.0), std::sqrt(2.0)}};
  // The zeros of x^2 - 0.06250000000000001 lie 2e-17 from -1/4 and 1/4, nearer to them than to
  // any other Double.
  Zeros onAQuarter{Term("(x-0.25)(x^2-0.06250000000000001)"), {-0.25, 0.25, 0.25}};
  const IsolationCase cases[] = {
      {"five zeros 1e-6 apart", Product(Steps("1", 5, "0.000001"))},
      {"two clusters 1e-6 apart, on either side of 0",
       Product(Joined(Steps("0.25", 3, "0.000001"), {"-0.25", "-0.250001", "-0.250002"}))},
      {"a cluster 1e-6 apart near a million", Product(Steps("1000000", 4, "0.000001"))},
      {"twenty zeros 1e-5 apart near 1", Product(Steps("1", 20, "0.00001"))},
      {"twenty zeros 1e-4 apart from 1e-4 on", Product(Steps("0.0001", 20, "0.0001"))},
      {"zeros from 1e-12 to 1e12",
       Product({"0.000000000001", "-0.000001", "1", "-1000000", "1000000000000", "0.1", "-0.3"})},
      {"0 beside zeros 1e-15 from it", Product({"0", "0.000000000000001", "-0.000000000000001"})},
      {"degree 42, whole zeros", Product(Steps("1", 42, "1"))},
      {"degree 42, halves on either side of 0", Product(wholeAndHalf)},
      {"degree 42, tenths with neighbours between Doubles", Product(Hundredths(-205, 42, 10))},
      {"irrational zeros", sqrt2},
      {"a zero above the largest Double is left out", beyond},
      {"a zero below the smallest Double has 0 for its nearest", below},
      {"a linear factor", Product({"0.3"})},
      {"three zeros between the same two Doubles",
       Product({"0.1000000000000000001", "0.1000000000000000002", "0.1000000000000000003"})},
      {"two zeros 1000 apart near 1e20, within one Double spacing",
       Product({"100000000000000001000", "100000000000000002000", "-100000000000000001000"})},
      {"a zero 1e-17 above the halving point -1/4, itself a zero",
       Product({"-0.25", "-0.24999999999999999"})},
      {"a zero 1e-18 above the halving point -1/8, itself a zero",
       Product({"-0.125", "-0.124999999999999999"})},
      {"a zero 1e-17 above the halving point 1/4", Product({"0.25", "0.25000000000000001"})},
      {"a zero 1e-17 below the halving point 1/2", Product({"0.5", "0.49999999999999999"})},
      {"zeros 1e-17 on either side of 1/4",
       Product({"0.24999999999999999", "0.25", "0.25000000000000001"})},
      {"a zero 1e-300 above 1/4", Product({"0.25", "0.25" + std::string(299, '0') + "1"})},
      {"a zero 2e-17 above 1/4, irrational", onAQuarter},
      {"a zero 1e-60 above the halving point 1 + 2^-60, which is no Double",
       Product({"1.000000000000000000867361737988403547205962240695953369140625",
                "1.000000000000000000867361737988403547205962240695953369140626"})},
  };
  // Each case first checks the number of zeros, then each zero's bracket, then that neighbouring
  // brackets do not overlap.
  for (const IsolationCase& c : cases) {
    const std::vector<RealZero> zeros = exact::RealZeros(c.zeros.p);
    // ASSERT ends the test on a wrong count, so nearest[i] is never read past its end.
    ASSERT_EQ(zeros.size(), c.zeros.nearest.size()) << c.why;
    for (std::size_t i = 0; i < zeros.size(); ++i) {
      const std::string why = std::string(c.why) + ", zero " + std::to_string(i);
      ExpectBracketed(c.zeros.p, zeros[i], c.zeros.nearest[i], why);
      // The bracket below may end where this one starts but never reach past it. This keeps each
      // zero isolated and the list ascending, even for three zeros between the same two Doubles.
      if (i > 0) {
        EXPECT_LE(fmpq_cmp(zeros[i - 1].Hi().get(), zeros[i].Lo().get()), 0)
            << why << ": its bracket reaches the one below";
      }
    }
  }
}

// A factor without real zeros, a nonzero constant and the zero polynomial must each give an empty
// list.
TEST(RealZerosTest, FactorsWithoutRealZerosOrOfNoDegreeHaveNone) {
  for (const char* p : {"x^2+1", "x^4+x^2+1", "(x^2+1)(x^2+0.000001)", "7", "0"})
    EXPECT_TRUE(exact::RealZeros(Term(p)).empty()) << p;
}

// The zeros of every factor of a decomposition, close zeros of different multiplicity included:
// each factor's own zeros and no other.
TEST(RealZerosTest, TheFactorsOfADecompositionEachHoldTheirOwnZeros) {
  // zerosByFactor lists the expected zeros of SquareFree's first factors, in the order SquareFree
  // returns them. For the first case that is multiplicity 1 holding 0.999999, 2 holding 1.000001,
  // and 3 holding 1.
  const struct {
    const char* p;
    std::vector<std::vector<std::string>> zerosByFactor;
  } cases[] = {
      {"(x-1)^3(x-1.000001)^2(x-0.999999)", {{"0.999999"}, {"1.000001"}, {"1"}}},
      {"(x^2-2)^2(x-1.414213)(x+1.414214)",
       {{"-1.414214", "1.414213"}, {"-1.41421356237309505", "1.41421356237309505"}}},
      {"(x-0.001)^10(x+0.001)^9", {{"-0.001"}, {"0.001"}}},
  };
  for (const auto& c : cases) {
    const std::vector<exact::SquareFreeFactor> factors = exact::SquareFree(Term(c.p));
    // ASSERT_GE allows more factors than are listed; only the listed ones are checked.
    ASSERT_GE(factors.size(), c.zerosByFactor.size()) << c.p;
    for (std::size_t f = 0; f < c.zerosByFactor.size(); ++f) {
      const std::vector<RealZero> zeros = exact::RealZeros(factors[f].factor);
      ASSERT_EQ(zeros.size(), c.zerosByFactor[f].size()) << c.p << ", factor " << f;
      for (std::size_t i = 0; i < zeros.size(); ++i)
        ExpectBracketed(factors[f].factor, zeros[i], Nearest(c.zerosByFactor[f][i]),
                        std::string(c.p) + ", factor " + std::to_string(f));
    }
  }
}

// Zeros that share their neighbouring Doubles keep a bracket of their own, so that each is shown
// and evaluated as itself, not as its neighbour or the bracket's end. So does a zero beside one
// found exactly on a Double, such as the halving point -1/4, where no Double lies between them: a
// value at one is never decided by the other, which lies on the rounding boundary.
TEST(RealZerosTest, CloseZerosAreEachRoundedAsThemselves) {
  // decimals is the number of decimals to round to, and shown gives the expected text of each zero
  // in ascending order. shareTheirDoubles marks cases whose zeros lie between the same Doubles and
  // so must carry within.
  const struct {
    std::string p;
    int decimals;
    std::vector<std::string> shown;
    bool shareTheirDoubles = false;
  } cases[] = {
      {"(x-0.1000000000000000001)(x-0.1000000000000000002)(x-0.1000000000000000003)",
       19,
       {"0.1000000000000000001", "0.1000000000000000002", "0.1000000000000000003"},
       true},
      {"(x^2-20000000000000000000000000000000000000000)"
       "(x^2-20000000000000001000000000000000000000000)",
       1,
       {"-141421356237309508415.7", "-141421356237309504880.2", "141421356237309504880.2",
        "141421356237309508415.7"},
       true},
      {"(4x+1)(x+0.24999999999999999)", 1, {"-0.3", "-0.2"}},
      {"(8x+1)(x+0.124999999999999999)", 2, {"-0.13", "-0.12"}},
      {"(4x-1)(x-0.24999999999999999)", 1, {"0.2", "0.3"}},
      {"(2x-1)(x-0.50000000000000001)", 0, {"1", "1"}},
      {"(2x-1)(x-0.49999999999999999)", 0, {"0", "1"}},
      {"(x-0.25)(x^2-0.06249999999999999)", 1, {"-0.2", "0.2", "0.3"}},
      {"(x+0.25)(x^2-0.06249999999999999)", 1, {"-0.3", "-0.2", "0.2"}},
      {"(x-0.25)(x-0.25" + std::string(299, '0') + "1)", 1, {"0.3", "0.3"}},
      {"(x-0.25)(x-0.24" + std::string(299, '9') + ")", 1, {"0.2", "0.3"}},
  };
  // x and one are passed to the second Rounded. Its text for the value of x at each zero must
  // equal the zero's own text, so both ways of rounding must reach the same decision.
  const Polynomial x = Polynomial::X();
  const Polynomial one = Polynomial::Constant(1);
  for (const auto& c : cases) {
    const Polynomial p = Term(c.p);
    const std::vector<RealZero> zeros = exact::RealZeros(p);
    ASSERT_EQ(zeros.size(), c.shown.size()) << c.p;
    for (std::size_t i = 0; i < zeros.size(); ++i) {
      // Zeros sharing their neighbouring Doubles can only be told apart by within, so it must be
      // set.
      if (c.shareTheirDoubles) {
        EXPECT_TRUE(zeros[i].within) << c.p << ", zero " << i;
      }
      // Halves round away from zero and the exact zero decides. With 0 decimals,
      // (2x-1)(x-0.49999999999999999) shows "0" and "1", although the Double of
      // 0.49999999999999999 is 0.5.
      EXPECT_EQ(exact::Rounded(p, zeros[i], c.decimals).Text(), c.shown[i])
          << c.p << ", zero " << i;
      const std::optional<exact::Decimal> value =
          exact::Rounded(x, one, p, zeros[i], zeros[i].x, c.decimals);
      // The optional is checked before it is dereferenced; ASSERT ends the test if it is empty.
      ASSERT_TRUE(value) << c.p << ", zero " << i;
      EXPECT_EQ(value->Text(), c.shown[i]) << c.p << ", value of x at zero " << i;
    }
  }
}

}  // namespace
