/*
 * Checks how the evaluation window shows the value table. The tests cover paging with the two
 * arrow buttons through at most 50 critical-point columns, nine at a time. They also cover
 * blanking columns left over from a run with more points, the extra x column recomputed by
 * PushButton1, and a run resetting value fields the user edited. Each test drives the window and
 * compares field texts with the window's links, rechts, KPAnzahl and WertTab state. The last
 * fixture installs services that snapshot all 36 value fields whenever a message box appears, to
 * see the table while a run is still going.
 */
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EvaluationWindow.h"
#include "ScriptedServices.h"

namespace {

using WertetabelleAnzeigeTest = EvaluationWindow;

// The nine x fields on screen, left to right; paging is observed through them.
const char* const kXZeile[] = {"x1F", "x2F", "x3F", "x4F", "x5F", "x6F", "x7F", "x8F", "x9F"};

TEST_F(WertetabelleAnzeigeTest, PagingThroughTwelvePoints) {
  Analysiere("(x+1)x(x-1)(x-2)(x-4)", "1");
  ASSERT_EQ(window().KPAnzahl, 12);
  std::vector<std::string> alle;
  // Points 10 to 12 are not on screen yet, so their entries hold a placeholder that the paging
  // loop below overwrites.
  for (int s = 1; s <= 12; ++s) alle.push_back(Text(s <= 9 ? kXZeile[s - 1] : "x9F"));
  EXPECT_FALSE(Aktiv("LPfeilB"));
  EXPECT_TRUE(Aktiv("RPfeilB"));

  // Each right step moves the view by one column, so after step s the rightmost field x9F shows
  // point 9 + s, stored at alle[8 + s].
  for (int schritt = 1; schritt <= 3; ++schritt) {
    Druecke("RPfeilB");
    alle[8 + schritt] = Text("x9F");
  }
  EXPECT_EQ(window().links, 4);
  EXPECT_EQ(window().rechts, 12);
  EXPECT_TRUE(Aktiv("LPfeilB"));
  EXPECT_FALSE(Aktiv("RPfeilB"));
  // With the view at columns 4 to 12, field c shows point c + 4, which is alle[c + 3].
  for (int c = 0; c < 9; ++c) EXPECT_EQ(Text(kXZeile[c]), alle[c + 3]) << kXZeile[c];
  Druecke("RPfeilB");
  EXPECT_EQ(window().rechts, 12) << "no column beyond the last";

  for (int schritt = 1; schritt <= 3; ++schritt) Druecke("LPfeilB");
  EXPECT_EQ(window().links, 1);
  EXPECT_FALSE(Aktiv("LPfeilB"));
  EXPECT_TRUE(Aktiv("RPfeilB"));
  for (int c = 0; c < 9; ++c) EXPECT_EQ(Text(kXZeile[c]), alle[c]) << kXZeile[c];
  // Row 0 of WertTab holds the x of each point, indexed from 1.
  for (int s = 1; s < 12; ++s)
    EXPECT_LT(window().WertTab[0][s], window().WertTab[0][s + 1]) << "ascending, column " << s;
}

// After a 12-point run, x^2-1 has only 3 points; the fields left over must be blank, and with
// everything on screen neither arrow is enabled.
TEST_F(WertetabelleAnzeigeTest, FewerPointsAfterMoreLeaveTheRestBlank) {
  Analysiere("(x+1)x(x-1)(x-2)(x-4)", "1");
  Analysiere("x^2-1", "1");
  ASSERT_EQ(window().KPAnzahl, 3);
  EXPECT_EQ(Text("x3F"), "1");
  EXPECT_EQ(Text("x4F"), "");
  EXPECT_EQ(Text("y39F"), "");
  EXPECT_FALSE(Aktiv("LPfeilB") || Aktiv("RPfeilB"));
}

// The test asserts that this product of ten factors has more than 50 critical points; the table
// still takes only 50.
TEST_F(WertetabelleAnzeigeTest, NeverMoreThanFiftyColumns) {
  Analysiere("(x^2-1)(x^2-4)(x^2-9)(x^2-16)(x^2-25)(x^2-36)(x^2-49)(x^2-64)(x^2-81)(x^2-100)", "1");
  ASSERT_GT(window().KPMenge.count(), 50);
  EXPECT_EQ(window().KPAnzahl, 50);
  EXPECT_EQ(window().WertTab[0][50], window().KPMenge[50]);
  // Sixty presses stop at the last column: rechts 50 and links 50 - 9 + 1 = 42.
  for (int schritt = 0; schritt < 60; ++schritt) Druecke("RPfeilB");
  EXPECT_EQ(window().rechts, 50);
  EXPECT_EQ(window().links, 42);
}

TEST_F(WertetabelleAnzeigeTest, ExtraXColumn) {
  Analysiere("x^2", "1");
  // The text is set without pressing the button, so nothing is recomputed yet.
  window().xXF().SetText("2,5");
  EXPECT_EQ(Text("y1XF"), "");
  Druecke("PushButton1");
  // For x^2 at x = 2: f is 4, f' = 2x is 4, f'' is 2.
  EXPECT_EQ(Text("xXF"), "2") << "the comma ends the number";
  EXPECT_EQ(Text("y1XF"), "4");
  EXPECT_EQ(Text("y2XF"), "4");
  EXPECT_EQ(Text("y3XF"), "2");

  // Leading blanks are skipped, and editing the x field blanks the three y fields before any
  // press.
  window().xXF().SetText("  1.5");
  EXPECT_EQ(Text("y1XF"), "") << "typing blanks the values at once";
  EXPECT_EQ(Text("y2XF"), "");
  EXPECT_EQ(Text("y3XF"), "");
  Druecke("PushButton1");
  EXPECT_EQ(Text("xXF"), "1.5");
  EXPECT_EQ(Text("y1XF"), "2.3") << "2.25 at one decimal";

  // Text that is no number reads as 0, and f(0) = 0.
  window().xXF().SetText("abc");
  Druecke("PushButton1");
  EXPECT_EQ(Text("xXF"), "0");
  EXPECT_EQ(Text("y1XF"), "0");

  window().xXF().SetText("");
  Analysiere("x^3", "1");
  EXPECT_EQ(Text("xXF"), "");
  EXPECT_EQ(Text("y1XF"), "") << "an empty x leaves the column untouched";
}

// Whatever the user did to a value field, the next run leaves it as an untouched run does: its
// text, its beginning shown, nothing selected, nothing to undo. Fields beyond the points are
// empty before and after the run, so only the run's write undoes what was typed there.
TEST_F(WertetabelleAnzeigeTest, TheNextRunOverwritesWhatTheUserDidToAValueField) {
  // Selecting all first makes the typed text replace the field, leaving an undo step behind.
  const auto tippe = [](const char* text) {
    return [text](QLineEdit& f) {
      f.selectAll();
      QTest::keyClicks(&f, QString::fromUtf8(text));
    };
  };
  struct Row {
    const char* why;
    const char* field;
    std::function<void(QLineEdit&)> tue;
    // When set, the field gets focus first, so the run writes into a field the user is still in.
    bool fokus = false;
  };
  const Row rows[] = {
      {"typed into a field beyond the points", "x4F", tippe("7")},
      {"typed into a field beyond the points, then undone", "y24F",
       [&](QLineEdit& f) {
         tippe("7")(f);
         f.undo();
       }},
      {"typed over a value", "y11F", tippe("5")},
      {"typed the shown value again", "x1F", tippe("-1")},
      {"typed the shown value again, still typing", "x3F", tippe("1"), true},
      {"selected part of a value", "y21F", [](QLineEdit& f) { f.setSelection(0, 1); }},
      {"moved the cursor to the end", "y31F", [](QLineEdit& f) { f.end(false); }},
  };
  // A Qt widget can take focus only when it is shown, and the fokus row needs that.
  ShowActive();
  Analysiere("x^2-1", "1");
  ASSERT_EQ(window().KPAnzahl, 3);
  // Texts after an untouched run; the rerun after each action must reproduce them.
  std::map<std::string, std::string> unberuehrt;
  for (const Row& r : rows) unberuehrt[r.field] = Text(r.field);
  // x^2-1 has the points -1, 0 and 1, so x4F lies beyond them.
  ASSERT_EQ(unberuehrt["x1F"], "-1");
  ASSERT_EQ(unberuehrt["x3F"], "1");
  ASSERT_EQ(unberuehrt["x4F"], "");

  for (const Row& r : rows) {
    SCOPED_TRACE(r.why);
    auto& feld = control<QLineEdit>(r.field);
    if (r.fokus) {
      feld.setFocus();
      ASSERT_TRUE(QTest::qWaitFor([&] { return feld.hasFocus(); }));
    }
    r.tue(feld);
    // Each action must leave some trace, otherwise the row would pass without testing anything.
    ASSERT_TRUE(feld.isUndoAvailable() || feld.isRedoAvailable() || feld.hasSelectedText() ||
                feld.cursorPosition() > 0)
        << "the user left a trace";
    Druecke("PushButton1");
    EXPECT_EQ(Text(r.field), unberuehrt[r.field]);
    EXPECT_EQ(feld.cursorPosition(), 0);
    EXPECT_FALSE(feld.hasSelectedText());
    EXPECT_FALSE(feld.isUndoAvailable());
    EXPECT_FALSE(feld.isRedoAvailable());
    EXPECT_FALSE(feld.isModified());
    // Moves focus away so that the next row does not start inside this field.
    control<QWidget>("EingF").setFocus();
  }
}

// Services that note the 36 value fields whenever a message appears.
class TabelleBeiMeldung : public ScriptedServices {
 public:
  std::function<std::string()> tabelle;
  std::vector<std::string> gesehen;

