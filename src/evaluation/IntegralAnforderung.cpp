#include <string>

#include "algebra/TextSemantics.h"
#include "app/HauptF.h"

namespace {

// The interval as both messages of the request name it: "[a;b]".
std::string Intervall(const exact::Rational& a, const exact::Rational& b) {
  return "[" + Auswertung::Grenztext(a) + ";" + Auswertung::Grenztext(b) + "]";
}

}  // namespace

void HauptF::vonF_TextChange(TextField&) {
  IntegralF().SetText("");
  NeueGrenzen = true;
}

void HauptF::bisF_TextChange(TextField&) {
  IntegralF().SetText("");
  NeueGrenzen = true;
}

void HauptF::IntegralB_Action(PushButton&) {
  if (text::Len(vonF().Text()) * text::Len(bisF().Text()) > 0) Integralanforderung();
}

// The stored integral is kept with what it belongs to, so whatever changed since (f, a bound, a
// drawing that cleared NeueFunktion) a request shows only the integral of f over the bounds shown.
// A drawing may clear NeueFunktion before an edit was analysed, so the edit is looked at too. A
// refused run has emptied the result field.
void HauptF::Integralanforderung() {
  if ((NeueFunktion || termsEditedSinceRun) && !Funktionsauswertung()) return;
  const std::optional<exact::Rational> a = Auswertung::Grenze(vonF().Text());
  const std::optional<exact::Rational> b = Auswertung::Grenze(bisF().Text());
  if (!a || !b) {
    IntegralF().SetText("");
    MsgBox(Auswertung::kGrenzeZuLang);
    return;
  }
  vonF().SetText(Auswertung::Grenztext(*a));
  bisF().SetText(Auswertung::Grenztext(*b));
  NeueGrenzen = false;

  Auswertung::Integralschluessel schluessel{Auswertung::Integrand(RRR), *a, *b};
  if (IntegralSchluessel != schluessel) {
    IntegralSchluessel.reset();
    std::string luecke;
    const bool darstellbar = Integriere(*a, *b, luecke);
    if (!luecke.empty()) {
      IntegralF().SetText("");
      MsgBox("Im Integrationsintervall " + Intervall(*a, *b) + " liegt die Definitionslücke " +
             luecke);
      return;
    }
    // A value beyond the range of Double is no result to show; the empty field alone would look
    // as if the button had done nothing.
    if (!darstellbar) {
      IntegralF().SetText("");
      MsgBox("Das Integral über " + Intervall(*a, *b) +
             " liegt außerhalb des Zahlenbereichs, den das Programm berechnen kann.");
      return;
    }
    IntegralSchluessel = std::move(schluessel);
  }
  IntegralF().SetText(Integral.Rounded(Stellenzahl).Text());
}

void HauptF::IntegralNeuRunden() {
  bool gehoert = false;
  if (IntegralSchluessel) {
    const std::optional<exact::Rational> a = Auswertung::Grenze(vonF().Text());
    const std::optional<exact::Rational> b = Auswertung::Grenze(bisF().Text());
    gehoert =
        a && b &&
        *IntegralSchluessel == Auswertung::Integralschluessel{Auswertung::Integrand(RRR), *a, *b};
  }
  IntegralF().SetText(gehoert ? Integral.Rounded(Stellenzahl).Text() : "");
}

bool HauptF::Integriere(const exact::Rational& a, const exact::Rational& b, std::string& gap) {
  Auswertung::Integralwert w = Auswertung::Integriere(RRR, a, b, Stellenzahl);
  if (!w.luecke.empty()) {
    gap = std::move(w.luecke);
    return true;
  }
  if (!w.wert) return false;
  Integral = std::move(*w.wert);
  return true;
}
