#include "evaluation/Wertetabelle.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "algebra/CoreContext.h"
#include "algebra/TextSemantics.h"
#include "algebra/Zahlen.h"
#include "exact/function/Function.h"
#include "exact/function/Operations.h"
#include "exact/number/Decimal.h"
#include "exact/zeros/RoundedZero.h"
#include "roots/KritischePunkte.h"

namespace Auswertung {

namespace {

// Column s at the critical point k of f: its x, and f, f' and f'' there, their exact values at
// the exact point rounded once; 0 where the decomposition says x is a zero, since the Double x
// only lies next to an irrational one.
void ExakteSpalte(const exact::Function& f, const Analyse::KritischeStelle& k,
                  std::int32_t stellenzahl, Werte& WertTab, Tabellentexte& texte, int s) {
  texte[0][s] = exact::Rounded(*k.faktor, k.stelle, stellenzahl).Text();
  // The orders that do not vanish at x, and the highest of them.
  unsigned gefragt = 0;
  int hoechste = 0;
  for (int i = 0; i <= 2; ++i)
    if (!((k.nullstelleVon >> i) & 1)) {
      gefragt |= 1u << i;
      hoechste = i;
    }
  exact::SeriesAtZero reihe = f.SeriesAt(*k.faktor, k.stelle, hoechste);
  const auto werte = f.Values(reihe, gefragt, stellenzahl);
  for (int i = 0; i <= 2; ++i) {
    if ((k.nullstelleVon >> i) & 1) {
      WertTab[i + 1][s] = 0;
      texte[i + 1][s] = "0";
      continue;
    }
    const std::optional<exact::Function::ValueAtZero>& wert = werte[static_cast<std::size_t>(i)];
    WertTab[i + 1][s] = wert ? wert->atX : std::numeric_limits<double>::quiet_NaN();
    texte[i + 1][s] = wert ? wert->shown.Text() : "";
  }
}

}  // namespace

int FuelleWertTab(const ZeroSet& KPMenge, const std::array<RationalT, 3>& RR, Werte& WertTab,
                  Tabellentexte& texte) {
  const int n = std::min(KPMenge.count(), kTabellenSpalten);
  const RationalT& f = RR[0];
  const std::int32_t stellenzahl = CoreContext::Instanz().Stellenzahl;
  const bool exakt = exact::ExactOf(f) != nullptr;
  const std::vector<Analyse::KritischeStelle> stellen =
      exakt ? Analyse::KritischeStellen(*f.exakt) : std::vector<Analyse::KritischeStelle>{};
  // Both ascend, so that points whose Doubles are equal are paired in their order.
  auto next = stellen.begin();
  for (int s = 1; s <= n; ++s) {
    const double x = KPMenge[s];
    WertTab[0][s] = x;
    const auto k = std::find_if(next, stellen.end(),
                                [x](const Analyse::KritischeStelle& k) { return k.x == x; });
    if (k != stellen.end()) {
      next = k + 1;
      ExakteSpalte(*f.exakt, *k, stellenzahl, WertTab, texte, s);
      continue;
    }
    texte[0][s] = Ergebnistext(stellenzahl, x);
    for (int r = 1; r <= 3; ++r) {
      WertTab[r][s] =
          exakt ? f.exakt->Value(r - 1, x).value_or(std::numeric_limits<double>::quiet_NaN())
                : RR[r - 1].FWert(x);
      texte[r][s] = Ergebnistext(stellenzahl, WertTab[r][s]);
    }
  }
  return n;
}

std::string Ergebnistext(std::int32_t Stellenzahl, double wert) {
  return std::isnan(wert) ? "" : text::Str(Zahl::Gerundet(Stellenzahl, wert));
}

std::string Zusatzwert(const std::array<RationalT, 3>& RR, int i, double x,
                       std::int32_t Stellenzahl) {
  // An infinite x writes no decimal. At a pole the field stays empty, as a cell of the table does:
  // the Doubles' value beside it would be a huge number.
  if (const exact::Function* f = exact::ExactOf(RR[0]); f && std::isfinite(x)) {
    const std::optional<exact::Rational> v = f->Value(i, exact::ValueOf(text::Str(x)));
    return v ? exact::Rounded(*v, Stellenzahl).Text() : "";
  }
  return Ergebnistext(Stellenzahl, RR[static_cast<std::size_t>(i)].FWert(x));
}

}  // namespace Auswertung
