/*
 * Fills the two term fields with a function's numerator and denominator texts, and records its
 * exact terms, or none, beside those texts.
 */
#include "app/HauptF.h"
#include "exact/function/Operations.h"

void HauptF::InTermfelderSchreiben(const RationalT& D) {
  TermfelderSchreiben(D.Zaehlertext(), D.Nennertext(), exact::ExactOf(D) ? D.exakt : nullptr);
}

void HauptF::TermfelderSchreiben(const std::string& zaehler, const std::string& nenner,
                                 std::shared_ptr<const exact::Function> exakt) {
  EingF().SetText(zaehler);
  EingF2().SetText(nenner);
  // Pairs the exact terms with the texts read back from the fields, not with the strings passed
  // in.
  termfelderExakt = {std::move(exakt), EingF().Text(), EingF2().Text()};
}
