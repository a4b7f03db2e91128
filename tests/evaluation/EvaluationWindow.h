#pragma once

#include <array>
#include <string>
#include <vector>

#include "OpenedWindowTest.h"
#include "Rundungsfaelle.h"
#include "evaluation/Wertetabelle.h"

// The opened window with helpers to read the fields and to choose the result rounding.
class EvaluationWindow : public OpenedWindowTest {
 protected:
  std::string Text(const char* field) { return control<QLineEdit>(field).text().toStdString(); }
  bool Sichtbar(const char* name) { return !control<QWidget>(name).isHidden(); }
  bool Aktiv(const char* name) { return control<QWidget>(name).isEnabled(); }
  void WaehleRundung(const std::string& item) { window().StellenWahlB().SetText(item); }
  void WaehleStellen(int d) {
    WaehleRundung(d == 0   ? "   ganze Zahlen"
                  : d == 1 ? "    1 Dezimale"
                           : "    " + std::to_string(d) + " Dezimalen");
  }

  // The rows x, f, f' and f'' of the value table, paged through with the right arrow.
  std::array<std::vector<std::string>, 4> Wertezeilen() {
    const auto feld = [](std::size_t r, int c) {
      return (r == 0 ? "x" : "y" + std::to_string(r)) + std::to_string(c) + "F";
    };
    std::array<std::vector<std::string>, 4> t;
    for (int c = 1; c <= Auswertung::kSichtbareSpalten; ++c) {
      if (Text(feld(0, c).c_str()).empty()) break;
      for (std::size_t r = 0; r < 4; ++r) t[r].push_back(Text(feld(r, c).c_str()));
    }
    while (Aktiv("RPfeilB")) {
      Druecke("RPfeilB");
      for (std::size_t r = 0; r < 4; ++r)
        t[r].push_back(Text(feld(r, Auswertung::kSichtbareSpalten).c_str()));
    }
    return t;
  }

  // What the window shows of the function analysed last.
  Rundungsanzeige Anzeige() {
    Rundungsanzeige a{Text("AusgF2"),
                      Text("AusgF2N"),
                      Text("AusgF1"),
                      Text("AusgF1N"),
                      std::nullopt,
                      Wertezeilen(),
                      window().RRR.Zl.grad() == 0};
    if (Sichtbar("AsyAusgF")) a.asymptote = Text("AsyAusgF");
    return a;
  }
};
