/*
 * Checks Auswertung::Integriere, which integrates a typed function between bounds read as exact
 * rationals. Its result holds either a value, rounded here to the requested decimals, or in luecke
 * the text of a pole inside the closed interval. It holds neither when the integral lies beyond a
 * Double. Functions come either from coefficient lists through Setze, with no exact terms, or from
 * exact terms through Exakt. The file also checks how Auswertung::Grenze reads typed bounds and
 * how Grenztext writes them, and that Integralschluessel equality compares the integrand and the
 * exact bounds.
 */
#include "evaluation/Integration.h"

#include <cstdint>
#include <string>

#include "CoreTest.h"
#include "TestFunctions.h"
#include "exact/function/Operations.h"
#include "exact/function/Term.h"

namespace {

using IntegrationTest = CoreTest;

// Bounds are parsed exactly from decimal text, so "0.3" is three tenths and not the Double beside
// it; the bound tests depend on this.
exact::Rational Zahl(const std::string& text) {
  return exact::ValueOf(text);
}

// f := zaehler / nenner with exact terms, as a run leaves a typed function.
void Exakt(RationalT& f, const std::string& zaehler, const std::string& nenner) {
  // The dereferences assume ReadTerm gives a term for every text used here; EXPECT_TRUE reports a
  // failed Assign with both texts.
  EXPECT_TRUE(exact::Assign(f, {*exact::ReadTerm(zaehler), *exact::ReadTerm(nenner)}))
      << zaehler << " / " << nenner;
}

// These f carry no exact terms, as if analysed on their Doubles alone: the integral is that of
// the Doubles' exact values.
TEST_F(IntegrationTest, ExactIntegralOfTheDoublesRoundedOnce) {
  // np is the denominator's exponent: with nn {1, 0, 1} and np 2 the integrand is 1/(1+x^2)^2,
  // whose integral over [0; 1] is pi/8 + 1/4.
  struct Case {
    const char* why;
    Koeffizienten zl, nn;
    std::int32_t np;
    const char *a, *b;
    int stellen;
    const char* gezeigt;
  };
  // Reversing the bounds negates the value, so 1 over [1; 0] gives -1; with a equal to b the value
  // is 0 whatever the coefficients.
  const Case cases[] = {
      {"f = 1 over [0; 1]: 1, not a sum of 100001 samples", {1}, {1}, 1, "0", "1", 6, "1"},
      {"a > b gives the negative", {1}, {1}, 1, "1", "0", 6, "-1"},
      {"a = b gives 0", {0, 0, 3}, {1}, 1, "2", "2", 6, "0"},
      {"x over [0; 2]", {0, 1}, {1}, 1, "0", "2", 6, "2"},
      {"a gap outside the interval: ln 2", {1}, {0, 1}, 1, "1", "2", 6, "0.693147"},
      {"the start function",
       {6, 3, 1, -4, -1, 1},
       {4, 1, 8, 2, 4, 1},
       1,
       "-3.5",
       "1.25",
       6,
       "-0.5343"},
      {"a denominator exponent: pi/8 + 1/4", {1}, {1, 0, 1}, 2, "0", "1", 6, "0.642699"},
      {"the Double next to 0.1 rounds as 0.1", {0.1}, {1}, 1, "0", "1", 6, "0.1"},
  };
  for (const auto& c : cases) {
    RationalT f;
    Setze(f, c.zl, c.nn, c.np);
    const Auswertung::Integralwert w = Auswertung::Integriere(f, Zahl(c.a), Zahl(c.b), c.stellen);
    EXPECT_EQ(w.luecke, "") << c.why;
    ASSERT_TRUE(w.wert.has_value()) << c.why;
    // The value is rounded at the same number of decimals that Integriere was given.
    EXPECT_EQ(w.wert->Rounded(c.stellen).Text(), c.gezeigt) << c.why;
  }
}

// The bound 0.3 is exact, so x over [0; 0.3] is 0.09/2 = 0.045, and rounding half away from zero
// shows 0.05. The Double below 0.3 would give 0.04.
TEST_F(IntegrationTest, TheBoundsAreTheDecimalsTheFieldsShow) {
  RationalT f;
  Setze(f, {0, 1}, {1});
  // x over [0; 0.3] is 0.045, a tie at two decimals; the Double next to 0.3 lies below it.
  const Auswertung::Integralwert w = Auswertung::Integriere(f, Zahl("0"), Zahl("0.3"), 2);
  ASSERT_TRUE(w.wert.has_value());
  EXPECT_EQ(w.wert->Rounded(2).Text(), "0.05");
  // Over [0; -0.3] the integral is (-0.3)^2/2, again 0.045, because x is odd.
  const Auswertung::Integralwert r = Auswertung::Integriere(f, Zahl("0"), Zahl("-0.3"), 2);
  ASSERT_TRUE(r.wert.has_value());
  EXPECT_EQ(r.wert->Rounded(2).Text(), "0.05") << "x is odd: over [0; -0.3] as well";
}

// A bound is read as the decimals typed, after cleaning, at every length the exact reader takes.
TEST_F(IntegrationTest, ABoundIsReadExactlyAndWrittenWithEveryDigit) {
  struct Case {
    const char* why;
    std::string getippt;
    std::string geschrieben;
  };
  // zehntausend is "1" followed by 9999 zeros, 10000 digits: the longest text Grenze accepts.
  const std::string zehntausend = "1" + std::string(9999, '0');
  const Case cases[] = {
      {"a comma and letters are cleaned", "x0,5", "0.5"},
      {"only the number at the start", "1.5-2", "1.5"},
      {"leading and trailing zeros", "007.50", "7.5"},
      {"no number is 0", "-", "0"},
      {"minus zero is 0", "-0.0", "0"},
      {"digits beyond a Double's", "1.000000000000001", "1.000000000000001"},
      {"beyond the largest Double", "1" + std::string(310, '0'), "1" + std::string(310, '0')},
      {"below the smallest Double", "-0." + std::string(400, '0') + "1",
       "-0." + std::string(400, '0') + "1"},
      {"as many digits as the exact reader takes", zehntausend, zehntausend},
      {"the point is no digit", "0." + zehntausend.substr(2) + "1",
       "0." + zehntausend.substr(2) + "1"},
  };
  for (const auto& c : cases) {
    // Grenze gives no value only when the text is too long. Grenztext writes every digit of the
    // rational, with no rounding.
    const std::optional<exact::Rational> g = Auswertung::Grenze(c.getippt);
    ASSERT_TRUE(g.has_value()) << c.why;
    EXPECT_EQ(Auswertung::Grenztext(*g), c.geschrieben) << c.why;
  }
  // 10001 digits are refused.
  EXPECT_FALSE(Auswertung::Grenze(zehntausend + "0").has_value()) << "one digit too many";
  // "0." followed by the 10000 digits counts its leading 0, making 10001; the point itself is not
  // counted, as in the case above.
  EXPECT_FALSE(Auswertung::Grenze("0." + zehntausend).has_value()) << "a leading 0 counts";
}

// The gap named is the largest pole in the closed interval, decided exactly, at the decimals of
// the gap list, or more where those would name a number outside the interval shown.
TEST_F(IntegrationTest, RefusesAGapInTheClosedInterval) {
  struct Case {
    const char* why;
    const char* nenner;
    const char *a, *b;
    int stellen;
    const char* luecke;
  };
  // Example: sqrt 2 at one decimal is 1.4, which lies outside [1.41; 2], so the gap is named with
  // more decimals, as 1.41.
  const Case cases[] = {
      {"1/x over [-1; 1]", "x", "-1", "1", 6, "0"},
      {"a gap at the lower end", "x", "0", "1", 6, "0"},
      {"gaps -4 and 2 over [-5; 5]: the larger one", "(x+4)(x-2)", "-5", "5", 6, "2"},
      {"an irrational gap as the gap list shows it", "x^2-2", "0", "2", 1, "1.4"},
      {"1.4 lies outside [1.41; 2]: 1.41", "x^2-2", "1.41", "2", 1, "1.41"},
      {"1.414214 lies outside [0; 1.4142136]: 1.4142136", "x^2-2", "0", "1.4142136", 6,
       "1.4142136"},
      {"a gap that is a decimal is named exactly", "x-1.0000001", "1.0000001", "2", 1, "1.0000001"},
      {"the same for reversed bounds", "x-1.0000001", "2", "1.0000001", 0, "1.0000001"},
  };
  for (const auto& c : cases) {
    RationalT f;
    // f is 1 over the given denominator with exact terms, so its poles are decided exactly and not
    // from Doubles.
    Exakt(f, "1", c.nenner);
    const Auswertung::Integralwert w = Auswertung::Integriere(f, Zahl(c.a), Zahl(c.b), c.stellen);
    // A refused interval has no value, only the gap text.
    EXPECT_FALSE(w.wert.has_value()) << c.why;
    EXPECT_EQ(w.luecke, c.luecke) << c.why;
  }
}

// Every interval that holds no pole has its integral, however close to a pole.
TEST_F(IntegrationTest, IntegratesBesideAGap) {
  struct Case {
    const char* why;
    const char* nenner;
    const char *a, *b;
    const char* gezeigt;
  };
  // Example: 1/(x-2) over [0; 1.9999999999] is ln|-1e-10| - ln|-2| = ln(1e-10 / 2), about
  // -23.7189981.
  const Case cases[] = {
      {"1e-10 beside a gap: ln(1e-10 / 2)", "x-2", "0", "1.9999999999", "-23.7189981"},
      {"1 is not in [1.000001; 1.0001]: ln 100", "x-1", "1.000001", "1.0001", "4.6051702"},
      {"0 is not in [0.00001; 0.00002]: ln 2", "x", "0.00001", "0.00002", "0.6931472"},
  };
  for (const auto& c : cases) {
    RationalT f;
    Exakt(f, "1", c.nenner);
    const Auswertung::Integralwert w = Auswertung::Integriere(f, Zahl(c.a), Zahl(c.b), 7);
    EXPECT_EQ(w.luecke, "") << c.why;
    ASSERT_TRUE(w.wert.has_value()) << c.why;
    EXPECT_EQ(w.wert->Rounded(7).Text(), c.gezeigt) << c.why;
  }
}

TEST_F(IntegrationTest, AnIntegralBeyondDoubleHasNoValue) {
  struct Case {
    const char* why;
    Koeffizienten zl;
    std::string a, b;
  };
  // Integrals of 2e308 and 1e600/3 both lie beyond the largest Double, about 1.8e308. 1e310 is
  // itself beyond the Doubles.
  const Case cases[] = {
      {"bounds so far apart that the integral of 1 is beyond",
       {1},
       "-1" + std::string(308, '0'),
       "1" + std::string(308, '0')},
      {"the square of a large bound", {0, 0, 1}, "0", "1" + std::string(200, '0')},
      {"a bound beyond the Doubles", {1}, "0", "1" + std::string(310, '0')},
  };
  for (const auto& c : cases) {
    RationalT f;
    Setze(f, c.zl, {1});
    const Auswertung::Integralwert w = Auswertung::Integriere(f, Zahl(c.a), Zahl(c.b), 6);
    // An empty luecke together with no value tells overflow apart from a refused gap.
    EXPECT_EQ(w.luecke, "") << c.why;
    EXPECT_FALSE(w.wert.has_value()) << c.why;
  }
}

TEST_F(IntegrationTest, KeyComparesFunctionAndBounds) {
  RationalT eins;
  Setze(eins, {1}, {1});
  RationalT x;
  Setze(x, {0, 1}, {1});
  const Auswertung::Integralschluessel k{Auswertung::Integrand(eins), Zahl("0"), Zahl("1")};
  EXPECT_EQ(k, (Auswertung::Integralschluessel{Auswertung::Integrand(eins), Zahl("0"), Zahl("1")}));
  EXPECT_NE(k, (Auswertung::Integralschluessel{Auswertung::Integrand(eins), Zahl("0"), Zahl("2")}));
  EXPECT_NE(k, (Auswertung::Integralschluessel{Auswertung::Integrand(x), Zahl("0"), Zahl("1")}));
  // 1 and 1.00000000000000000001 round to the same Double, yet the keys differ, so the key
  // compares exact bounds.
  EXPECT_NE(k, (Auswertung::Integralschluessel{Auswertung::Integrand(eins), Zahl("0"),
                                               Zahl("1.00000000000000000001")}))
      << "bounds one Double cannot tell apart";
}

}  // namespace
