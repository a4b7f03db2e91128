#include "algebra/TextSemantics.h"
#include "algebra/Zahlen.h"
#include "app/HauptF.h"
#include "evaluation/Verschiebung.h"
#include "exact/function/Operations.h"
#include "exact/function/Term.h"

#include <optional>
#include <string>

namespace {

// Exactly: a coordinate whose Double is 0 still shifts the exact terms.
bool VektorNichtNull(const HauptF& w) {
  return exact::ValueOf(w.xVF().Text()).Sign() != 0 || exact::ValueOf(w.yVF().Text()).Sign() != 0;
}

}  // namespace

void HauptF::xVF_TextChange(TextField&) {
  if (VektorNichtNull(*this)) VerschiebeB().setEnabled(true);
}

void HauptF::yVF_TextChange(TextField&) {
  if (VektorNichtNull(*this)) VerschiebeB().setEnabled(true);
}

void HauptF::VerschiebeB_Action(PushButton&) {
  std::string x = xVF().Text();
  std::string y = yVF().Text();
  Zahl::ZahlFilter(x);
  Zahl::ZahlFilter(y);
  xVF().SetText(x);
  yVF().SetText(y);
  if (VektorNichtNull(*this) && Funktionsauswertung()) Verschieben();
}

void HauptF::Verschieben() {
  const double a = text::Val(xVF().Text());
  const double b = text::Val(yVF().Text());
  // The vector's texts are finite decimals, so f shifted by them is exact where f is.
  const exact::Function* f = exact::ExactOf(RRR);
  std::optional<exact::Terms> verschoben;
  if (f && !exact::HasOverlongNumber(xVF().Text()) && !exact::HasOverlongNumber(yVF().Text()))
    verschoben = exact::Shifted(*f, exact::ValueOf(xVF().Text()), exact::ValueOf(yVF().Text()));
  // Its texts would be read back, or its Doubles analysed, as another function; a vector too
  // long for the exact reader leaves no exact result.
  std::optional<std::string> grund;
  if (f)
    grund = verschoben ? exact::Refusal(*verschoben, Auswertung::kVerschiebungZuGross)
                       : exact::kZuLangeKoeffizienten;
  if (grund) {
    MsgBox(*grund);
    return;
  }
  const bool exakt = verschoben && exact::Assign(RRR, *verschoben);
  if (!exakt && !Auswertung::Verschiebe(RRR, a, b)) {
    MsgBox(Auswertung::kVerschiebungZuGross);
    return;
  }
  NeueGrenzen = true;
  // The denominator is written even where the vector moves nothing sideways: a run beyond the
  // degree-sum limit leaves the typed texts, whose common whole-number factor f no longer has.
  TermfelderSchreiben(RRR.Zaehlertext(), RRR.Nennertext(), exakt ? RRR.exakt : nullptr);
  GrafikHalten = true;
  Funktionsauswertung();
}
