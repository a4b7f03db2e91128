/*
 * Checks exact::Rounded, which rounds once to a number of decimals, with halves going away from
 * zero. It covers four kinds of input: an exact Rational, an arb ball, a polynomial zero bracketed
 * by Doubles, and a quotient p/q taken at such a zero. It also checks Decimal::Text, which drops
 * trailing zeros and never writes a sign on 0. Bracket and Near build the bracket and the Double
 * approximation that the root finder would otherwise supply, so the exact routines can be fed
 * zeros that no Double holds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "ExactTestSupport.h"
#include "exact/Ball.h"
#include "exact/Decimal.h"
#include "exact/Operations.h"

namespace {

using exact::Polynomial;
using exact::RealZero;

TEST(DecimalTest, AnExactValueIsRoundedOnceHalvesAwayFromZero) {
  struct Case {
    const char* why;
    const char* value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {"a half up", "2.5", 0, "3"},
      {"a negative half away from zero", "-2.5", 0, "-3"},
      {"a quarter at one decimal", "0.25", 1, "0.3"},
      {"a negative quarter", "-0.25", 1, "-0.3"},
      {"2.895, whose Double lies below the half", "2.895", 2, "2.9"},
      {"5.485, whose Double lies below the half", "5.485", 2, "5.49"},
      {"0.1225, whose Double lies below the half", "0.1225", 3, "0.123"},
      {"a negative half of the last decimal", "-0.005", 2, "-0.01"},
      {"below the half rounds to 0", "0.004", 2, "0"},
      {"a negative value that rounds to 0 has no sign", "-0.004", 2, "0"},
      {"no trailing zeros", "1.5", 7, "1.5"},
      {"no point without decimals", "2.0000001", 6, "2"},
      {"every digit of a number beyond 16 of them", "574599708483.867262312155", 6,
       "574599708483.867262"},
      {"a whole number beyond the Doubles", "123456789012345678901.5", 0, "123456789012345678902"},
      {"0", "0", 3, "0"},
  };
  for (const Case& c : cases) {
    // The decimal text is read exactly; for 2.895 the exact value sits on the tie, so it rounds up
    // to 2.9 even though its Double lies below.
    const exact::Decimal d = exact::Rounded(exact::ValueOf(c.value), c.decimals);
    EXPECT_EQ(d.Text(), c.text) << c.why;
    // The sign is -1 for negative text and 0 only when the text is "0"; -0.004 rounding to 0 also
    // gets sign 0.
    EXPECT_EQ(d.sign, c.text[0] == '-' ? -1 : std::string(c.text) == "0" ? 0 : 1) << c.why;
  }
  // -2/3 has no finite decimal; at 0 decimals it rounds to -1, at 6 decimals to -0.666667.
  exact::Rational third;
  fmpq_set_si(third.get(), -2, 3);
  EXPECT_EQ(exact::Rounded(third, 0).Text(), "-1");
  EXPECT_EQ(exact::Rounded(third, 6).Text(), "-0.666667");
}

TEST(DecimalTest, ABallIsRoundedOnlyWhereAllItsPointsRoundAlike) {
  struct Case {
    const char* why;
    const char* mid;
    const char* radius;
    int decimals;
    const char* shown;  // nullptr: undecided
  };
  // Half a step at two decimals is 0.005. The ball -0.004 ± 0.001 reaches -0.005, which rounds to
  // -0.01 while -0.004 rounds to 0, so it stays undecided. The ball 2.4 ± 0.0999 ends at 2.4999,
  // which is below 2.5, so every point rounds to 2.
  const Case cases[] = {
      {"inside one step", "0.333", "0.0001", 2, "0.33"},
      {"a point on a tie rounds away from zero", "0.125", "0", 2, "0.13"},
      {"a negative point on a tie", "-0.125", "0", 2, "-0.13"},
      {"holding a tie", "0.125", "0.000001", 2, nullptr},
      {"holding 0 within half a step", "0", "0.004", 2, "0"},
      {"reaching the tie below 0", "-0.004", "0.001", 2, nullptr},
      {"ending just below a tie", "2.4", "0.0999", 0, "2"},
  };
  for (const auto& c : cases) {
    exact::Ball b;
    exact::Ball r;
    // Mid and radius are parsed at 256 bits; arb_add_error then widens the ball by the radius.
    arb_set_str(b.get(), c.mid, 256);
    arb_set_str(r.get(), c.radius, 256);
    arb_add_error(b.get(), r.get());
    const std::optional<exact::Decimal> d = exact::Rounded(b.get(), c.decimals);
    if (c.shown == nullptr) {
      EXPECT_FALSE(d.has_value()) << c.why;
    } else {
      ASSERT_TRUE(d.has_value()) << c.why;
      EXPECT_EQ(d->Text(), c.shown) << c.why;
    }
  }
  // An infinite ball has no decimal at all.
  exact::Ball unendlich;
  arb_pos_inf(unendlich.get());
  EXPECT_FALSE(exact::Rounded(unendlich.get(), 0).has_value()) << "no finite ball";
}

TEST(DecimalTest, AZeroIsRoundedOnTheSideOfTheBoundaryItLiesOn) {
  const double below = std::nextafter(2.5, 0.0);
  const double above = std::nextafter(2.5, 3.0);
  struct Case {
    const char* why;
    const char* p;
    RealZero z;
    int decimals;
    const char* text;
  };
  // RealZero fields as Bracket fills them: the Double x, the bracket lo and hi, and the
  // polynomial's sign at lo (0 when x is the exact zero).
  const Case cases[] = {
      {"the Double below the zero 2.5, bracketing it",
       "4x^2-25",
       {below, below, above, -1, {}},
       0,
       "3"},
      {"the zero 2.5 found exactly", "4x^2-25", {2.5, 2.5, 2.5, 0, {}}, 0, "3"},
      {"and at one decimal", "4x^2-25", {below, below, above, -1, {}}, 1, "2.5"},
      {"the negative zero -2.5 rounds away from zero",
       "4x^2-25",
       {-2.5, std::nextafter(-2.5, -3.0), std::nextafter(-2.5, 0.0), 1, {}},
       0,
       "-3"},
      {"a zero just below the half, whose Double is the half",
       "x-2.4999999999999999",
       {2.5, below, above, -1, {}},
       0,
       "2"},
      {"a zero just above the half", "x-2.5000000000000001", {2.5, below, above, -1, {}}, 0, "3"},
      {"an irrational zero far from every boundary",
       "x^2-2",
       {1.4142135623730951, 1.414213562373095, 1.4142135623730954, -1, {}},
       6,
       "1.414214"},
      {"a bracket over many boundaries",
       "x-123456789012345678.5",
       {123456789012345680.0, 123456789012345664.0, 123456789012345696.0, -1, {}},
       0,
       "123456789012345679"},
      {"-0.05 at one decimal",
       "20x+1",
       {-0.05, -0.05000000000000001, -0.04999999999999999, -1, {}},
       1,
       "-0.1"},
  };
  // The bracket reaching up to DBL_MAX still contains only the zero 7, so the result is "7".
  for (const Case& c : cases)
    EXPECT_EQ(exact::Rounded(Term(c.p), c.z, c.decimals).Text(), c.text) << c.why;
  // A bracket to the Double range's end still holds one zero.
  EXPECT_EQ(
      exact::Rounded(Term("x-7"), {7, 0, std::numeric_limits<double>::max(), -1, {}}, 2).Text(),
      "7");
}

// The Doubles beside the simple zero of f near x, as the root finder brackets a zero that no Double
// holds.
RealZero Bracket(const Polynomial& f, double x) {
  // Widens lo and hi by one Double per step until the signs at the two ends differ and lo is not
  // on a zero; when x holds the exact zero, lo's sign is 0, so the loop steps out to its
  // neighbours.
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
  // QuotientAt gives the exact value at the Double x; the test requires that it succeeds, which
  // means q is not 0 there.
  EXPECT_TRUE(Polynomial::QuotientAt(p, q, x, v.get()));
  return v.ToDouble();
}

TEST(DecimalTest, AValueAtAnIrrationalZeroIsRoundedOnce) {
  struct Case {
    std::string why, factor;
    double x;
    std::string p, q;
    int decimals;
    std::string text;
  };
  // At sqrt(2), x^2+0.5 is exactly 2.5 and 1/(x^2-1.6) is 1/0.4 = 2.5, both ties that round to 3.
  // 5x at the zero 0.1 is 0.5, which rounds to 1. For the zero r = 3^(1/40), about 1.02785, x^41
  // is 3r, about 3.0836, which shows as 3.08.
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
  // x^2-2 vanishes at its own zero, so 1/(x^2-2) has a pole there and no decimal.
  EXPECT_FALSE(exact::Rounded(Term("1"), root2, root2, Bracket(root2, std::sqrt(2.0)),
                              Near(Term("1"), root2, std::sqrt(2.0)), 3))
      << "a pole";
  // The zero 0.5 of 2x-1 is a Double, where 4x^2+0.285 is exactly 1.285, a tie at two decimals
  // that rounds to 1.29.
  EXPECT_EQ(
      exact::Rounded(Term("4x^2+0.285"), Term("1"), Term("2x-1"), {0.5, 0.5, 0.5, 0, {}}, 1.285, 2)
          ->Text(),
      "1.29")
      << "a zero that is its Double";
}

// 10^-n as a decimal text.
std::string Tenth(int n) {
  // For n = 3: "0.001".
  return n == 0 ? "1" : "0." + std::string(static_cast<std::size_t>(n - 1), '0') + "1";
}

// (x^2 + t) / (x^2 + 1) at the zero sqrt(k) of x^2 - k is v = (j + 0.5) 10^-d moved by
// sign 10^-(e + d), j of either sign: on the boundary, just beside it, and about as close as the
// Doubles' error bound. The Doubles' bounds, and the balls alone where no Double is given, round
// each value to the side its sign says.
TEST(DecimalTest, ValuesBesideABoundaryRoundToTheirSide) {
  // NaN gives the routine no Double value, so the balls alone must decide.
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
            // With sign 0 the exponent e has no effect, so a single e is enough.
            if (sign == 0 && e != 9) continue;
            // The boundary (2j + 1) / 2 10^-d between j and j + 1, moved.
            const exact::Rational scale = exact::ValueOf(Tenth(d));
            exact::Rational v;
            // v = ((2j + 1) / 2 + sign 10^-e) 10^-d; for j 0, d 1, sign 1, e 9 that is
            // 0.0500000001, which shows 0.1.
            fmpq_set_si(v.get(), 2 * j + 1, 2);
            exact::Rational move = exact::ValueOf(Tenth(e));
            fmpq_mul_si(move.get(), move.get(), sign);
            fmpq_add(v.get(), v.get(), move.get());
            fmpq_mul(v.get(), v.get(), scale.get());
            // Above the boundary, and on it above 0, the value shows j + 1; else j.
            exact::Rational expected;
            // A tie below 0 rounds away from zero to j; with j -4 and d 0, -3.5 gives -4.
            fmpq_set_si(expected.get(), sign > 0 || (sign == 0 && j >= 0) ? j + 1 : j, 1);
            fmpq_mul(expected.get(), expected.get(), scale.get());
            // t = v (k + 1) - k.
            exact::Rational t;
            // With x^2 = k, (k + t) / (k + 1) = v exactly when t = v (k + 1) - k.
            fmpq_set_si(t.get(), k + 1, 1);
            fmpq_mul(t.get(), t.get(), v.get());
            fmpq_sub_si(t.get(), t.get(), k);
            Polynomial p = Term("x^2");
            fmpq_poly_set_coeff_fmpq(p.get(), 0, t.get());
            const std::string why = "k " + std::to_string(k) + ", d " + std::to_string(d) + ", j " +
                                    std::to_string(j) + ", sign " + std::to_string(sign) + ", e " +
                                    std::to_string(e);
            // expected already has d decimals, so rounding it only formats its text.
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
