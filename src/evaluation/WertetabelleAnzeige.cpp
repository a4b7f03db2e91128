/*
 * Shows the value table through nine visible columns. AlleWerteBerechnen fills WertTab and
 * WertTexte for every critical point, WerteEintragen copies columns links..rechts into StringTab,
 * and TabFill writes StringTab into the fields. The arrow buttons slide that window one column.
 * BlankTableLazily clears StringTab but leaves the fields until TabFill or ShowPendingBlankTable
 * writes them.
 */
#include <algorithm>

#include "algebra/TextSemantics.h"
#include "app/HauptF.h"
#include "evaluation/Wertetabelle.h"

namespace {

// The table field of row r (1 x, 2 f, 3 f', 4 f'') and visible column c (1..9).
std::string Tabellenfeld(int r, int c) {
  // Row 3, column 2 gives "y22F"; row 1, column 5 gives "x5F".
  return (r == 1 ? "x" : "y" + text::Str(r - 1)) + text::Str(c) + "F";
}

}  // namespace

void HauptF::TabFill() {
  blankTablePending_ = false;
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= Auswertung::kSichtbareSpalten; ++c)
      Control<TextField>(Tabellenfeld(r, c)).SetText(StringTab[r][c]);
}

void HauptF::TabLeer() {
  BlankTableLazily();
  TabFill();
}

void HauptF::BlankTableLazily() {
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 10; ++c) StringTab[r][c].clear();
  blankTablePending_ = true;
}

void HauptF::ShowPendingBlankTable() {
  if (blankTablePending_) TabFill();
}

void HauptF::AlleWerteBerechnen() {
  const int n = Auswertung::FuelleWertTab(KPMenge, RR, WertTab, WertTexte);
  links = 1;
  // With n 4 the window is 1..4. With n 0 rechts is 0, so no column is copied and both arrows stay
  // disabled.
  rechts = std::min(Auswertung::kSichtbareSpalten, n);
  KPAnzahl = n;
  WerteEintragen();
}

void HauptF::WerteEintragen() {
  for (int r = 1; r <= 4; ++r)
    for (int s = links; s <= rechts; ++s) StringTab[r][s - links + 1] = WertTexte[r - 1][s];
  TabFill();
  LPfeilB().setEnabled(links > 1);
  RPfeilB().setEnabled(rechts < KPAnzahl);

  if (xXF().Text().empty()) return;
  const double x = text::Val(xXF().Text());
  // Rewritten as Str of its Double, so the field shows the x that Zusatzwert evaluates.
  xXF().SetText(text::Str(x));
  y1XF().SetText(Auswertung::Zusatzwert(RR, 0, x, Stellenzahl));
  y2XF().SetText(Auswertung::Zusatzwert(RR, 1, x, Stellenzahl));
  y3XF().SetText(Auswertung::Zusatzwert(RR, 2, x, Stellenzahl));
}

void HauptF::RPfeilB_Action(PushButton&) {
  if (rechts >= KPAnzahl) return;
  ++links;
  ++rechts;
  WerteEintragen();
}

void HauptF::LPfeilB_Action(PushButton&) {
  if (links <= 1) return;
  --links;
  --rechts;
  WerteEintragen();
}

void HauptF::xXF_TextChange(TextField&) {
  ZusatzspalteLeeren();
}

void HauptF::ZusatzspalteLeeren() {
  y1XF().SetText("");
  y2XF().SetText("");
  y3XF().SetText("");
}
