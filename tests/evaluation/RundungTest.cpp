#include <array>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "CoreTest.h"
#include "Rundungsfaelle.h"
#include "TestFunctions.h"
#include "Wertefaelle.h"
#include "evaluation/Ergebnisse.h"
#include "evaluation/ExakteTerme.h"
#include "evaluation/Wertetabelle.h"
#include "parser/ParseChain.h"

namespace {

// The results of a run as the fields show them.
struct Gezeigt {
  Auswertung::Ergebnistexte texte;
  // The value table's rows x, f, f' and f'', every column.
  std::array<std::vector<std::string>, 4> tabelle;
  std::string xZeile;
};

class RundungTest : public CoreTest {
 protected:
  // As the evaluation run reads typed terms: the parser's Doubles, the exact terms beside them.
  void Lies(const std::string& zaehler, const std::string& nenner) {
    RationalT& f = kontext.RRR;
    bool ok = true;
    Parser::ParseChain(zaehler, f.Zl, ok);
    Parser::ParseChain(nenner, f.Nn, ok);
    ASSERT_TRUE(ok) << zaehler << " / " << nenner;
    Auswertung::ExakteTerme t{Parser::ExactTerm(zaehler), Parser::ExactTerm(nenner)};
    t.Runden(f);
    f.exakt = t.Fuer(f);
    ASSERT_TRUE(f.exakt) << zaehler << " / " << nenner;
    SetzeRR(kontext, f);
  }

  Gezeigt Analysiere(const std::string& zaehler, const std::string& nenner, int stellen) {
    kontext.Stellenzahl = stellen;
    Lies(zaehler, nenner);
    Gezeigt g;
    PolynomT asymptote;
    PolynomT rest;
    g.texte = Auswertung::Analysiere(kontext.RRR, kontext.KPMenge, asymptote, rest);
    Auswertung::Werte w{};
    Auswertung::Tabellentexte x{};
    const int n = Auswertung::FuelleWertTab(kontext.KPMenge, kontext.RR, w, x);
    for (int s = 1; s <= n; ++s) g.xZeile += (s > 1 ? " " : "") + x[0][s];
    for (std::size_t r = 0; r < 4; ++r) g.tabelle[r].assign(&x[r][1], &x[r][1] + n);
    return g;
  }

