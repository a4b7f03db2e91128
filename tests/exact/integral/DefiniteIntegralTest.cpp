/*
 * Checks exact::DefiniteIntegral::Of, which takes a numerator polynomial, a denominator polynomial
 * and two bounds, and returns either an integral or, when the denominator has a zero in the closed
 * interval, a pole. Bounds and coefficients arrive as decimal text, so each case is exact and no
 * Double sits between the text and the computation. The integral is checked through
 * Rounded(decimals).Text() and BeyondDoubles(), and the pole through zero.x, Rounded and
 * RoundedWithin. The cases cover a tab-separated table of school integrals, reversed and equal
 * bounds, poles exactly at or a hair beside an end, gaps that cancel, values past the Double
 * range, and poles too close for Doubles to tell apart.
 */
#include "exact/integral/DefiniteIntegral.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "ExactTestSupport.h"
#include "exact/function/Operations.h"

namespace {

// Parses both polynomials with Term and both bounds with exact::ValueOf, so a bound such as
// 1.000000000001 reaches Of as that exact decimal and not as its nearest Double.
exact::DefiniteIntegral::OrPole Integral(const std::string& zaehler, const std::string& nenner,
                                         const std::string& a, const std::string& b) {
  return exact::DefiniteIntegral::Of(Term(zaehler), Term(nenner), exact::ValueOf(a),
                                     exact::ValueOf(b));
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  // getline with a tab delimiter keeps an empty field between two adjacent tabs but adds none
  // after a trailing tab, so such a row fails the seven-column check.
  for (std::string f; std::getline(in, f, '\t');) fields.push_back(f);
  return fields;
}

TEST(DefiniteIntegralTest, SchoolIntegralsAreTheirExactValuesRoundedOnce) {
  // If the file cannot be opened, the first getline fails and the loop never runs; only the row
  // count at the end reveals this.
  std::ifstream in(VARELTO_DEFINITE_INTEGRALS);
  int rows = 0;
  for (std::string line; std::getline(in, line);) {
    // Columns: name, numerator, denominator, lower bound, upper bound, decimals, expected text.
    const std::vector<std::string> c = Fields(line);
    ASSERT_EQ(c.size(), 7u) << line;
    const auto r = Integral(c[1], c[2], c[3], c[4]);
    ASSERT_TRUE(r.integral.has_value()) << c[0];
    EXPECT_FALSE(r.integral->BeyondDoubles()) << c[0];
    EXPECT_EQ(r.integral->Rounded(std::stoi(c[5])).Text(), c[6]) << c[0] << " at " << c[5];
    ++rows;
  }
  EXPECT_GE(rows, 200) << "the table was read";
}

TEST(DefiniteIntegralTest, OneIntegralRoundsAtEveryDecimalsAlike) {
  const auto r = Integral("x^5-3x", "x^2+1", "-2", "5");
  ASSERT_TRUE(r.integral.has_value());
  // The copy must carry the whole exact value. Rounding the copy at 6 and 0 decimals and the
  // original at 2 must agree, and 140.10 is written as 140.1, with no trailing zero.
  const exact::DefiniteIntegral kopie = *r.integral;
  EXPECT_EQ(kopie.Rounded(6).Text(), "140.101341");
  EXPECT_EQ(r.integral->Rounded(2).Text(), "140.1");
  EXPECT_EQ(kopie.Rounded(0).Text(), "140");
  EXPECT_EQ(exact::DefiniteIntegral().Rounded(3).Text(), "0") << "before any integral";
}

// (x - 1)^2 - 2 10^-600: two poles 1 -+ 1.4 10^-300, which no Double tells apart.
std::string ClosePair() {
  // The 599 zeros after the point put the 2 at the 600th decimal.
  return "(x-1)^2-0." + std::string(599, '0') + "2";
}

TEST(DefiniteIntegralTest, APoleInTheClosedIntervalIsRefused) {
  struct Case {
    const char* why;
    const char* zaehler;
    std::string nenner;
    std::string a;
    std::string b;
    double pole;
  };
  // The interval is closed whatever the order of a and b, so a pole at either end, on equal
  // bounds, or as a double zero refuses the integral. pole is compared as an exact Double: √2 must
  // come back as 1.4142135623730951, both zeros of ClosePair as 1, and a zero at 10^309 as
  // infinity.
  const Case cases[] = {
      {"inside", "1", "x", "-1", "1", 0},
      {"at the lower end", "1", "x", "0", "1", 0},
      {"at the upper end of reversed bounds", "1", "x-0.5", "1", "0.5", 0.5},
      {"at an irrational zero", "x", "x^2-2", "0", "2", 1.4142135623730951},
      {"a double pole 1e-12 inside", "1", "(x-1.000000000001)^2", "0", "1.000000000002",
       1.000000000001},
      {"equal bounds on a pole", "1", "x+3", "-3", "-3", -3},
      {"the lower of two poles 3e-300 apart", "1", ClosePair(), "0", "1", 1},
      {"both of two poles 3e-300 apart", "1", ClosePair(), "0", "3", 1},
      {"beyond the largest Double", "1", "x-1" + std::string(309, '0'), "0",
       "2" + std::string(309, '0'), std::numeric_limits<double>::infinity()},
      {"at 1 in an interval beyond the Doubles", "1", "x-1", "0", "2" + std::string(309, '0'), 1},
  };
  for (const auto& c : cases) {
    const auto r = Integral(c.zaehler, c.nenner, c.a, c.b);
    EXPECT_FALSE(r.integral.has_value()) << c.why;
    EXPECT_EQ(r.pole.zero.x, c.pole) << c.why;
  }
}

// A pole is in the closed interval or not, however close to a bound it lies: the pole found is
// shown at 12 decimals, else the integral at 6.
TEST(DefiniteIntegralTest, ThePoleDecisionIsExact) {
  struct Case {
    const char* why;
    std::string nenner;
    std::string a;
    std::string b;
    std::string pole;
    const char* shown;
  };
  // An empty pole means the integral must exist. Worked: 1/(x-1) from 1.000000000001 to 2 is ln 1
  // - ln 10^-12 = 12 ln 10 ≈ 27.631021, and with the bounds swapped it is the negative. √2 is
  // 1.41421356237309…, so 1.414213562373 lies below it and 1.414213562374 above. Where both -4 and
  // 2 lie in the interval, the cases expect 2.
  const Case cases[] = {
      {"at the lower bound", "x-1", "1", "2", "1", ""},
      {"at the upper bound", "x-1", "0", "1", "1", ""},
      {"1e-12 inside the lower bound", "x-1", "0.999999999999", "2", "1", ""},
      {"1e-12 beyond the lower bound", "x-1", "1.000000000001", "2", "", "27.631021"},
      {"1e-12 inside the upper bound", "x-1.000000000001", "0", "1.000000000002", "1.000000000001",
       ""},
      {"1e-12 beyond the upper bound", "x-1.000000000001", "0", "1", "", "-27.631021"},
      {"an irrational pole just beyond the upper bound", "x^2-2", "0", "1.414213562373", "",
       "-10.968678"},
      {"an irrational pole just inside the upper bound", "x^2-2", "0", "1.414213562374",
       "1.414213562373", ""},
      {"an irrational pole just beyond the lower bound", "x^2-2", "1.414213562374", "2", "",
       "9.548724"},
      {"an irrational pole just inside the lower bound", "x^2-2", "1.414213562373", "2",
       "1.414213562373", ""},
      {"reversed bounds 1e-12 beyond a pole", "x-1", "2", "1.000000000001", "", "-27.631021"},
      {"reversed bounds on a pole", "x-1", "2", "1", "1", ""},
      {"reversed bounds around two poles: the larger", "(x+4)(x-2)", "5", "-5", "2", ""},
      {"the larger pole, not the one at the lower bound", "(x+4)(x-2)", "-4", "5", "2", ""},
      {"a long pole at a long bound", "x-0.3333333333333333333", "0", "0.3333333333333333333",
       "0.333333333333", ""},
      {"beyond the largest Double", "x-1" + std::string(309, '0') + ".5", "0",
       "2" + std::string(309, '0'), "1" + std::string(309, '0') + ".5", ""},
  };
  for (const auto& c : cases) {
    const auto r = Integral("1", c.nenner, c.a, c.b);
    // ASSERT ends the test at the first case found on the wrong side, since for that case neither
    // the integral nor the pole could be checked further.
    ASSERT_EQ(r.integral.has_value(), c.pole.empty()) << c.why;
    if (r.integral) {
      EXPECT_EQ(r.integral->Rounded(6).Text(), c.shown) << c.why;
    } else {
      // A pole equal to a long bound, 0.3333333333333333333, is still refused and is shown at 12
      // decimals as 0.333333333333.
      EXPECT_EQ(r.pole.Rounded(12).Text(), c.pole) << c.why;
    }
  }
}

// A pole is named at the decimals asked for, or with more where it lies within half a unit of the
// last place from an end, so the number named lies in the interval; at most with the ends' own.
TEST(DefiniteIntegralTest, APoleBesideAnEndIsNamedWithinTheInterval) {
  struct Case {
    const char* why;
    const char* nenner;
    std::string lo;
    std::string hi;
    int decimals;
    int most;
    std::string named;
  };
  // 9998 sixes and a final 7 make an end of 9999 decimals just above 2/3; the case expects the
  // pole named with all of those digits.
  const std::string zweiDrittel = "0." + std::string(9998, '6') + "7";
  // Worked: the pole 2/3 at 2 decimals is 0.67, but 2/3 lies within 0.005 of the upper end 0.6667,
  // so more decimals are taken. At 4 decimals it still lies within 0.00005, but most caps the
  // count at 4, giving 0.6667. A most below decimals, such as 0 against 6, leaves the asked
  // decimals as they are. A pole at the end 0.25 is named with that end's 2 decimals.
  const Case cases[] = {
      {"far from both ends", "3x-2", "0", "1", 6, 0, "0.666667"},
      {"at the ends' decimals already", "3x-2", "0", "0.7", 1, 1, "0.7"},
      {"within half a unit of the upper end", "3x-2", "0", "0.6667", 2, 4, "0.6667"},
      {"a pole 10^-10000 / 3 below an end of 9999 decimals", "3x-2", "0", zweiDrittel, 6, 9999,
       zweiDrittel},
      {"3e-25 below an end of 40 decimals: 25 decimals", "3x^2-2", "0",
       "0.816496580927726032732428324901963797322", 6, 39, "0.816496580927726032732428"},
      {"3e-25 above an end of 40 decimals: 25 decimals", "3x^2-2",
       "0.8164965809277260327324277249019637973219", "1", 6, 40, "0.816496580927726032732428"},
      {"at an end", "x-0.25", "0.25", "1", 0, 2, "0.25"},
  };
  for (const auto& c : cases) {
    const auto r = Integral("1", c.nenner, c.lo, c.hi);
    ASSERT_FALSE(r.integral.has_value()) << c.why;
    EXPECT_EQ(r.pole.RoundedWithin(exact::ValueOf(c.lo), exact::ValueOf(c.hi), c.decimals, c.most)
                  .Text(),
              c.named)
        << c.why;
  }
}

TEST(DefiniteIntegralTest, AGapThatCancelsIsNoPole) {
  // (x^2-1)/(x-1) reduces to x+1, whose integral over [0;2] is 2 + 2 = 4. The zero of x-1 at 1
  // cancels, so no pole is reported.
  const auto r = Integral("x^2-1", "x-1", "0", "2");
  ASSERT_TRUE(r.integral.has_value());
  EXPECT_EQ(r.integral->Rounded(6).Text(), "4");
}

TEST(DefiniteIntegralTest, HostileBounds) {
  struct Case {
    const char* why;
    const char* zaehler;
    std::string nenner;
    std::string a;
    std::string b;
    bool beyond;
    int decimals;
    std::string shown;
  };
  // Where beyond is set, only BeyondDoubles is checked. Worked: 1 over [-10^308; 10^308] gives
  // 2·10^308, above the largest Double of about 1.8·10^308. x^10/(x^10+1) is 1 - 1/(x^10+1); over
  // [0; 10^31] that is 10^31 less about 1.0166, which rounds at 0 decimals to 31 nines. With
  // ClosePair just below the lower bound 1 + 10^-20, the value is about 10^20 - 1.
  const Case cases[] = {
      {"the square of a large bound", "x^2", "1", "0", "1" + std::string(200, '0'), true, 0, ""},
      {"an interval wider than the Doubles", "1", "1", "-1" + std::string(308, '0'),
       "1" + std::string(308, '0'), true, 0, ""},
      {"a large value with an arc tangent beside it", "x^10", "x^10+1", "0",
       "1" + std::string(31, '0'), false, 0, std::string(31, '9')},
      {"a pole 1e-15 beyond the upper bound", "1", "x-1.000000000000001", "0", "1", false, 6,
       "-34.538776"},
      {"long decimals on both bounds", "1", "x", "0.000000000000000000001",
       "123456789.123456789123456789", false, 6, "66.985689"},
      {"two poles 3e-300 apart just below the lower bound", "1", ClosePair(),
       "1.00000000000000000001", "2", false, 6, "99999999999999999999"},
  };
  for (const auto& c : cases) {
    const auto r = Integral(c.zaehler, c.nenner, c.a, c.b);
    ASSERT_TRUE(r.integral.has_value()) << c.why;
    EXPECT_EQ(r.integral->BeyondDoubles(), c.beyond) << c.why;
    if (!c.beyond) {
      EXPECT_EQ(r.integral->Rounded(c.decimals).Text(), c.shown) << c.why;
    }
  }
}

// Poles a hair apart make the logarithms' residues huge and the first balls wide, not the value;
// finding them apart took seconds to minutes, with long coefficients.
TEST(DefiniteIntegralTest, CloseIrrationalPolesLeaveAValueWithinTheDoubles) {
  struct Case {
    const char* why;
    std::string nenner;
    const char* a;
    const char* b;
    int decimals;
    const char* shown;
  };
  // Worked: with two poles a hair beside 1, 1/((x-1)^2 - δ) over [2;3] is close to the integral of
  // (x-1)^-2, which is 1 - 1/2 = 0.5. For ClosePair the value lies a hair above one half, so at 0
  // decimals it rounds away to 1.
  const Case cases[] = {
      {"two real poles 1e-100 beside 1", "x^2-2x+0." + std::string(99, '9') + "8", "2", "3", 6,
       "0.5"},
      {"Mignotte's close pair beside 0.001", "x^40-2(1000x-1)^2", "2", "3", 6, "0"},
      {"forty complex poles about +-i", "(x^2+1)^20+0." + std::string(99, '0') + "1", "0", "1", 6,
       "0.201981"},
      {"two real poles 3e-300 apart beside 1", ClosePair(), "2", "3", 6, "0.5"},
      // 1/2 + 5.8 10^-601: only the poles themselves tell the side of the boundary.
      {"two real poles 3e-300 apart a hair above one half", ClosePair(), "2", "3", 0, "1"},
      {"two real poles 2e-400 apart a hair above one half",
       "(x-1)^2-0." + std::string(799, '0') + "1", "2", "3", 0, "1"},
      {"forty complex poles 1e-20 about +-i", "(x^2+1)^20+0." + std::string(399, '0') + "1", "0",
       "1", 6, "0.201981"},
      {"twenty complex poles 1e-40 about +-i and one 1e-50 beyond the upper bound",
       "((x^2+1)^10+0." + std::string(399, '0') + "1)(x-1." + std::string(49, '0') + "1)", "0", "1",
       6, "-0.489553"},
  };
  for (const auto& c : cases) {
    const auto r = Integral("1", c.nenner, c.a, c.b);
    ASSERT_TRUE(r.integral.has_value()) << c.why;
    EXPECT_FALSE(r.integral->BeyondDoubles()) << c.why;
    EXPECT_EQ(r.integral->Rounded(c.decimals).Text(), c.shown) << c.why;
  }
}

// d(0) = 1 and d(1) = 1 - 10^-k with irrational zeros: d'/d + 1/2 over [0; 1] is
// 1/2 + log(1 - 10^-k), just below one half, however small the logarithm.
TEST(DefiniteIntegralTest, ATinyRestBesideABoundaryKeepsItsSide) {
  // For k of 1000 and 2600 the logarithm lies far below the spacing of Doubles near one half. A
  // sum taken in Doubles would be exactly one half and round away to 1, so the expected 0 depends
  // on the sign of that tiny rest.
  for (const int k : {1000, 2600}) {
    const exact::Polynomial d =
        Term("(x^2-x)(x^38+1)+1") -
        exact::Polynomial::Decimal("0." + std::string(static_cast<std::size_t>(k - 1), '0') + "1") *
            exact::Polynomial::X();
    // n/d is d'/d + 1/2, so the antiderivative is ln|d| + x/2 and the value over [0;1] is ln d(1)
    // - ln d(0) + 1/2.
    const exact::Polynomial n = d.Derivative() + exact::Polynomial::Decimal("0.5") * d;
    const auto r = exact::DefiniteIntegral::Of(n, d, exact::ValueOf("0"), exact::ValueOf("1"));
    ASSERT_TRUE(r.integral.has_value()) << k;
    EXPECT_EQ(r.integral->Rounded(0).Text(), "0") << "1/2 - 10^-" << k;
  }
}

}  // namespace
