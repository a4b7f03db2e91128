#include "evaluation/Wertetabelle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreTest.h"
#include "TestFunctions.h"
#include "algebra/TextSemantics.h"
#include "exact/function/Function.h"
#include "parser/ParseChain.h"
#include "roots/KritischePunkte.h"

namespace {

class WertetabelleTest : public CoreTest {
 protected:
  // The table of zaehler / nenner read exactly, as the evaluation run fills it; its columns.
  int Fuelle(const char* zaehler, const char* nenner, RationalT& f, Auswertung::Werte& w,
             Auswertung::Tabellentexte& texte) {
    const std::optional<exact::Polynomial> z = Parser::ExactTerm(zaehler);
    const std::optional<exact::Polynomial> n = Parser::ExactTerm(nenner);
    if (!z || !n || !z->RoundInto(f.Zl) || !n->RoundInto(f.Nn)) {
      ADD_FAILURE() << zaehler << " / " << nenner << " is not read exactly";
      return 0;
    }
    f.exakt = std::make_shared<const exact::Function>(*z, *n, f);
    SetzeRR(kontext, f);
    ZeroSet kp;
    Analyse::FindeKP(f, kp);
    return Auswertung::FuelleWertTab(kp, kontext.RR, w, texte);
  }
};

TEST_F(WertetabelleTest, ColumnsHoldTheCriticalPointsAndTheValues) {
  RationalT f;
  Setze(f, {0, 0, 0, 1}, {1});
  SetzeRR(kontext, f);
  ZeroSet kp;
  kp.assign({-1, 2});
  Auswertung::Werte w{};
  Auswertung::Tabellentexte x{};
  EXPECT_EQ(Auswertung::FuelleWertTab(kp, kontext.RR, w, x), 2);
  EXPECT_EQ(w[0][1], -1);
  EXPECT_EQ(w[1][1], -1);
  EXPECT_EQ(w[2][1], 3);
  EXPECT_EQ(w[3][1], -6);
  EXPECT_EQ(w[0][2], 2);
  EXPECT_EQ(w[1][2], 8);
  EXPECT_EQ(w[0][3], 0) << "no third point";
}

TEST_F(WertetabelleTest, NeverMoreThanFiftyColumns) {
  RationalT f;
  Setze(f, {0, 1}, {1});
  SetzeRR(kontext, f);
  ZeroSet kp;
  for (int i = 1; i <= 60; ++i) kp.append(i);
  Auswertung::Werte w{};
  Auswertung::Tabellentexte x{};
  EXPECT_EQ(Auswertung::FuelleWertTab(kp, kontext.RR, w, x), 50);
  EXPECT_EQ(w[0][50], 50);
  EXPECT_EQ(w[1][50], 50);
}

// Where f carries its exact terms, the values are exact and 0 only at a point that the
// decomposition knows to be a zero of that derivative.
TEST_F(WertetabelleTest, ExactValuesAreZeroOnlyAtExactZeros) {
  struct Case {
    const char* why;
    const char* zaehler;
    const char* nenner;
    std::vector<std::array<double, 4>> spalten;
  };
  const Case cases[] = {
      {"a triple zero: f and f' vanish there, f'' at the zero of f'' only",
       "(x-2)^3",
       "1",
       {{2, 0, 0, 0}}},
      {"zeros 5e-8 beside the minimum at 0, which the 1e-7 rule merges away: f' is no 0 there",
       "400000000000000x^2-1",
       "1",
       {{5e-8, 0, 4e7, 8e14}}},
      {"a value beside a pole, exact", "1", "(x-1)^2", {}},
      {"x^3 - 3x over x^2 + 1", "x^3-3x", "x^2+1", {}},
  };
  for (const auto& c : cases) {
    RationalT f;
    Auswertung::Werte w{};
    Auswertung::Tabellentexte x{};
    const int n = Fuelle(c.zaehler, c.nenner, f, w, x);
    for (int s = 1; s <= n; ++s)
      for (int i = 0; i <= 2; ++i) {
        const std::optional<double> v = f.exakt->Value(i, w[0][s]);
        ASSERT_TRUE(v) << c.why;
        // Exact and rounded once, or 0 where it vanishes exactly at the true point.
        EXPECT_TRUE(w[i + 1][s] == *v || w[i + 1][s] == 0) << c.why << ", column " << s;
      }
    ASSERT_GE(n, static_cast<int>(c.spalten.size())) << c.why;
    for (std::size_t s = 0; s < c.spalten.size(); ++s)
      for (std::size_t r = 0; r < 4; ++r)
        // x lies within 1e-13 of the true point, which f' there multiplies by 8e14.
        EXPECT_NEAR(w[r][s + 1], c.spalten[s][r], std::max(std::abs(c.spalten[s][r]) * 1e-5, 1e-13))
            << c.why << ", row " << r;
  }
}

// Critical points, zeros and poles closer to one another than to the next Double, on a Double such
// as -1/4 or between two such as beside 0.1: each column shows its own point's values, rounded
// once, also where the Double of its point is a pole; a value beyond the Doubles at the point, not
// at its Double, leaves its cell empty.
TEST_F(WertetabelleTest, ValuesBesideACloseZeroOrPoleAreThoseOfTheirOwnPoint) {
  const std::string poleBeside30_7 = "(x-30.7)(x-30.7" + std::string(78, '0') + "1)";
  const std::string doublePoleBesideAQuarter = "(x-0.25" + std::string(198, '0') + "1)^2";
  struct Case {
    const char* why;
    const char* zaehler;
    const char* nenner;
    std::int32_t stellenzahl;
    std::vector<std::array<std::string, 4>> spalten;
  };
  const Case cases[] = {
      {"critical points 5e-18 and 1e-17 above the one at -1/4",
       "0.75+(x+0.25)^3-0.000000000000000015(x+0.25)^2",
       "1",
       1,
       {{"-1.2", "0", "2.5", "-5.5"}, {"-0.2", "0.7", "0", "0"}}},
      {"the same between the two Doubles beside 0.1",
       "0.75+(x-0.1)^3-0.0000000000000000045(x-0.1)^2",
       "1",
       1,
       {{"-0.8", "0", "2.5", "-5.5"}, {"0.1", "0.7", "0", "0"}}},
      {"a critical point whose Double is the pole -1/4",
       "1",
       "(4x+1)(x+0.24999999999999999)",
       1,
       {{"-0.2", "-10000000000000000000000000000000000", "0",
         "-800000000000000000000000000000000000000000000000000000000000000000000"}}},
      {"a critical point between two poles between the two Doubles beside 0.1",
       "1",
       "(x-0.1)(x-0.100000000000000001)",
       1,
       {{"0.1", "-4000000000000000000000000000000000000", "0",
         "-32000000000000000000000000000000000000000000000000000000000000000000000000"}}},
      {"f'' beyond the Doubles at the point between poles 1e-80 apart, not at its Double",
       "1",
       poleBeside30_7.c_str(),
       1,
       {{"30.7", "-4" + std::string(160, '0'), "0", ""}}},
      {"f beyond them at the Double 1/4 of a point 1.5e-17 above it, not at the point",
       "(x-0.250000000000000005)",
       doublePoleBesideAQuarter.c_str(),
       1,
       {{"0.3", "44444444444444444.4", "-1481481481481481481481481481481481.5", "0"}}},
  };
  for (const auto& c : cases) {
    kontext.Stellenzahl = c.stellenzahl;
    RationalT f;
    Auswertung::Werte w{};
    Auswertung::Tabellentexte x{};
    ASSERT_EQ(Fuelle(c.zaehler, c.nenner, f, w, x), static_cast<int>(c.spalten.size())) << c.why;
    for (std::size_t s = 0; s < c.spalten.size(); ++s)
      for (std::size_t r = 0; r < 4; ++r)
        EXPECT_EQ(x[r][s + 1], c.spalten[s][r]) << c.why << ", column " << s + 1 << ", row " << r;
  }
}

TEST(ErgebnistextTest, RoundsToTheResultRounding) {
  struct Case {
    const char* why;
    int stellen;
    double wert;
    std::string text;
  };
  const Case cases[] = {
      {"whole numbers", 0, 2.6, "3"},        {"one decimal", 1, -1.7320508, "-1.7"},
      {"no trailing zeros", 3, 0.5, "0.5"},  {"seven decimals", 7, 1.23456789, "1.2345679"},
      {"negative zero is 0", 1, -0.01, "0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Auswertung::Ergebnistext(c.stellen, c.wert), c.text) << c.why;
  EXPECT_EQ(text::Val(Auswertung::Ergebnistext(7, 1e305)), 1e305)
      << "too large to scale stays itself, never nan";
}

}  // namespace