  // The value table of each of at least least rows of a data file as the file holds it.
  void ExpectTables(const char* path, std::size_t least) {
    const std::vector<Wertefall> rows = Wertefaelle(path);
    ASSERT_GE(rows.size(), least);
    for (const Wertefall& w : rows) {
      const Gezeigt g = Analysiere(w.zaehler, w.nenner, w.stellen);
      EXPECT_EQ(g.tabelle, w.zeilen)
          << w.name << ": " << w.zaehler << " / " << w.nenner << " at " << w.stellen;
    }
  }
};

// Each row has a shown number on a rounding boundary of its decimals, where the Double that the
// bisection or a division in Doubles leaves may lie on either side.
TEST_F(RundungTest, NumbersOnARoundingBoundaryAreRoundedHalvesAwayFromZero) {
  struct Case {
    const char* why;
    const char* zaehler;
    const char* nenner;
    int stellen;
    const char* nullstellen;
    const char* luecken;
    const char* zaehlerForm;
    const char* nennerForm;
    const char* asymptote;
    const char* xZeile;
  };
  const Case cases[] = {
      {"zeros on the halves, multiplied out", "x^2-6.25", "1", 0, "-3  ,  3", "",
       " ( x + 3) * ( x-3)", "1  ", "", "-3 0 3"},
      {"a zero on a quarter, factored", "(x-0.25)(x+1)", "1", 1, "-1  ,  0.3", "",
       " ( x + 1) * ( x-0.3)", "1  ", "", "-1 -0.4 0.3"},
      {"critical points on the halves", "x^3-36.75x", "1", 0, "-6  ,  0  ,  6", "",
       " ( x + 6) * x * ( x-6)", "1  ", "", "-6 -4 0 4 6"},
      {"gaps on a boundary of two decimals", "x^2+2", "(x-2.895)(x-5.485)", 2, "", "2.9  ,  5.49",
       "(2  + x^2  )", " ( x-2.9) * ( x-5.49)", "1  ", "-2.78 -0.52 3.83"},
      {"a double zero and a triple pole on boundaries", "(x-0.125)^2", "(x+0.375)^3", 2, "0.13",
       "-0.38", " ( x-0.13)^2", " ( x + 0.38)^3", "0", "0.13 0.26 1.13 1.99"},
      {"an inflection point on a boundary", "x^3-4.5x^2", "1", 0, "0  ,  5", "", " x^2 * ( x-5)",
       "1  ", "", "0 2 3 5"},
      {"a negative inflection point on a boundary", "x^3+0.45x^2", "1", 1, "-0.5  ,  0", "",
       " ( x + 0.5) * x^2", "1  ", "", "-0.5 -0.3 -0.2 0"},
      {"asymptote coefficients on boundaries", "x^3-10.9665x^2+23.629x+2.8115", "x-3", 3,
       "-0.113  ,  3.13  ,  7.95", "3", " ( x + 0.113) * ( x-3.13) * ( x-7.95)", " ( x-3)",
       "- 0.271  - 7.967x  + x^2  ", "-0.113 1.74 3.13 4.455 7.95"},
      {"1x only where the coefficient is 1", "1.005x^2+0.125x", "x-1", 2, "-0.12  ,  0", "1",
       " ( x + 0.12) * x * 1.005", " ( x-1)", "1.13  + 1.01x  ", "-0.12 -0.06 0 2.06"},
      {"an asymptote constant beyond sixteen digits", "(x+9.87)^12", "x^2+0.1", 6, "-9.87", "",
       " ( x + 9.87)^12", "(0.1  + x^2  )",
       "574599708483.867262  + 194836723884.333185x  + 44494865813.311798x^2  + "
       "7219370630.489301x^3  + 853760439.941548x^4  + 74162967.335484x^5  + 4696932.999237x^6  + "
       "211519.21266x^7  + 6429.4154x^8  + 118.44x^9  + x^10  ",
       "-9.87 -0.131943 0.062787 0.24106 1.911213"},
      {"a rest on a boundary beside a rational zero", "(x-2.5)(x^2-0.9x+1.25)", "1", 1, "2.5", "",
       "(1.3  - 0.9x  + x^2  ) * ( x-2.5)", "1  ", "", "0.8 1.1 1.5 2.5"},
      {"a rest on a boundary beside irrational zeros", "(x^2-2)(x^2-0.9x+1.45)", "1", 1,
       "-1.4  ,  1.4", "", "(1.5  - 0.9x  + x^2  ) * ( x + 1.4) * ( x-1.4)", "1  ", "",
       "-1.4 -0.7 -0.2 0.6 1.4"},
      {"six decimals", "(x-0.0000125)(x+0.0000005)", "1", 6, "-0.000001  ,  0.000013", "",
       " ( x + 0.000001) * ( x-0.000013)", "1  ", "", "-0.000001 0.000006 0.000013"},
  };
  for (const Case& c : cases) {
    const Gezeigt g = Analysiere(c.zaehler, c.nenner, c.stellen);
    EXPECT_EQ(g.texte.nullstellen, c.nullstellen) << c.why;
    EXPECT_EQ(g.texte.luecken, c.luecken) << c.why;
    EXPECT_EQ(g.texte.zaehlerForm, c.zaehlerForm) << c.why;
    EXPECT_EQ(g.texte.nennerForm, c.nennerForm) << c.why;
    EXPECT_EQ(g.texte.asymptoteZeigen ? g.texte.asymptote : "", c.asymptote) << c.why;
    EXPECT_EQ(g.xZeile, c.xZeile) << c.why;
  }
}

TEST_F(RundungTest, GeneratedSchoolFunctionsShowTheirNumbersRoundedOnce) {
  const std::vector<Rundungsfall> rows = Rundungsfaelle(VARELTO_ROUNDING_TIES);
  ASSERT_GE(rows.size(), 300u);
  int falsch = 0;
  for (const Rundungsfall& r : rows) {
    const Gezeigt g = Analysiere(r.zaehler, r.nenner, r.stellen);
    Rundungsanzeige a{g.texte.nullstellen,       g.texte.luecken, g.texte.zaehlerForm,
                      g.texte.nennerForm,        std::nullopt,    g.tabelle,
                      kontext.RRR.Zl.grad() == 0};
    if (g.texte.asymptoteZeigen) a.asymptote = g.texte.asymptote;
    const std::vector<std::string> d = Abweichungen(r, a);
    falsch += !d.empty();
    std::string alle;
    for (const std::string& x : d) alle += "\n  " + x;
    EXPECT_TRUE(d.empty()) << r.name << ": " << r.zaehler << " / " << r.nenner << alle;
  }
  EXPECT_EQ(falsch, 0) << "of " << rows.size();
}

// At a critical point that is its Double exactly, the table shows f, f' and f'' rounded once from
// their exact values, where the Doubles of 0.285 and 1.005 lie below the half.
TEST_F(RundungTest, TableValuesAtAnExactPointAreRoundedOnce) {
  struct Case {
    const char* zaehler;
    int stellen;
    std::array<const char*, 4> spalte;
  };
  const Case cases[] = {
      {"x^2+0.285", 2, {"0", "0.29", "0", "2"}},
      {"-x^2-0.285", 2, {"0", "-0.29", "0", "-2"}},
      {"0.5025x^2", 2, {"0", "0", "0", "1.01"}},
      {"x^2+0.0000005", 6, {"0", "0.000001", "0", "2"}},
  };
  for (const Case& c : cases) {
    kontext.Stellenzahl = c.stellen;
    Lies(c.zaehler, "1");
    PolynomT asymptote;
    PolynomT rest;
    Auswertung::Analysiere(kontext.RRR, kontext.KPMenge, asymptote, rest);
    Auswertung::Werte w{};
    Auswertung::Tabellentexte texte{};
    ASSERT_EQ(Auswertung::FuelleWertTab(kontext.KPMenge, kontext.RR, w, texte), 1) << c.zaehler;
    for (std::size_t r = 0; r < 4; ++r)
      EXPECT_EQ(texte[r][1], c.spalte[r]) << c.zaehler << ", row " << r;
  }
}

// f, f' and f'' on a rounding boundary at points that their Doubles only lie beside: irrational
// extrema and points of inflection, and rational ones whose bracket is not one Double.
TEST_F(RundungTest, TableValuesAtAPointBesideItsDoubleAreRoundedOnce) {
  ExpectTables(VARELTO_VALUE_TIES, 50);
}

// f, f' and f'' at points among clusters of zeros or poles 1e-7 to 3e-5 apart, where the terms
// cancel to a part in 10^50 and the points lie closer to one another than a millionth.
TEST_F(RundungTest, TableValuesAmongClustersAreRoundedOnce) {
  ExpectTables(VARELTO_CLUSTER_VALUES, 18);
}

// The extra x column belongs to the decimal its field shows, not to the Double beside it.
TEST_F(RundungTest, TheExtraColumnIsTheValueAtTheShownDecimal) {
  struct Case {
    const char* why;
    const char* zaehler;
    const char* nenner;
    double x;
    int stellen;
    const char* f;
    const char* f1;
    const char* f2;
  };
  const Case cases[] = {
      {"f at -0.35", "x^2", "1", -0.35, 3, "0.123", "-0.7", "2"},
      {"f' at 0.15", "x^3", "1", 0.15, 3, "0.003", "0.068", "0.9"},
      {"a negative tie", "-x^2", "1", 0.25, 1, "-0.1", "-0.5", "-2"},
      {"beside a pole", "1", "x-0.5", 0.45, 0, "-20", "-400", "-16000"},
  };
  for (const Case& c : cases) {
    kontext.Stellenzahl = c.stellen;
    Lies(c.zaehler, c.nenner);
    EXPECT_EQ(Auswertung::Zusatzwert(kontext.RR, 0, c.x, c.stellen), c.f) << c.why;
    EXPECT_EQ(Auswertung::Zusatzwert(kontext.RR, 1, c.x, c.stellen), c.f1) << c.why;
    EXPECT_EQ(Auswertung::Zusatzwert(kontext.RR, 2, c.x, c.stellen), c.f2) << c.why;
  }
  // On a pole the column stays empty, also where the Doubles lie beside it: those of x^2-0.01 at
  // 0.1 give 1.7e-18. At an x beyond the Doubles, which writes no decimal, the Doubles' value is
  // shown, as without exact terms.
  for (const auto& [nenner, x] : {std::pair{"x-0.5", 0.5}, std::pair{"x^2-0.01", 0.1}}) {
    Lies("1", nenner);
    for (int i = 0; i <= 2; ++i)
      EXPECT_EQ(Auswertung::Zusatzwert(kontext.RR, i, x, 3), "") << nenner;
  }
  Lies("1", "x-0.5");
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(Auswertung::Zusatzwert(kontext.RR, 0, inf, 1),
            Auswertung::Ergebnistext(1, kontext.RR[0].FWert(inf)));
}

}  // namespace
