#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "EvaluationWindow.h"
#include "Rundungsfaelle.h"
#include "Wertefaelle.h"

namespace {

using ErgebnisrundungTest = EvaluationWindow;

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
    std::string alle;
    for (const std::string& d : Abweichungen(r, Anzeige())) alle += "\n  " + d;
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

// The first rows of the value ties, typed into the real fields: f and f' on a rounding boundary at
// irrational points of inflection and at rational ones that their Doubles lie beside.
TEST_F(ErgebnisrundungTest, TheValueTableShowsValuesOnABoundaryRoundedOnce) {
  const std::vector<Wertefall> rows = Wertefaelle(VARELTO_VALUE_TIES);
  ASSERT_GE(rows.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const Wertefall& w = rows[i];
    WaehleStellen(w.stellen);
    Analysiere(w.zaehler, w.nenner);
    EXPECT_EQ(Wertezeilen(), w.zeilen) << w.name << ": " << w.zaehler << " / " << w.nenner;
  }
  WaehleStellen(0);
  Analysiere("-x^4+30x^2-123.5", "1");
  window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
  const QString path = QStringLiteral(VARELTO_SCREENSHOT_DIR "/value-ties.png");
  EXPECT_TRUE(window().grab().save(path));
}

}  // namespace
