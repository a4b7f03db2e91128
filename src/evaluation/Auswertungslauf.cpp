#include <QColor>
#include <QScopeGuard>
#include <optional>
#include <string>

#include "app/HauptF.h"
#include "evaluation/Ergebnisse.h"
#include "evaluation/ExakteTerme.h"
#include "evaluation/Kuerzung.h"
#include "exact/function/DoubleRange.h"
#include "exact/function/Operations.h"
#include "exact/function/Term.h"
#include "exact/function/TermText.h"
#include "parser/ParseChain.h"

namespace {

const QColor kAbgelehnt(224, 80, 0);

const std::string kZahlZuLang =
    "Der Term enthält oder ergibt ausmultipliziert eine Zahl mit mehr als " +
    std::to_string(exact::kMaxNumberDigits) +
    " Stellen; mit so langen Zahlen rechnet das Programm nicht genau.";

// What is said where the text is refused for its numbers, nothing where it is not: too long for
// the exact reader, typed or multiplied out, or beyond what the Doubles carry. Where the Doubles'
// reading took the text, as normalisiert by its first stages, e is its exact polynomial as
// ExaktGelesen gives it.
std::optional<std::string> Ablehnungsgrund(const std::string& text, const std::string& normalisiert,
                                           const PolynomT* gelesen,
                                           const exact::Polynomial* geschrieben,
                                           std::optional<exact::Polynomial>& e) {
  bool zuLang = false;
  exact::OutOfRange ausserhalb = exact::OutOfRange::kNo;
  bool zahlZuGross = false;
  if (gelesen) {
    e = Auswertung::ExaktGelesen(normalisiert, *gelesen, geschrieben, &zuLang, &ausserhalb);
  } else if (const auto exakt = Parser::ExactTerm(text, &zuLang)) {
    // The Doubles refuse a number beyond their range, in the text or multiplied out.
    ausserhalb = exact::RangeOf(*exakt);
    zahlZuGross = exact::HasNumberBeyondDoubles(text);
  }
  if (zuLang) return kZahlZuLang;
  if (ausserhalb != exact::OutOfRange::kNo) return exact::TermRefusal(ausserhalb);
  if (zahlZuGross) return exact::kZahlZuGross;
  return std::nullopt;
}

// Parses the field's text into p, and into e where it reads exactly: as geschrieben, the exact
// term the program wrote into the field, while the text is unchanged. A refused text goes back
// into the field in red; the colour is set again after the write because the write's change
// handler turns the text black. A term whose numbers, typed or multiplied out, are too long for
// the exact reader or lie beyond what the Doubles carry is refused with a message that says so:
// on Doubles alone its multiple zeros would split or it would be another function, and its term
// text could not be read back.
bool TermLesen(HauptF& w, TextField& feld, PolynomT& p, std::optional<exact::Polynomial>& e,
               const exact::Polynomial* geschrieben, bool nenner) {
  const std::string gelesen = feld.Text();
  bool ok = true;
  std::string normalisiert;
  Parser::ParseChain(gelesen, p, ok, &normalisiert);
  const std::optional<std::string> grund =
      Ablehnungsgrund(gelesen, normalisiert, ok ? &p : nullptr, geschrieben, e);
  if (nenner && ok && p.grad() < 0) ok = false;
  if (!ok || grund) {
    // The text goes back as it was typed, with the cursor where it was.
    const int cursor = feld.cursorPosition();
    feld.SetTextColor(kAbgelehnt);
    feld.SetText(gelesen);
    feld.setCursorPosition(cursor);
    feld.SetTextColor(kAbgelehnt);
  }
  if (grund) w.MsgBox(*grund);
  return ok && !grund;
}

}  // namespace

bool HauptF::Abbrechen() {
  KPAnzahl = 0;
  links = 1;
  rechts = 0;
  LPfeilB().setEnabled(false);
  RPfeilB().setEnabled(false);
  ZusatzspalteLeeren();
  // The term fields no longer show the f that an integral shown could belong to.
  IntegralF().SetText("");
  return false;
}

