#include "evaluation/Ergebnisse.h"

#include "algebra/CoreContext.h"
#include "algebra/TextSemantics.h"
#include "algebra/Zahlen.h"
#include "exact/function/Function.h"
#include "exact/function/TermText.h"
#include "roots/ExakteNullstellen.h"
#include "roots/Faktorform.h"
#include "roots/KritischePunkte.h"
#include "roots/Nullstellen.h"

namespace Auswertung {

Ergebnistexte Analysiere(RationalT& f, ZeroSet& KPMenge, PolynomT& Asymptote, PolynomT& PPP) {
  Ergebnistexte e;
  const int gradZaehler = f.Zl.grad();
  if (gradZaehler == -1) {
    e.nullstellen = "Alle reellen Zahlen sind Nullstellen der Nullfunktion";
    e.zaehlerForm = "Alle Polynome sind Teiler des Nullpolynoms";
    e.nennerForm = "1";
    KPMenge.clear();
    f.Nn.Einsen();
    e.nennerAufEins = true;
    return e;
  }

  // Where f carries its exact terms, every shown number is rounded from them; the numerator of f
  // in lowest terms vanishes exactly at the zeros of f.
  const exact::Function* exakt = exact::ExactOf(f);
  if (exakt) {
    const exact::Function& x = *exakt;
    e.nullstellen = Analyse::Nullstellentext(x.DerivativeFactors(0));
    e.luecken = Analyse::Nullstellentext(x.TermFactors(1));
    e.zaehlerForm = Analyse::Faktorform(x.Numerator(), x.TermFactors(0));
    e.nennerForm = Analyse::Faktorform(x.Denominator(), x.TermFactors(1));
  } else {
    ZeroSet nullstellen;
    ZeroSet luecken;
    Analyse::FindeNullstellen(f.Zl, nullstellen);
    Analyse::FindeNullstellen(f.Nn, luecken);
    e.nullstellen = Zahl::Zahlfeldausgabe2(nullstellen);
    e.luecken = Zahl::Zahlfeldausgabe2(luecken);
    e.zaehlerForm = f.Zl.Faktorform();
    e.nennerForm = f.Nn.Faktorform();
  }
  Analyse::FindeKP(f, KPMenge);
  if (gradZaehler == 0)
    e.nullstellen =
        "Die Funktion mit konstantem Zähler " + text::Str(f.Zl.Koeff[0]) + " hat keine Nullstellen";
  if (f.Nn.grad() > 0) {
    f.Zl.PDurch(f.Nn, Asymptote, PPP);
    e.asymptoteZeigen = true;
    // The graph draws the asymptote from its Doubles; its term is the exact quotient's.
    e.asymptote = exakt ? exact::DisplayText(exakt->Numerator().Quotient(exakt->Denominator()),
                                             CoreContext::Instanz().Stellenzahl)
                        : Asymptote.Term2String2();
  } else {
    e.luecken.clear();
  }
  return e;
}

}  // namespace Auswertung
