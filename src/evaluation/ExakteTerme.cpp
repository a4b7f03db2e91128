/*
 * Keeps the exact numerator and denominator of f matched to its Doubles. Teilen follows a content
 * reduction, Runden moves the Doubles onto the exact coefficients, and Fuer hands out an exact
 * function only while both terms still agree with the Doubles. ExaktGelesen yields the exact
 * polynomial of a parsed term, taking the one the program wrote the text from before reading the
 * text itself.
 */
#include "evaluation/ExakteTerme.h"

#include <algorithm>
#include <utility>

#include "exact/function/Term.h"

namespace Auswertung {

void ExakteTerme::Teilen(std::int64_t c) {
  // Dividing by 1 changes nothing, and with either term unknown there is nothing to keep in step.
  if (c == 1 || !Bekannt()) return;
  for (auto* t : {&zaehler, &nenner})
    fmpq_poly_scalar_div_si(t->value().get(), t->value().get(), static_cast<slong>(c));
}

namespace {

void AufExakte(PolynomT& p, const exact::Polynomial& e) {
  // PolynomT holds no coefficient above kMaxGrad, so the loop stops there.
  for (int i = 0; i <= std::min(e.Degree(), PolynomT::kMaxGrad); ++i)
    if (p.Koeff[i] != 0) p.Koeff[i] = e.Coefficient(i).ToDouble();
}

}  // namespace

void ExakteTerme::Runden(RationalT& f) const {
  if (zaehler) AufExakte(f.Zl, *zaehler);
  if (nenner) AufExakte(f.Nn, *nenner);
}

std::shared_ptr<const exact::Function> ExakteTerme::Fuer(const RationalT& f) const {
  // Either term unknown, or a Double changed since, gives nullptr.
  if (!Bekannt() || !exact::Agrees(*zaehler, f.Zl) || !exact::Agrees(*nenner, f.Nn)) return nullptr;
  return std::make_shared<const exact::Function>(*zaehler, *nenner, f);
}

std::optional<exact::Polynomial> ExaktGelesen(const std::string& normalisiert,
                                              const PolynomT& gelesen,
                                              const exact::Polynomial* geschrieben, bool* zuLang,
                                              exact::OutOfRange* ausserhalb) {
  if (zuLang) *zuLang = false;
  std::optional<exact::Polynomial> p =
      geschrieben ? *geschrieben : exact::ReadTerm(normalisiert, zuLang);
  // Judged before the agreement: a leading coefficient the Doubles take for 0 never agrees.
  const exact::OutOfRange bereich = p ? exact::RangeOf(*p) : exact::OutOfRange::kNo;
  // The range is reported even when p is then dropped, so the caller can tell why.
  if (ausserhalb) *ausserhalb = bereich;
  if (p && (bereich != exact::OutOfRange::kNo || !exact::Agrees(*p, gelesen))) p.reset();
  return p;
}

}  // namespace Auswertung
