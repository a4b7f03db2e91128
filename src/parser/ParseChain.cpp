/*
 * Runs the term stages in order, each only while ok still holds: NormalizedTerm does the rough
 * check, bracket balance and normalization, ExactTerm reads that text exactly, and ParseChain goes
 * on to bracket rewriting and the bracket-free reading.
 */
#include "parser/ParseChain.h"

#include "exact/function/Term.h"
#include "parser/Grobkontrolle.h"
#include "parser/KlammerAusgleich.h"
#include "parser/KlammernFinden.h"
#include "parser/String2Poly.h"
#include "parser/TermLanguage.h"

namespace Parser {

void NormalizedTerm(std::string& s, bool& ok) {
  ok = true;
  Grobkontrolle(s, ok);
  if (ok) KlammerAusgleich(s, ok);
  if (ok) NormalizeTerm(s, ok);
}

std::optional<exact::Polynomial> ExactTerm(std::string s, bool* tooLong) {
  // Cleared first, so a term refused before exact::ReadTerm reports false.
  if (tooLong) *tooLong = false;
  bool ok = true;
  NormalizedTerm(s, ok);
  if (!ok) return std::nullopt;
  return exact::ReadTerm(s, tooLong);
}

void ParseChain(std::string s, PolynomT& target, bool& ok, std::string* normalized) {
  NormalizedTerm(s, ok);
  // Copied before KlammernFinden rewrites s.
  if (ok && normalized) *normalized = s;
  if (ok) KlammernFinden(s, ok);
  // A bracket left by the rewriting would be dropped unread by the bracket-free reading.
  if (ok && s.find_first_of("()") != std::string::npos) ok = false;
  if (ok) String2Poly(target, s, ok);
}

}  // namespace Parser
