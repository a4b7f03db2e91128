/*
 * Feeds terms, register results, shifts and h-field entries whose numbers lie outside the double
 * range. Each must be refused with one exact message, leaving f, g, h, the input fields and the
 * list untouched. Values inside the range must still be analysed, and points closer together than
 * one double spacing must still be shown apart. The CurveDiscussionWindow fixture types into
 * fields, presses buttons by name and collects message boxes in services.msgBoxTexts. Each check
 * first analyses a known f, so a refusal can be seen as that f staying.
 */
#include <QColor>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "CurveDiscussionWindow.h"

namespace {

// Builds long decimal literals; for example "0." + Nullen(2) + "1" is 0.001.
std::string Nullen(std::size_t n) {
  return std::string(n, '0');
}

// Every expectation compares the whole message text, so a change to the program's wording must be
// copied here. The plain forms are for a typed term, and the "Ergebnis" forms for register results
// and shifts.
const std::string kZuGross =
    "Der Term hat einen Koeffizienten, dessen Betrag größer als etwa 1.8·10^308 ist; so große "
    "Zahlen stellt das Programm nicht dar.";
const std::string kZuKlein =
    "Der Term hat einen Koeffizienten ungleich 0, dessen Betrag kleiner als etwa 2.2·10^-308 ist; "
    "so kleine Zahlen stellt das Programm nicht genau genug dar.";
const std::string kHoechsterZuKlein =
    "Der Term hat einen höchsten Koeffizienten ungleich 0, dessen Betrag kleiner als 0.000000001 "
    "ist; das Programm hielte ihn für 0 und rechnete mit einer anderen Funktion.";
const std::string kNullstelleZuGross =
    "Der Term hat eine Nullstelle, deren Betrag größer als etwa 1.8·10^308 ist; so große Zahlen "
    "stellt das Programm nicht dar.";
const std::string kNullstelleZuKlein =
    "Der Term hat eine Nullstelle ungleich 0, deren Betrag kleiner als etwa 2.2·10^-308 ist; so "
    "kleine Zahlen stellt das Programm nicht genau genug dar.";
const std::string kZahlZuGross =
    "Der Term enthält eine Zahl, deren Betrag größer als etwa 1.8·10^308 ist; so große Zahlen "
    "stellt das Programm nicht dar.";
const std::string kErgebnisZuKlein =
    "Das Ergebnis hätte einen Koeffizienten ungleich 0, dessen Betrag kleiner als etwa "
    "2.2·10^-308 ist; die Funktion bleibt unverändert.";
const std::string kErgebnisHoechsterZuKlein =
    "Das Ergebnis hätte einen höchsten Koeffizienten ungleich 0, dessen Betrag kleiner als "
    "0.000000001 ist; die Funktion bleibt unverändert.";
const std::string kErgebnisNullstelleZuGross =
    "Das Ergebnis hätte eine Nullstelle, deren Betrag größer als etwa 1.8·10^308 ist; die "
    "Funktion bleibt unverändert.";
const std::string kAsymptoteZuGross =
    "Die Asymptote hätte einen Koeffizienten, dessen Betrag größer als etwa 1.8·10^308 ist; die "
    "Funktion bleibt unverändert.";
// Text from the h field is refused with this single message, whatever the number inside it that
// fails.
const std::string kHNichtLesbar =
    "Der Term im h-Feld ist nicht lesbar; g und h bleiben unverändert.";

// 10^-401, whose Double is 0.
const std::string kWinzig = "0." + Nullen(400) + "1";

// Values the Doubles cannot carry are never analysed as another function, nor left in a red field
// without a word: a typed term, a register result or a shift that holds one is refused with a
// message that says why, and f, g, h, the fields and the list stay as they were.
class BeyondTheDoubles : public CurveDiscussionWindow {
 protected:
  void SetUp() override {
    CurveDiscussionWindow::SetUp();
    // Every test runs at the fixture's rounding, which the expected decimal strings depend on.
    WaehleRundung(kRundung);
  }
  void Verschiebe(const std::string& x, const std::string& y) {
    window().xVF().SetText(x);
    window().yVF().SetText(y);
    Druecke("VerschiebeB");
  }
  // g as typed: analysed as f, then swapped into g.
  void SetzeG(const std::string& zaehler, const std::string& nenner) {
    // g can only be set by analysing a term as f and then pressing gfB.
    Analysiere(zaehler, nenner);
    Druecke("gfB");
  }
  // A snapshot of f, g, the AnzeigeF field, both input fields and every RListe entry. Equality
  // before and after a refused step shows that nothing moved.
  std::vector<std::string> Zustand() {
    std::vector<std::string> z = {window().RRR.Term2string(), window().Pg.Term2string(),
                                  Text("AnzeigeF"), Text("EingF"), Text("EingF2")};
    z.insert(z.end(), window().RListe.begin(), window().RListe.end());
    return z;
  }
};

TEST_F(BeyondTheDoubles, ATypedTermIsRefusedWithWhatItHolds) {
  struct Case {
    const char* why;
    std::string zaehler, nenner;
    std::string botschaft;
    bool imNenner;
  };
  // Worked cases: 0.000000001x - 10^308 has its zero at 10^308 / 10^-9 = 10^317. 10^200 x -
  // 10^-200 has its zero at 10^-400. (10^200 x)^2 leaves the range only as 10^400 x^2. 10^309x -
  // 10^309x + x reduces to x, yet still holds a number that is too large.
  const Case cases[] = {
      {"a coefficient of 309 digits", "x-" + std::string(309, '2'), "1", kZuGross, false},
      {"a coefficient whose Double is 0", kWinzig + "x-1", "1", kZuKlein, false},
      {"a leading coefficient the zero test takes for 0", "0.0000000001x^2+x", "1",
       kHoechsterZuKlein, false},
      {"the same in the denominator", "1", "0.0000000001x+1", kHoechsterZuKlein, true},
      {"a constant numerator the zero test takes for 0", "0.0000000001", "1", kHoechsterZuKlein,
       false},
      {"a constant denominator the zero test takes for 0", "1", "0.0000000001", kHoechsterZuKlein,
       true},
      {"a zero beyond the largest Double", "0.000000001x-1" + Nullen(308), "1", kNullstelleZuGross,
       false},
      {"a pole beyond it", "1", "0.000000001x+1" + Nullen(308), kNullstelleZuGross, true},
      {"a zero below the smallest normal Double", "1" + Nullen(200) + "x-0." + Nullen(199) + "1",
       "1", kNullstelleZuKlein, false},
      {"a coefficient beyond the range only multiplied out", "(1" + Nullen(200) + "x)^2", "1",
       kZuGross, false},
      {"a number beyond the range that cancels", "1" + Nullen(309) + "x-1" + Nullen(309) + "x+x",
       "1", kZahlZuGross, false},
  };
  for (const auto& c : cases) {
    Analysiere("x^2", "1");
    const std::string f = window().RRR.Term2string();
    services.msgBoxTexts.clear();
    services.ExpectMsgBox();
    // The inputs stay exactly as typed, not rewritten, and the colour marks the numerator or
    // denominator field, whichever imNenner names.
    Analysiere(c.zaehler, c.nenner);
    EXPECT_EQ(services.msgBoxTexts, std::vector<std::string>{c.botschaft}) << c.why;
    EXPECT_EQ(window().RRR.Term2string(), f) << c.why << ": f stays as it was";
    EXPECT_EQ(Text("EingF"), c.zaehler) << c.why;
    EXPECT_EQ(Text("EingF2"), c.nenner) << c.why;
    TextField& abgelehnt = c.imNenner ? window().EingF2() : window().EingF();
    EXPECT_EQ(abgelehnt.TextColor(), QColor(224, 80, 0)) << c.why;
  }
}

// x^3 / (x + 10^307) has the asymptote x^2 - 10^307 x + 10^614, which would show as "inf".
TEST_F(BeyondTheDoubles, AFunctionWhoseAsymptoteLiesBeyondTheRangeIsRefused) {
  Analysiere("x^2", "1");
  const std::string f = window().RRR.Term2string();
  services.msgBoxTexts.clear();
  services.ExpectMsgBox();
  // Dividing x^3 by x + 10^307 gives the asymptote x^2 - 10^307 x + 10^614, whose last coefficient
  // overflows, so the function is refused and no asymptote field appears.
  Analysiere("x^3", "x+1" + Nullen(307));
  EXPECT_EQ(services.msgBoxTexts, std::vector<std::string>{kAsymptoteZuGross});
  EXPECT_EQ(window().RRR.Term2string(), f);
  EXPECT_FALSE(Sichtbar("AsyAusgF"));
}

TEST_F(BeyondTheDoubles, ValuesWithinTheRangeAreAnalysedExactly) {
  struct Case {
    const char* why;
    std::string zaehler;
    std::string zaehlerDanach, form, nullstellen;
  };
  // Only the leading coefficient meets the 10^-9 zero test. The first case is (x - 0.001)^4, with
  // smaller lower coefficients that are accepted. The second sits exactly at 10^-9, with its zero
  // at -10^9. The third has its zero at -5·10^-308, shown as 0.
  const Case cases[] = {
      {"coefficients below the zero test under the leading one",
       "x^4-0.004x^3+0.000006x^2-0.000000004x+0.000000000001",
       "0.000000000001  - 0.000000004x  + 0.000006x^2  - 0.004x^3  + x^4  ", " ( x-0.001)^4",
       "0.001"},
      {"a leading coefficient at the zero test", "0.000000001x^2+x", "x  + 0.000000001x^2  ",
       " ( x + 1000000000) * x * 0.000000001", "-1000000000  ,  0"},
      {"a coefficient near the smallest normal Double", "x+0." + Nullen(307) + "5",
       "0." + Nullen(307) + "5  + x  ", " x", "0"},
  };
  for (const auto& c : cases) {
    services.msgBoxTexts.clear();
    Analysiere(c.zaehler, "1");
    EXPECT_TRUE(services.msgBoxTexts.empty()) << c.why;
    // An accepted term is written back into EingF in ascending powers, as the expected text shows.
    EXPECT_EQ(Text("EingF"), c.zaehlerDanach) << c.why;
    EXPECT_EQ(Text("AusgF1"), c.form) << c.why;
    EXPECT_EQ(Text("AusgF2"), c.nullstellen) << c.why;
  }
}

// Written with whole-number coefficients, the square-free factors of these terms leave the Double
// range, as a number of more than 308 digits almost always does; their zeros and gaps are shown
// all the same, and the factor forms' linear factors are the listed zeros.
TEST_F(BeyondTheDoubles, FactorsWhoseWholeNumberCoefficientsLeaveTheRangeKeepTheirZeros) {
  // Exact values: 309 threes after the point is about 1/3, and 309 ones is about 1/9. For f = (x -
  // 1/3)/(x + 1/9), f'(1/3) = (4/9)/(4/9)^2 = 2.25 and f''(1/3) = -2/(4/9)^2 = -10.125.
  const Kurvendiskussion cases[] = {
      {.name = "309 threes over 309 ones",
       .zaehler = "x-0." + std::string(309, '3'),
       .nenner = "x+0." + std::string(309, '1'),
       .nullstellen = {1.0 / 3},
       .luecken = {-1.0 / 9},
       .kritisch = {1.0 / 3},
       .zaehlerFaktoren = {{1.0 / 3, 1}},
       .nennerFaktoren = {{-1.0 / 9, 1}},
       .fWerte = {0},
       .f1Werte = {2.25},
       .f2Werte = {-10.125}},
      {.name = "400 threes beside 2",
       .zaehler = "(x-2)(x-0." + std::string(400, '3') + ")",
       .nenner = "1",
       .nullstellen = {1.0 / 3, 2},
       .kritisch = {1.0 / 3, 7.0 / 6, 2},
       .zaehlerFaktoren = {{1.0 / 3, 1}, {2, 1}},
       .fWerte = {0, -25.0 / 36, 0},
       .f1Werte = {-5.0 / 3, 0, 5.0 / 3},
       .f2Werte = {2, 2, 2}},
  };
  for (const Kurvendiskussion& c : cases) {
    services.msgBoxTexts.clear();
    // An empty list from Abweichungen is expected, meaning no field differs from the case.
    EXPECT_EQ(Abweichungen(c), std::vector<std::string>{}) << c.name;
    EXPECT_TRUE(services.msgBoxTexts.empty()) << c.name;
  }
}

// Zeros closer than one Double spacing are each shown as themselves, as are the critical points
// between them and every value there: f = (x^2 - a)(x^2 - b) with b - a = 10^24 has its zeros
// -√b, -√a and the critical point -√((a + b) / 2) all at one Double.
TEST_F(BeyondTheDoubles, PointsBetweenTheSameTwoDoublesAreShownApart) {
  // Here a = 2·10^40 and b = a + 10^24. Near 1.4·10^20 doubles lie 16384 apart, but √b - √a ≈
  // 10^24 / (2√a) ≈ 3535.5, as the listed zeros show.
  Analysiere(
      "(x^2-20000000000000000000000000000000000000000)"
      "(x^2-20000000000000001000000000000000000000000)",
      "1");
  EXPECT_TRUE(services.msgBoxTexts.empty());
  EXPECT_EQ(Text("AusgF2"),
            "-141421356237309508415.702778  ,  -141421356237309504880.168872  ,  "
            "141421356237309504880.168872  ,  141421356237309508415.702778");
  // Rows 1 to 3 hold f, f' and f''. At the critical point f = -(10^24 / 2)^2 = -2.5·10^47 and f''
  // = 12x^2 - 2(a + b) = 4(a + b).
  const std::vector<std::vector<std::string>> spalten = {
      {"-141421356237309508415.702778", "0",
       "-282842712474619016831405556707414771334030347.805442",
       "160000000000000010000000000000000000000000"},
      {"-141421356237309506647.935825", "-250000000000000000000000000000000000000000000000", "0",
       "160000000000000004000000000000000000000000"},
      {"-141421356237309504880.168872", "0", "282842712474619009760337744841939615713934375.07539",
       "159999999999999998000000000000000000000000"},
  };
  for (std::size_t s = 0; s < spalten.size(); ++s) {
    const std::string c = std::to_string(s + 1);
    // Field names are built as "x" + column + "F" and "y" + row + column + "F", for example y21F.
    EXPECT_EQ(Text(("x" + c + "F").c_str()), spalten[s][0]) << "column " << c;
    for (int r = 1; r <= 3; ++r)
      EXPECT_EQ(Text(("y" + std::to_string(r) + c + "F").c_str()), spalten[s][r])
          << "column " << c << ", row " << r;
  }
}

// Zeros exactly 10^-5 apart are one point of the zero list, as closer ones are, however their
// Doubles round; gaps alike.
TEST_F(BeyondTheDoubles, ZerosExactlyTheMergeDistanceApartAreMergedOnTheirExactValues) {
  // Neighbours exactly 10^-5 apart chain into one point, shown as the largest of the chain; 3
  // stays separate.
  Analysiere("(x-1)(x-1.00001)(x-1.00002)(x-1.00003)(x-1.00004)(x-1.00005)(x-3)",
             "(x-2)(x-2.00001)(x-2.00002)(x-2.00003)");
  EXPECT_EQ(Text("AusgF2"), "1.00005  ,  3");
  EXPECT_EQ(Text("AusgF2N"), "2.00003");
}

TEST_F(BeyondTheDoubles, AShiftOrRegisterResultBeyondTheRangeIsRefused) {
  const auto nichts = [] {};
  struct Case {
    const char* why;
    std::function<void()> vorher, schritt;
    std::string botschaft;
  };
  // Worked case: (x + 10^-201)(x - 10^-201) = x^2 - 10^-402, a constant below the range. 0.00001x
  // · 0.00001x has the leading coefficient 10^-10.
  const Case cases[] = {
      {"a shift by 10^-401 in x", nichts, [&] { Verschiebe(kWinzig, "0"); }, kErgebnisZuKlein},
      {"a shift by 10^-401 in y", nichts, [&] { Verschiebe("0", kWinzig); }, kErgebnisZuKlein},
      {"a product whose constant is below the range",
       [&] {
         SetzeG("x+0." + Nullen(200) + "1", "1");
         Analysiere("x-0." + Nullen(200) + "1", "1");
       },
       [&] { Druecke("gmalfB"); }, kErgebnisZuKlein},
      {"a product whose leading coefficient the zero test takes for 0",
       [&] {
         SetzeG("0.00001x", "1");
         Analysiere("0.00001x", "1");
       },
       [&] { Druecke("gmalfB"); }, kErgebnisHoechsterZuKlein},
      {"a difference with a zero beyond the largest Double",
       [&] {
         SetzeG("0.000000001x", "1");
         // Pressing gmalfB1 with g = 10^-9 x and f = 10^308 gives a result whose zero lies at
         // 10^317.
         Analysiere("1" + Nullen(308), "1");
       },
       [&] { Druecke("gmalfB1"); }, kErgebnisNullstelleZuGross},
      {"a product whose asymptote lies beyond the range",
       [&] {
         SetzeG("x^2", "1");
         Analysiere("x", "x+1" + Nullen(307));
       },
       [&] { Druecke("gmalfB"); }, kAsymptoteZuGross},
      {"a reciprocal whose asymptote lies beyond the range",
       [&] { Analysiere("x+1" + Nullen(307), "x^3"); }, [&] { Druecke("gmalfB11"); },
       kAsymptoteZuGross},
      {"a derivative whose squared denominator the zero test takes for 0",
       [&] { Analysiere("1", "0.00001x+1"); }, [&] { Druecke("g_AnzB1"); },
       kErgebnisHoechsterZuKlein},
      {"g <-> h with a leading coefficient the zero test takes for 0",
       [&] { window().AnzeigeF().SetText("0.0000000001x^2+x / 1"); }, [&] { Druecke("g_AnzB"); },
       kHNichtLesbar},
      {"g <-> h with a pole beyond the largest Double",
       [&] { window().AnzeigeF().SetText("1 / (0.000000001x-1" + Nullen(308) + ")"); },
       [&] { Druecke("g_AnzB"); }, kHNichtLesbar},
      {"g <-> h with an asymptote beyond the range",
       [&] { window().AnzeigeF().SetText("x^3 / (x+1" + Nullen(307) + ")"); },
       [&] { Druecke("g_AnzB"); }, kHNichtLesbar},
  };
  // Each case starts from f = x^2, so the snapshot is taken after the case's own setup and only
  // the refused step is judged.
  for (const auto& c : cases) {
    Analysiere("x^2", "1");
    c.vorher();
    const std::vector<std::string> vorher = Zustand();
    services.msgBoxTexts.clear();
    services.ExpectMsgBox();
    c.schritt();
    EXPECT_EQ(services.msgBoxTexts, std::vector<std::string>{c.botschaft}) << c.why;
    EXPECT_EQ(Zustand(), vorher) << c.why << ": f, g, h, the fields and the list stay";
  }
}

}  // namespace
