#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CurveDiscussionWindow.h"
#include "exact/function/Operations.h"
#include "exact/function/Term.h"
#include "exact/polynomial/Polynomial.h"
#include "parser/ParseChain.h"

namespace {

// The texts the program writes of functions it makes itself hold their exact terms.
class GeschriebeneTermeTest : public CurveDiscussionWindow {
 protected:
  void SetUp() override {
    CurveDiscussionWindow::SetUp();
    WaehleRundung(kRundung);
  }
  void Verschiebe(const std::string& x, const std::string& y) {
    window().xVF().SetText(x);
    window().yVF().SetText(y);
    Druecke("VerschiebeB");
  }
};

TEST_F(GeschriebeneTermeTest, TheProductWritesEveryDecimalOfItsCoefficients) {
  Analysiere("(x-0.125)^2", "1");
  Druecke("gfB");
  Analysiere("(x-0.125)^3", "x+1");
  Druecke("gmalfB");
  EXPECT_EQ(Text("EingF"),
            "- 0.000030517578125  + 0.001220703125x  - 0.01953125x^2  + 0.15625x^3  - 0.625x^4  "
            "+ x^5  ");
  EXPECT_EQ(Text("AusgF1"), " ( x-0.125)^5");
  EXPECT_EQ(Text("AusgF2"), "0.125");
  // The function list records the same text, and h brings it back as the same function.
  Druecke("RNextB1");
  while (Text("AnzeigeF").find("0.000030517578125") == std::string::npos) Druecke("RNextB1");
  Analysiere("x^2", "1");
  Druecke("RZeigB");
  EXPECT_EQ(Text("AusgF1"), " ( x-0.125)^5");
}

TEST_F(GeschriebeneTermeTest, AShiftThereAndBackGivesTheFunctionAgain) {
  Analysiere("x^10", "1");
  Verschiebe("0.123456789", "0");
  EXPECT_EQ(Text("AusgF1"), " ( x-0.123457)^10");
  Verschiebe("-0.123456789", "0");
  EXPECT_EQ(Text("EingF"), "x^10  ");
  EXPECT_EQ(Text("AusgF1"), " x^10");
}

// A rest without real zeros is its own factor, never a square by a tolerance: at six decimals
// its constant 0.0000000001 shows as 0, but no linear factor and no power appear.
TEST_F(GeschriebeneTermeTest, ARestWithoutRealZerosIsWrittenAsItself) {
  Analysiere("x^2+0.0000000001", "1");
  const Faktorzerlegung z = Zerlege(Text("AusgF1"));
  EXPECT_TRUE(z.linear.empty()) << Text("AusgF1");
  EXPECT_EQ(Text("AusgF1").find(")^"), std::string::npos) << Text("AusgF1");
  EXPECT_EQ(Text("AusgF2"), "");
  Analysiere("(x^2+0.0000000001)^2(x-1)", "1");
  EXPECT_EQ(Text("AusgF1"), "(0  + x^2  )^2 * ( x-1)");
}

// A number longer than the exact reader takes is never analysed on Doubles alone, where multiple
// zeros split: a term holding one is refused with a message, and a button whose result would hold
// one refuses it and leaves f as it was.
TEST_F(GeschriebeneTermeTest, NumbersTooLongForTheExactReaderAreRefusedWithAMessage) {
  const std::string lang = "0." + std::string(exact::kMaxNumberDigits, '3');
  const std::string zuLang =
      "Der Term enthält oder ergibt ausmultipliziert eine Zahl mit mehr als 10000 Stellen; mit so "
      "langen Zahlen rechnet das Programm nicht genau.";
  const std::string nichtLesbar =
      "Der Term im h-Feld ist nicht lesbar; g und h bleiben unverändert.";
  const std::string halb = "0." + std::string(exact::kMaxNumberDigits / 2, '3');
  const auto nichts = [] {};
  struct Case {
    const char* why;
    std::function<void()> vorher, schritt;
    std::string botschaft;
  };
  const Case cases[] = {
      {"a typed term", nichts, [&] { Analysiere("(x-" + lang + ")^2", "1"); }, zuLang},
      {"a typed term that is too long multiplied out", nichts,
       [&] { Analysiere("1", "(x-" + halb + "1)^2"); }, zuLang},
      {"a typed sum that carries into a longer number", nichts,
       [&] {
         const std::string neunen = "9." + std::string(exact::kMaxNumberDigits - 1, '9');
         Analysiere("x+" + neunen + "+" + neunen, "1");
       },
       zuLang},
      {"a cancellation that doubles a coefficient of the longest length", nichts,
       [&] {
         const std::string c = "5." + std::string(exact::kMaxNumberDigits - 2, '0') + "1";
         Analysiere(c + "x^3+" + c + "x^2-" + c + "x-" + c, "x-1");
       },
       exact::kZuLangeKoeffizienten},
      {"a shift of degree 20 by 501 decimals", nichts,
       [&] { Verschiebe("0." + std::string(501, '3'), "0"); }, exact::kZuLangeKoeffizienten},
      {"a vector beyond the limit", nichts, [&] { Verschiebe(lang, "0"); },
       exact::kZuLangeKoeffizienten},
      {"a product whose constant has the decimals of both factors",
       [&] {
         Analysiere("x-" + halb + "1", "1");
         Druecke("gfB");
         Analysiere("x-" + halb + "7", "1");
       },
       [&] { Druecke("gmalfB"); }, exact::kZuLangeKoeffizienten},
      {"a difference over the product of the denominators",
       [&] {
         Analysiere("1", "x-" + halb + "1");
         Druecke("gfB");
         Analysiere("1", "x-" + halb + "7");
       },
       [&] { Druecke("gmalfB1"); }, exact::kZuLangeKoeffizienten},
      {"a derivative over the square of the denominator",
       [&] { Analysiere("1", "x-" + halb + "1"); }, [&] { Druecke("g_AnzB1"); },
       exact::kZuLangeKoeffizienten},
      {"g <-> h", [&] { window().AnzeigeF().SetText("x+" + lang); }, [&] { Druecke("g_AnzB"); },
       nichtLesbar},
      {"g <-> h with a term too long multiplied out",
       [&] { window().AnzeigeF().SetText("1 / (x-" + halb + "1)^2"); }, [&] { Druecke("g_AnzB"); },
       nichtLesbar},
  };
  for (const auto& c : cases) {
    Analysiere("x^20", "1");
    c.vorher();
    const std::string f = window().RRR.Term2string();
    services.msgBoxTexts.clear();
    services.ExpectMsgBox();
    c.schritt();
    EXPECT_EQ(services.msgBoxTexts, std::vector<std::string>{c.botschaft}) << c.why;
    EXPECT_EQ(window().RRR.Term2string(), f) << c.why << ": f stays as it was";
  }
  // The typed term is refused as an unreadable one is.
  Analysiere("x^20", "1");
  services.ExpectMsgBox();
  Analysiere("x+" + lang, "1");
  EXPECT_EQ(window().EingF().TextColor(), QColor(224, 80, 0));
  EXPECT_EQ(window().EingF().Text(), "x+" + lang);
}

// The limit counts digits, as the message says: neither the point nor the 0 a bare point reads
// as.
TEST_F(GeschriebeneTermeTest, TheLimitCountsDigits) {
  const std::string dreien(exact::kMaxNumberDigits - 1, '3');
  const std::string zuLang =
      "Der Term enthält oder ergibt ausmultipliziert eine Zahl mit mehr als 10000 Stellen; mit so "
      "langen Zahlen rechnet das Programm nicht genau.";
  struct Case {
    const char* why;
    std::string zaehler;
    bool angenommen;
  };
  const Case cases[] = {
      {"10000 digits and a point", "x-0." + dreien, true},
      {"a bare point before 9999 digits", "x-." + dreien, true},
      {"a decimal comma", "x-0," + dreien, true},
      {"10001 digits", "x-0." + dreien + "3", false},
  };
  for (const auto& c : cases) {
    Analysiere("x^2", "1");
    services.msgBoxTexts.clear();
    if (!c.angenommen) services.ExpectMsgBox();
    Analysiere(c.zaehler, "1");
    EXPECT_EQ(services.msgBoxTexts,
              c.angenommen ? std::vector<std::string>{} : std::vector<std::string>{zuLang})
        << c.why;
    EXPECT_EQ(Text("EingF"), c.angenommen ? "- 0." + dreien + "  + x  " : c.zaehler) << c.why;
  }
}

// g starts as the exact zero function, so "f := g - f" of a typed f is exact, as with any g
// that carries its exact terms: written from the Doubles, the denominator was cut at 14
// decimals and its double zero split in two.
TEST_F(GeschriebeneTermeTest, TheDifferenceWithTheStartingGIsExact) {
  const std::string quadrat = "0.015241578750190521  - 0.246913578x  + x^2  ";
  Analysiere("1", "(x-0.123456789)^2");
  Druecke("gmalfB1");
  EXPECT_EQ(Text("EingF"), "- 1  ");
  EXPECT_EQ(Text("EingF2"), quadrat);
  EXPECT_EQ(Text("AusgF1N"), " ( x-0.123457)^2");
  Druecke("gmalfB1");
  EXPECT_EQ(Text("EingF"), "1  ");
  EXPECT_EQ(Text("EingF2"), quadrat);
  EXPECT_EQ(Text("AusgF1N"), " ( x-0.123457)^2");
}

TEST_F(GeschriebeneTermeTest, TheZeroFunctionAsGIsExactFromWhereverItComes) {
  struct Case {
    const char* why;
    std::function<void()> vorher;
  };
  const Case cases[] = {
      {"from h, as the list writes it",
       [&] {
         window().AnzeigeF().SetText("0 / 1  ");
         Druecke("g_AnzB");
       }},
      {"from h, over another denominator",
       [&] {
         window().AnzeigeF().SetText("0 / (x+1)");
         Druecke("g_AnzB");
       }},
      {"from f",
       [&] {
         Analysiere("0", "1");
         Druecke("gfB");
       }},
  };
  for (const auto& c : cases) {
    c.vorher();
    Analysiere("1", "(x-0.123456789)^2");
    Druecke("gmalfB1");
    EXPECT_EQ(Text("EingF2"), "0.015241578750190521  - 0.246913578x  + x^2  ") << c.why;
    EXPECT_EQ(Text("AusgF1N"), " ( x-0.123457)^2") << c.why;
  }
}

// The reduction report writes the common factor as exactly as the function it divides, so that
// the factor it prints divides the numerator it prints.
TEST_F(GeschriebeneTermeTest, TheReportWritesTheCommonFactorAsExactlyAsTheFunction) {
  Analysiere("(x-0.123456789)^2", "x+1");
  Druecke("gfB");
  Analysiere("x+1", "(x-0.123456789)^3");
  window().Report.clear();
  Druecke("gmalfB");
  const std::string& report = window().Report;
  const std::string vor = "Der Funktionsterm (";
  const std::string mit = ") wurde mit  ";
  const std::size_t zaehler = report.find(vor) + vor.size();
  const std::size_t faktor = report.find(mit) + mit.size();
  const std::size_t ende = report.find(" mit Nullstelle(n) ");
  ASSERT_NE(ende, std::string::npos) << report;
  EXPECT_EQ(report.substr(faktor, ende - faktor),
            "0.015241578750190521  - 0.231671999249809479x  + 0.753086422x^2  + x^3  ");
  const auto f = Parser::ExactTerm(report.substr(zaehler, report.find(") / (") - zaehler));
  const auto g = Parser::ExactTerm(report.substr(faktor, ende - faktor));
  ASSERT_TRUE(f && g) << report;
  EXPECT_TRUE(f->DividedBy(*g)) << report;
}

// A long text the program writes into a field shows its beginning: its tail, such as
// "1257205x  - 95.748" from the middle of a coefficient, reads as another number.
TEST_F(GeschriebeneTermeTest, AFieldTheProgramWritesIntoShowsTheBeginningOfItsText) {
  window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
  const auto zeigtAnfang = [this](const char* name) {
    auto& field = control<QLineEdit>(name);
    // The field scrolls its text when it paints.
    field.grab();
    EXPECT_EQ(field.cursorPosition(), 0) << name << ": " << field.text().toStdString();
    // A text too long for its field begins at the field's left border.
    if (field.fontMetrics().horizontalAdvance(field.text()) > field.width()) {
      EXPECT_LT(field.inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 10) << name;
    }
  };
  Analysiere("(x-2)^5", "x+1");
  Verschiebe("0.123456789", "0");
  for (const char* name : {"EingF", "EingF2", "xVF", "yVF"}) zeigtAnfang(name);
  const QString path = QStringLiteral(VARELTO_SCREENSHOT_DIR "/long-texts.png");
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
  EXPECT_TRUE(window().grab().save(path));
  Druecke("RZeigB");
  zeigtAnfang("AnzeigeF");
}

// A run beyond the degree-sum limit leaves the typed texts in the fields, while f has lost their
// common whole-number factor. Whatever then writes a term field writes both from f's terms: the
// fields hold exactly the function the step makes of f, and a fresh run of their texts shows what
// the window shows.
TEST_F(GeschriebeneTermeTest, WritesAfterARunBeyondTheDegreeSumLimitHoldExactlyF) {
  services.AnswerUnscripted([](const MessageDialog&) { return PressedButton::ActionButton; });
  const auto ergebnisse = [this] {
    std::vector<std::string> r;
    for (const char* name : {"EingF", "EingF2", "AusgF1", "AusgF1N", "AusgF2", "AusgF2N"})
      r.push_back(Text(name));
    r.push_back(Sichtbar("AsyAusgF") ? Text("AsyAusgF") : "");
    for (int c = 1; c <= 9; ++c) {
      const std::string n = std::to_string(c);
      for (const std::string& name :
           {"x" + n + "F", "y1" + n + "F", "y2" + n + "F", "y3" + n + "F"})
        r.push_back(Text(name.c_str()));
    }
    return r;
  };
  // g as the step left it; every g of these steps carries its exact terms.
  const auto g = [this] { return exact::ExactOf(window().Pg); };
  using Erwartet = std::function<std::optional<exact::Terms>(const exact::Function&)>;
  const Erwartet dasselbe = [](const exact::Function& f) {
    return exact::Terms{f.Numerator(), f.Denominator()};
  };
  const auto verschoben = [](const char* x, const char* y) -> Erwartet {
    return [=](const exact::Function& f) {
      return exact::Shifted(f, exact::ValueOf(x), exact::ValueOf(y));
    };
  };
  struct Schritt {
    const char* why;
    std::function<void()> tun;
    // What the step makes of f, where the test knows it; the fields hold exactly that.
    Erwartet erwartet;
  };
  const Schritt schritte[] = {
      {"shift by (0;1)", [&] { Verschiebe("0", "1"); }, verschoben("0", "1")},
      {"shift by (0;-1)", [&] { Verschiebe("0", "-1"); }, verschoben("0", "-1")},
      {"shift by (1;0)", [&] { Verschiebe("1", "0"); }, verschoben("1", "0")},
      {"shift by (-0.5;2)", [&] { Verschiebe("-0.5", "2"); }, verschoben("-0.5", "2")},
      {"g <-> f twice",
       [&] {
         Druecke("gfB");
         Druecke("gfB");
       },
       dasselbe},
      {"f := g * f with g = 2",
       [&] {
         window().AnzeigeF().SetText("2 / 1");
         Druecke("g_AnzB");
         Druecke("gmalfB");
       },
       [&](const exact::Function& f) { return exact::Product(f, *g()); }},
      {"f := g - f", [&] { Druecke("gmalfB1"); },
       [&](const exact::Function& f) { return exact::Difference(*g(), f); }},
      {"f := 1/f", [&] { Druecke("gmalfB11"); }, exact::Reciprocal},
      {"f <-> h", [&] { Druecke("RZeigB"); }, nullptr},
      {"g <-> h", [&] { Druecke("g_AnzB"); }, dasselbe},
      {"f .= f' (refused beyond its limit)", [&] { Druecke("g_AnzB1"); }, dasselbe},
      {"coefficients of whole numbers rounded to 2 decimals",
       [&] { control<ComboBox>("KoeffRundenWahlB").SetText("    2 Dezimalen"); }, dasselbe},
      {"f fetched back from the list through h",
       [&] {
         const std::string f = window().RRR.Term2string();
         Analysiere("x", "1");
         do Druecke("RNextB1");
         while (Text("AnzeigeF") != f);
         Druecke("RZeigB");
       },
       dasselbe},
  };
  struct Start {
    const char* zaehler;
    const char* nenner;
  };
  const Start starts[] = {
      {"2x^11", "2(x^10+1)"},
      {"3x^7", "3(x^2-2)^3(2x+1)^4(3x-1)^4"},
      {"6x^12-6", "4(x^9+2)"},
  };
  for (const Start& start : starts) {
    for (const Schritt& schritt : schritte) {
      const std::string why =
          std::string(start.zaehler) + " over " + start.nenner + ", " + schritt.why;
      Analysiere(start.zaehler, start.nenner);
      ASSERT_EQ(Text("EingF2"), start.nenner) << why << ": the typed text stays";
      const std::shared_ptr<const exact::Function> vorher = window().RRR.exakt;
      ASSERT_TRUE(vorher) << why;
      schritt.tun();
      ASSERT_TRUE(g()) << why;
      const std::optional<exact::Terms> soll =
          schritt.erwartet ? schritt.erwartet(*vorher) : std::nullopt;
      const auto zaehler = Parser::ExactTerm(Text("EingF"));
      const auto nenner = Parser::ExactTerm(Text("EingF2"));
      ASSERT_TRUE(zaehler && nenner) << why;
      if (soll) {
        EXPECT_TRUE(*zaehler * soll->denominator == *nenner * soll->numerator)
            << why << ": " << Text("EingF") << " over " << Text("EingF2");
      }
      const std::vector<std::string> gezeigt = ergebnisse();
      window().termfelderExakt = {};
      Druecke("PushButton1");
      EXPECT_EQ(ergebnisse(), gezeigt) << why;
    }
  }
}

TEST_F(GeschriebeneTermeTest, ATypedTextStaysWhereItWasTyped) {
  auto& field = window().EingF();
  field.clear();
  const std::string typed = "x^2+0.12345678912345678912345678912345678912345678912345678912345678y";
  QTest::keyClicks(&field, QString::fromStdString(typed));
  EXPECT_EQ(field.cursorPosition(), static_cast<int>(typed.size()));
  // Refused, the text goes back into the field as it was typed, the cursor where it was.
  Druecke("PushButton1");
  EXPECT_EQ(field.TextColor(), QColor(224, 80, 0));
  EXPECT_EQ(field.cursorPosition(), static_cast<int>(typed.size()));
}

}  // namespace
