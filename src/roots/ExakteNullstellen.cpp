/*
 * Finds the real zeros of a polynomial given by its square-free decomposition, each computed once
 * per factor and cached on it, and orders them by their exact values. Gezeigte merges close runs,
 * and both Nullstellen and Nullstellentext go through it, so the zero set and the text list match
 * point for point. Termnullstellen uses the exact terms where the rational function carries them,
 * else the Double search.
 */
#include "roots/ExakteNullstellen.h"

#include <algorithm>
#include <cstddef>

#include "algebra/CoreContext.h"
#include "algebra/Zahlen.h"
#include "exact/function/Function.h"
#include "exact/zeros/RealZeros.h"
#include "exact/zeros/RoundedZero.h"
#include "exact/zeros/ZeroDistance.h"
#include "roots/Nullstellen.h"

namespace Analyse {
namespace {

// Dereferences faktor, so only entries built by Linearfaktoren, which always set it, may be
// passed.
exact::ZeroOf Of(const Linearfaktor& l) {
  return {*l.faktor, l.stelle};
}

// Of every run of zeros each within 1e-5 of its successor only the last stays, as in every zero
// set; on their exact values, since Doubles near a zero's scale cannot tell 1e-5 apart.
std::vector<Linearfaktor> Gezeigte(const std::vector<exact::SquareFreeFactor>& zerlegung) {
  const std::vector<Linearfaktor> linear = Linearfaktoren(zerlegung);
  exact::ZeroDistance merge("0.00001");
  std::vector<Linearfaktor> kept;
  // Only successors are compared, so runs chain: for 0, 6e-6 and 12e-6 only 12e-6 stays, although
  // it lies 1.2e-5 from 0.
  for (std::size_t i = 0; i < linear.size(); ++i)
    if (i + 1 == linear.size() || merge.FartherApart(Of(linear[i]), Of(linear[i + 1])))
      kept.push_back(linear[i]);
  return kept;
}

}  // namespace

const std::vector<exact::RealZero>& Faktornullstellen(const exact::SquareFreeFactor& f) {
  // Above degree 42 a factor has no place among the Doubles' polynomials, and no zeros here.
  std::optional<std::vector<exact::RealZero>>& zeros = *f.zeros;
  // The cache is filled on the first call only; later calls return the same stored vector.
  if (!zeros)
    zeros = f.factor.Degree() > PolynomT::kMaxGrad ? std::vector<exact::RealZero>{}
                                                   : exact::RealZeros(f.factor);
  return *zeros;
}

std::vector<Linearfaktor> Linearfaktoren(const std::vector<exact::SquareFreeFactor>& zerlegung) {
  std::vector<Linearfaktor> linear;
  for (const exact::SquareFreeFactor& f : zerlegung)
    for (const exact::RealZero& z : Faktornullstellen(f))
      linear.push_back({z.x, f.multiplicity, &f.factor, z});
  // Ordered by exact comparison rather than by the Doubles x, which may not tell close zeros of
  // different factors apart.
  std::sort(linear.begin(), linear.end(), [](const Linearfaktor& a, const Linearfaktor& b) {
    return exact::Below(Of(a), Of(b));
  });
  return linear;
}

exact::Decimal Gezeigt(const exact::Polynomial& faktor, const exact::RealZero& x) {
  return exact::Rounded(faktor, x, CoreContext::Instanz().Stellenzahl);
}

void Nullstellen(const std::vector<exact::SquareFreeFactor>& zerlegung, ZeroSet& Z) {
  std::vector<double> points;
  for (const Linearfaktor& l : Gezeigte(zerlegung)) points.push_back(l.x);
  Z.assign(points);
}

std::string Nullstellentext(const std::vector<exact::SquareFreeFactor>& zerlegung) {
  std::vector<std::string> zahlen;
  for (const Linearfaktor& l : Gezeigte(zerlegung))
    zahlen.push_back(Gezeigt(*l.faktor, l.stelle).Text());
  return Zahl::Zahlfeldtext(zahlen);
}

void Nullstellen(const exact::Polynomial& p, ZeroSet& Z) {
  // The decomposition, with its cached zeros, lives only for this call.
  Nullstellen(exact::SquareFree(p), Z);
}

void Termnullstellen(const RationalT& f, int term, ZeroSet& Z) {
  if (const exact::Function* e = exact::ExactOf(f)) {
    Nullstellen(e->TermFactors(term), Z);
  } else {
    // Term 0 takes the numerator Zl; any other value takes the denominator Nn.
    FindeNullstellen(term == 0 ? f.Zl : f.Nn, Z);
  }
}

}  // namespace Analyse
