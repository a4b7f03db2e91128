#include "evaluation/Integration.h"

#include <cstdint>
#include <limits>

#include "CoreTest.h"
#include "TestFunctions.h"

namespace {

using IntegrationTest = CoreTest;

// These f carry no exact terms, as if analysed on their Doubles alone: the integral is that of
// the Doubles' exact values.
TEST_F(IntegrationTest, ExactIntegralOfTheDoublesRoundedOnce) {
  struct Case {
    const char* why;
    Koeffizienten zl, nn;
    std::int32_t np;
    double a, b;
    int stellen;
    const char* gezeigt;
  };
  const Case cases[] = {
      {"f = 1 over [0; 1]: 1, not a sum of 100001 samples", {1}, {1}, 1, 0, 1, 6, "1"},
      {"a > b gives the negative", {1}, {1}, 1, 1, 0, 6, "-1"},
      {"a = b gives 0", {0, 0, 3}, {1}, 1, 2, 2, 6, "0"},
      {"x over [0; 2]", {0, 1}, {1}, 1, 0, 2, 6, "2"},
      {"a gap outside the interval: ln 2", {1}, {0, 1}, 1, 1, 2, 6, "0.693147"},
      {"the start function", {6, 3, 1, -4, -1, 1}, {4, 1, 8, 2, 4, 1}, 1, -3.5, 1.25, 6, "-0.5343"},
      {"a denominator exponent: pi/8 + 1/4", {1}, {1, 0, 1}, 2, 0, 1, 6, "0.642699"},
      {"the Double next to 0.1 rounds as 0.1", {0.1}, {1}, 1, 0, 1, 6, "0.1"},
  };
  for (const auto& c : cases) {
    RationalT f;
    Setze(f, c.zl, c.nn, c.np);
    const Auswertung::Integralwert w = Auswertung::Integriere(f, c.a, c.b);
    EXPECT_TRUE(w.ok) << c.why;
    ASSERT_TRUE(w.wert.has_value()) << c.why;
    EXPECT_EQ(w.wert->Rounded(c.stellen).Text(), c.gezeigt) << c.why;
  }
}

TEST_F(IntegrationTest, TheBoundsAreTheDecimalsTheFieldsShow) {
  RationalT f;
  Setze(f, {0, 1}, {1});
  // x over [0; 0.3] is 0.045, a tie at two decimals; the Double next to 0.3 lies below it.
  const Auswertung::Integralwert w = Auswertung::Integriere(f, 0, 0.3);
  ASSERT_TRUE(w.wert.has_value());
  EXPECT_EQ(w.wert->Rounded(2).Text(), "0.05");
  const Auswertung::Integralwert r = Auswertung::Integriere(f, 0, -0.3);
  ASSERT_TRUE(r.wert.has_value());
  EXPECT_EQ(r.wert->Rounded(2).Text(), "0.05") << "x is odd: over [0; -0.3] as well";
}

TEST_F(IntegrationTest, RefusesAGapInTheClosedInterval) {
  struct Case {
    const char* why;
    Koeffizienten nn;
    double a, b, luecke;
  };
  const Case cases[] = {
      {"1/x over [-1; 1]", {0, 1}, -1, 1, 0},
      {"a gap at the lower end", {0, 1}, 0, 1, 0},
      {"gaps -4 and 2 over [-5; 5]: the larger one", {-8, 2, 1}, -5, 5, 2},
      {"a gap just outside an end: the product is below 1e-9", {-2, 1}, 0, 1.9999999999, 2},
  };
  for (const auto& c : cases) {
    RationalT f;
    Setze(f, {1}, c.nn);
    const Auswertung::Integralwert w = Auswertung::Integriere(f, c.a, c.b);
    EXPECT_FALSE(w.ok) << c.why;
    EXPECT_EQ(w.luecke, c.luecke) << c.why;
  }
}

TEST_F(IntegrationTest, AnIntegralBeyondDoubleHasNoValue) {
  struct Case {
    const char* why;
    Koeffizienten zl;
    double a, b;
  };
  const Case cases[] = {
      {"bounds so far apart that the integral of 1 is beyond", {1}, -1e308, 1e308},
      {"the square of a large bound", {0, 0, 1}, 0, 1e200},
      {"an infinite bound", {1}, 0, std::numeric_limits<double>::infinity()},
  };
  for (const auto& c : cases) {
    RationalT f;
    Setze(f, c.zl, {1});
    const Auswertung::Integralwert w = Auswertung::Integriere(f, c.a, c.b);
    EXPECT_TRUE(w.ok) << c.why;
    EXPECT_FALSE(w.wert.has_value()) << c.why;
  }
}

TEST_F(IntegrationTest, KeyComparesFunctionAndBounds) {
  const Auswertung::Integralschluessel k{"1 / 1  ", 0, 1};
  EXPECT_EQ(k, (Auswertung::Integralschluessel{"1 / 1  ", 0, 1}));
  EXPECT_NE(k, (Auswertung::Integralschluessel{"1 / 1  ", 0, 2}));
  EXPECT_NE(k, (Auswertung::Integralschluessel{"x / 1  ", 0, 1}));
}

}  // namespace