  // Takes the snapshot before the base class records the message.
  void MsgBox(const std::string& text) override {
    gesehen.push_back(tabelle());
    ScriptedServices::MsgBox(text);
  }
};

class MeldungImLauf : public EvaluationWindow {
 protected:
  void SetUp() override {
    window_ = std::make_unique<HauptF>(spion);
    Open();
    // Set once the window is open, because Tabelle reads that window's fields.
    spion.tabelle = [this] { return Tabelle(); };
  }
  void TearDown() override {
    EvaluationWindow::TearDown();
    spion.VerifyAllAsked();
  }

  // Rows x, y1, y2, y3, columns 1 to 9, each text followed by "|"; an all-blank table is 36 bars.
  std::string Tabelle() {
    std::string t;
    for (const char* zeile : {"x", "y1", "y2", "y3"})
      for (int c = 1; c <= 9; ++c) t += Text((zeile + std::to_string(c) + "F").c_str()) + "|";
    return t;
  }

  TabelleBeiMeldung spion;
};

// The run blanks the table before it analyses; a message on the way shows it blank, even when
// the run then fills in the very values it blanked.
TEST_F(MeldungImLauf, AMessageInARunShowsTheTableBlank) {
  const std::string leer(36, '|');
  // The first run of x^21-x is expected to show one message too, and the rerun another.
  spion.ExpectMsgBox();
  Analysiere("x^21-x", "1");
  const std::string gefuellt = Tabelle();
  ASSERT_NE(gefuellt, leer);
  spion.ExpectMsgBox();
  Druecke("PushButton1");
  EXPECT_EQ(spion.msgBoxTexts.back(), "Die Gradsumme von Zähler und Nenner ist zu groß");
  // Both messages saw a blank table, and the values written later match those from before.
  EXPECT_EQ(spion.gesehen, (std::vector<std::string>{leer, leer}));
  EXPECT_EQ(Tabelle(), gefuellt);
}

}  // namespace
