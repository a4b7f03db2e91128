#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "EvaluationWindow.h"
#include "Rundungsfaelle.h"
#include "evaluation/Wertetabelle.h"

namespace {

class ErgebnisrundungTest : public EvaluationWindow {
 protected:
  void WaehleStellen(int d) {
    WaehleRundung(d == 0 ? "   ganze Zahlen"
                  : d == 1 ? "    1 Dezimale"
                           : "    " + std::to_string(d) + " Dezimalen");
  }

  // The x row, paged through with the right arrow.
  std::vector<std::string> XZeile() {
    std::vector<std::string> x;
    for (int c = 1; c <= Auswertung::kSichtbareSpalten; ++c) {
      const std::string t = Text(("x" + std::to_string(c) + "F").c_str());
      if (t.empty()) break;
      x.push_back(t);
    }
    while (Aktiv("RPfeilB")) {
      Druecke("RPfeilB");
      x.push_back(Text(("x" + std::to_string(Auswertung::kSichtbareSpalten) + "F").c_str()));
    }
    return x;
  }
};

// The first rows of the generated ties, typed into the real fields: the reproductions and
// the Doubles that lie on the wrong side of their tie.
TEST_F(ErgebnisrundungTest, TheFirstTieRowsShowTheirNumbersRoundedOnce) {
  const std::vector<Rundungsfall> rows = Rundungsfaelle(VARELTO_ROUNDING_TIES);
  ASSERT_GE(rows.size(), 30u);
  for (std::size_t i = 0; i < 30; ++i) {
    const Rundungsfall& r = rows[i];
    if (r.stellen > 6) continue;
    WaehleStellen(r.stellen);
    Analysiere(r.zaehler, r.nenner);
    Rundungsanzeige a{Text("AusgF2"), Text("AusgF2N"), Text("AusgF1"), Text("AusgF1N"),
                      std::nullopt,   XZeile(),        window().RRR.Zl.grad() == 0};
    if (Sichtbar("AsyAusgF")) a.asymptote = Text("AsyAusgF");
    std::string alle;
    for (const std::string& d : Abweichungen(r, a)) alle += "\n  " + d;
    EXPECT_TRUE(alle.empty()) << r.name << ": " << r.zaehler << " / " << r.nenner << alle;
  }
  // The extra x column at the decimal its field shows.
  WaehleStellen(3);
  Analysiere("x^2", "1");
  window().xXF().SetText("-0.35");
  Druecke("PushButton1");
  EXPECT_EQ(Text("y1XF"), "0.123");
  WaehleStellen(0);
  Analysiere("x^2-6.25", "1");
  window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
  const QString path = QStringLiteral(VARELTO_SCREENSHOT_DIR "/rounding-ties.png");
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
  EXPECT_TRUE(window().grab().save(path));
}

}  // namespace
