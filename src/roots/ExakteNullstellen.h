#pragma once

#include <string>
#include <vector>

#include "algebra/RationalT.h"
#include "algebra/ZeroSet.h"
#include "exact/number/Decimal.h"
#include "exact/zeros/RealZero.h"
#include "exact/zeros/SquareFree.h"

namespace Analyse {

// A real zero with its multiplicity; where it was found on an exact factor, that factor, so the
// zero can be shown rounded exactly.
struct Linearfaktor {
  double x;
  int vielfachheit;
  const exact::Polynomial* faktor = nullptr;
  exact::RealZero stelle{};
};

// The real zeros of one square-free factor, ascending; found once, then kept with the factor.
const std::vector<exact::RealZero>& Faktornullstellen(const exact::SquareFreeFactor& f);

// The real zeros of a polynomial given by its square-free decomposition, each found once on the
// factor it is a simple zero of and given that factor's multiplicity; ascending.
std::vector<Linearfaktor> Linearfaktoren(const std::vector<exact::SquareFreeFactor>& zerlegung);

// The zero x of an exact factor at the result rounding, rounded once.
exact::Decimal Gezeigt(const exact::Polynomial& faktor, const exact::RealZero& x);

// The same zeros as a zero set, points within 1e-5 of each other merged.
void Nullstellen(const std::vector<exact::SquareFreeFactor>& zerlegung, ZeroSet& Z);

// Their number list text at the result rounding: each point of the zero set as its exact zero
// rounded once.
std::string Nullstellentext(const std::vector<exact::SquareFreeFactor>& zerlegung);

// The same for an exact polynomial, through its square-free decomposition.
void Nullstellen(const exact::Polynomial& p, ZeroSet& Z);

// Z := the real zeros of f's numerator (term 0) or denominator (term 1, the gaps of f), found on
// the exact decomposition where f carries its exact terms.
void Termnullstellen(const RationalT& f, int term, ZeroSet& Z);

}  // namespace Analyse