bool HauptF::Funktionsauswertung() {
  for (auto& zeile : WertTab) zeile.fill(0.0);
  AsyAusgF().setVisible(false);
  BlankTableLazily();
  // A run that stops before it fills the table leaves it blank.
  const auto leer = qScopeGuard([this] { ShowPendingBlankTable(); });

  // Both terms must be accepted before f changes, so a refused denominator never leaves f as the
  // new numerator over the old denominator.
  PolynomT zaehler;
  PolynomT nenner;
  // Each field is read as the exact term the program wrote into it while its text is unchanged.
  const auto& geschrieben = termfelderExakt;
  const exact::Function* vorher = geschrieben.funktion.get();
  Auswertung::ExakteTerme exakt;
  if (!TermLesen(*this, EingF(), zaehler, exakt.zaehler,
                 vorher && EingF().Text() == geschrieben.zaehlerText ? &vorher->Numerator() : nullptr,
                 false) ||
      !TermLesen(*this, EingF2(), nenner, exakt.nenner,
                 vorher && EingF2().Text() == geschrieben.nennerText ? &vorher->Denominator()
                                                                     : nullptr,
                 true))
    return Abbrechen();
  RationalT bisher;
  bisher.KopieVon(RRR);
  const std::size_t reportBisher = Report.size();
  RRR.Zl.KopieVon(zaehler);
  RRR.Nn.KopieVon(nenner);
  RRR.Np = 1;
  // The parser's partial products carry rounding errors that the term texts would show as noise
  // digits; the exact terms give each coefficient as the nearest Double.
  exakt.Runden(RRR);

  const Auswertung::Kuerzung kuerzung = Auswertung::KuerzeGemeinsamenFaktor(RRR, Report, exakt);
  // Dividing off a common factor adds no decimals but may add whole digits, and its quotients'
  // coefficients may lie beyond the Double range where the terms' did not; such reduced terms
  // would be written as a text that reads back, or analysed, as another function. Nor is a
  // function analysed whose asymptote the Doubles cannot carry.
  const std::optional<std::string> grund =
      exakt.Bekannt() ? exact::Refusal({*exakt.zaehler, *exakt.nenner}) : std::nullopt;
  if (grund) {
    RRR.KopieVon(bisher);
    Report.resize(reportBisher);
    KuerzReportB().setVisible(!Report.empty());
    MsgBox(*grund);
    return Abbrechen();
  }
  RRR.exakt = exakt.Fuer(RRR);
  if (kuerzung.gekuerzt) {
    fInRListeEinfuegen(kuerzung.funktionVorher);
    InTermfelderSchreiben(RRR);
  }
  if (Auswertung::GradsummeZuGross(RRR)) {
    MsgBox("Die Gradsumme von Zähler und Nenner ist zu groß");
  } else {
    exakt.Teilen(RRR.Kuerzen(Report));
    RRR.exakt = exakt.Fuer(RRR);
    InTermfelderSchreiben(RRR);
  }

  RR[0].KopieVon(RRR);
  for (int i = 1; i <= 2; ++i) RR[i].Abl(RR[i - 1]);

  const Auswertung::Ergebnistexte e = Auswertung::Analysiere(RRR, KPMenge, *Asymptote, *PPP);
  if (e.nennerAufEins) EingF2().SetText("1");
  AusgF2().SetText(e.nullstellen);
  AusgF1().SetText(e.zaehlerForm);
  AusgF1N().SetText(e.nennerForm);
  AusgF2N().SetText(e.luecken);
  if (e.asymptoteZeigen) {
    AsyAusgF().setVisible(true);
    AsyAusgF().SetText(e.asymptote);
    AsyT().setVisible(true);
  }
  IntegralB().setEnabled(true);
  AlleWerteBerechnen();
  if (NeueFunktion) RRR.EckenErmitteln();
  GraphCanvas().Invalidate();
  fInRListeEinfuegen(RRR.Term2string());
  termsEditedSinceRun = false;
  IntegralNeuRunden();
  return true;
}
