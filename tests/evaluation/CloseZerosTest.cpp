#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "EvaluationWindow.h"
#include "Rundungsfaelle.h"

namespace {

using CloseZerosTest = EvaluationWindow;

const std::string kPoleBeside30_7 = "(x-30.7)(x-30.7" + std::string(78, '0') + "1)";
const std::string kDoublePoleBesideAQuarter = "(x-0.25" + std::string(198, '0') + "1)^2";

// Zeros and poles closer to one another than to the next Double, where one of them is a Double
// itself, such as -1/4 beside -0.24999999999999999: every shown number is that of its own point,
// rounded once, and never its neighbour's.
TEST_F(CloseZerosTest, PointsBesideADoubleZeroAreShownAsThemselves) {
  const struct {
    const char* why;
    const char* zaehler;
    const char* nenner;
    const char* rundung;
    const char* nullstellen;
    const char* luecken;
    const char* zaehlerForm;
    const char* nennerForm;
    std::array<std::vector<std::string>, 4> tabelle;
  } cases[] = {
      {"a zero 1e-17 above the zero -1/4 of another linear factor",
       "(4x+1)(x+0.24999999999999999)",
       "1",
       "    1 Dezimale",
       "-0.2",
       "",
       " ( x + 0.3) * ( x + 0.2) * 4",
       "1  ",
       {{{"-0.2"}, {"0"}, {"0"}, {"8"}}}},
      {"a zero 1e-18 above the zero -1/8 of another linear factor",
       "(8x+1)(x+0.124999999999999999)",
       "1",
       "    2 Dezimalen",
       "-0.12",
       "",
       " ( x + 0.13) * ( x + 0.12) * 8",
       "1  ",
       {{{"-0.12"}, {"0"}, {"0"}, {"16"}}}},
      {"critical points 5e-18 and 1e-17 above the one at -1/4",
       "0.75+(x+0.25)^3-0.000000000000000015(x+0.25)^2",
       "1",
       "    1 Dezimale",
       "-1.2",
       "",
       "(0.7  - 0.4x  + x^2  ) * ( x + 1.2)",
       "1  ",
       {{{"-1.2", "-0.2"}, {"0", "0.7"}, {"2.5", "0"}, {"-5.5", "0"}}}},
      {"the same poles, with a critical point 5e-18 beside the pole at -1/4",
       "1",
       "(4x+1)(x+0.24999999999999999)",
       "    1 Dezimale",
       "Die Funktion mit konstantem Zähler 1 hat keine Nullstellen",
       "-0.2",
       "1  ",
       " ( x + 0.3) * ( x + 0.2) * 4",
       {{{"-0.2"},
         {"-10000000000000000000000000000000000"},
         {"0"},
         {"-800000000000000000000000000000000000000000000000000000000000000000000"}}}},
      {"and with zeros of f', f'' beside them",
       "x",
       "(4x+1)(x+0.24999999999999999)",
       "    1 Dezimale",
       "0",
       "-0.2",
       " x",
       " ( x + 0.3) * ( x + 0.2) * 4",
       {{{"-0.2", "0", "0.2", "0.5"},
         {"2499999999999999949999999999999999.7", "0", "0.3", "0.2"},
         {"0", "4", "0", "-0.1"},
         {"199999999999999996000000000000000000000000000000000000000000000000002", "-64", "-2",
          "0"}}}},
      {"poles 1e-80 apart, whose f'' at the point between them lies beyond the Doubles, although "
       "at its Double it does not",
       "1",
       kPoleBeside30_7.c_str(),
       "    1 Dezimale",
       "Die Funktion mit konstantem Zähler 1 hat keine Nullstellen",
       "30.7",
       "1  ",
       " ( x-30.7) * ( x-30.7)",
       {{{"30.7"}, {"-4" + std::string(160, '0')}, {"0"}, {""}}}},
      {"a double pole 1e-200 above 1/4, beyond which f lies at 1/4, the Double of the critical "
       "point 1.5e-17 above it, where it does not",
       "(x-0.250000000000000005)",
       kDoublePoleBesideAQuarter.c_str(),
       "    1 Dezimale",
       "0.3",
       "0.3",
       " ( x-0.3)",
       " ( x-0.3)^2",
       {{{"0.3"}, {"44444444444444444.4"}, {"-1481481481481481481481481481481481.5"}, {"0"}}}},
  };
  for (const auto& c : cases) {
    WaehleRundung(c.rundung);
    Analysiere(c.zaehler, c.nenner);
    EXPECT_EQ(Text("AusgF2"), c.nullstellen) << c.why;
    EXPECT_EQ(Text("AusgF2N"), c.luecken) << c.why;
    EXPECT_EQ(Text("AusgF1"), c.zaehlerForm) << c.why;
    EXPECT_EQ(Text("AusgF1N"), c.nennerForm) << c.why;
    EXPECT_EQ(Wertezeilen(), c.tabelle) << c.why;
  }
  WaehleRundung("    1 Dezimale");
  Analysiere("(4x+1)(x+0.24999999999999999)", "1");
  window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
  const QString path = QStringLiteral(VARELTO_SCREENSHOT_DIR "/close-zeros.png");
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
  EXPECT_TRUE(window().grab().save(path));
}

// Generated functions with zeros, poles or critical points closer to one another than a Double's
// spacing, beside points on a Double and beside points that no Double holds, typed into the real
// fields: every shown number is that of its own exact point, rounded once. See
// data/make_close_zeros.py for the families and what each is there to catch.
TEST_F(CloseZerosTest, GeneratedCloseZerosShowTheNumbersOfTheirOwnPoints) {
  const std::vector<Rundungsfall> rows = Rundungsfaelle(VARELTO_CLOSE_ZEROS);
  ASSERT_GE(rows.size(), 780u);
  int falsch = 0;
  for (const Rundungsfall& r : rows) {
    WaehleStellen(r.stellen);
    Analysiere(r.zaehler, r.nenner);
    const std::vector<std::string> d = Abweichungen(r, Anzeige());
    falsch += !d.empty();
    std::string alle;
    for (const std::string& a : d) alle += "\n  " + a;
    EXPECT_TRUE(d.empty()) << r.name << ": " << r.zaehler << " / " << r.nenner << " at "
                           << r.stellen << alle;
  }
  EXPECT_EQ(falsch, 0) << "of " << rows.size();
}

}  // namespace
