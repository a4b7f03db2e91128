#include <flint/fmpz_vec.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "algebra/CoreContext.h"
#include "algebra/PolynomT.h"
#include "algebra/TextSemantics.h"
#include "exact/function/TermText.h"
#include "exact/number/Decimal.h"
#include "exact/number/Integer.h"
#include "parser/String2Poly.h"
#include "roots/Quadratfrei.h"

namespace Analyse {
namespace {

std::string FactorText(const PolynomT& p) {
  return "(" + p.Term2String2() + ")";
}

// The content is at least 1, so only k > 1 writes a prefix.
std::string Produkt(const std::vector<std::string>& factors, std::int32_t k) {
  const std::string s = Feld2Prod(factors);
  return k > 1 ? text::Str(k) + " " + s : s;
}

// The whole-numbered leading coefficient by which a quotient that is not integral is divided, or 1
// when it is 0 or beyond the Int32 range: dividing by it must keep every coefficient finite.
std::int32_t LeadingDivisor(const PolynomT& p) {
  const double r = text::Round(p.Koeff[p.grad()]);
  if (r == 0 || !(r >= -2147483648.0 && r <= 2147483647.0)) return 1;
  return text::ToInt32(r);
}

// The level arithmetic on Doubles, with the tolerances of the Doubles' content and integer tests.
struct Doubles {
  using Poly = PolynomT;
  using Faktor = Potenz;

  // The product of the factors whose multiplicity exceeds level, each to the power of that excess
  // when gestuft, else once.
  static void Stufe(const std::vector<Potenz>& faktoren, int level, bool gestuft, PolynomT& r) {
    r.Einsen();
    for (const Potenz& f : faktoren) {
      PolynomT q;
      q.Koeff = f.faktor;
      const int n = gestuft ? f.vielfachheit - level : (f.vielfachheit > level ? 1 : 0);
      for (int i = 0; i < n; ++i) r.Produkt(r, q);
    }
  }
  static int Grad(const PolynomT& p) { return p.grad(); }
  static double Leitkoeffizient(const PolynomT& p) { return p.Koeff[p.grad()]; }
  static void Mal(PolynomT& p, double c) {
    for (double& k : p.Koeff) k = k * c;
  }
  static void Teilen(PolynomT& p, std::int32_t c) {
    for (double& k : p.Koeff) k = k / c;
  }
  static std::int32_t Inhalt(const PolynomT& p) { return p.ggF(); }
  static bool Ganzzahlig(const PolynomT& p) { return p.IstGanzzahlig(); }
  static std::int32_t Leitteiler(const PolynomT& p) { return LeadingDivisor(p); }
  static void Kopie(PolynomT& p, const PolynomT& q) { p.KopieVon(q); }
  static std::string Text(const PolynomT& p) { return FactorText(p); }
};

// The same exactly: whole numbers are whole, and every coefficient is shown rounded once.
struct Exakt {
  using Poly = exact::Polynomial;
  using Faktor = ExaktePotenz;

  static void Stufe(const std::vector<ExaktePotenz>& faktoren, int level, bool gestuft,
                    exact::Polynomial& r) {
    r = exact::Polynomial::Constant(1);
    for (const ExaktePotenz& f : faktoren) {
      const int n = gestuft ? f.vielfachheit - level : (f.vielfachheit > level ? 1 : 0);
      if (n > 0) r = r * f.faktor.Pow(static_cast<unsigned long>(n));
    }
  }
  static int Grad(const exact::Polynomial& p) { return p.Degree(); }
  static exact::Rational Leitkoeffizient(const exact::Polynomial& p) {
    return p.Coefficient(p.Degree());
  }
  static void Mal(exact::Polynomial& p, const exact::Rational& c) {
    fmpq_poly_scalar_mul_fmpq(p.get(), p.get(), c.get());
  }
  static void Mal(exact::Polynomial& p, std::int32_t c) {
    fmpq_poly_scalar_mul_si(p.get(), p.get(), c);
  }
  static void Teilen(exact::Polynomial& p, std::int32_t c) {
    fmpq_poly_scalar_div_si(p.get(), p.get(), c);
  }
  static bool Ganzzahlig(const exact::Polynomial& p) { return fmpz_is_one(p.get()->den) != 0; }
  // The integer content where it fits the Int32 of the Doubles' one, else 1.
  static std::int32_t Inhalt(const exact::Polynomial& p) {
    if (!Ganzzahlig(p) || p.IsZero()) return 1;
    exact::Integer c;
    _fmpz_vec_content(c.get(), p.get()->coeffs, p.get()->length);
    return fmpz_cmp_si(c.get(), std::numeric_limits<std::int32_t>::max()) <= 0
               ? static_cast<std::int32_t>(fmpz_get_si(c.get()))
               : 1;
  }
  static std::int32_t Leitteiler(const exact::Polynomial& p) {
    exact::Integer r;
    exact::RoundScaled(r.get(), Leitkoeffizient(p).get(), 0);
    if (fmpz_is_zero(r.get()) || !fmpz_fits_si(r.get())) return 1;
    const slong v = fmpz_get_si(r.get());
    if (v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
      return 1;
    return static_cast<std::int32_t>(v);
  }
  static void Kopie(exact::Polynomial& p, const exact::Polynomial& q) { p = q; }
  static std::string Text(const exact::Polynomial& p) {
    return "(" + exact::DisplayText(p, CoreContext::Instanz().Stellenzahl) + ")";
  }
};

// Moves the content of P onto G, the factor of the next level, and where P is then not integral
// its whole-numbered leading coefficient too.
template <typename A>
void KonstanteWeitergeben(typename A::Poly& P, typename A::Poly& G) {
  std::int32_t m = A::Inhalt(P);
  A::Mal(G, m);
  A::Teilen(P, m);
  if (!A::Ganzzahlig(P)) {
    m = A::Leitteiler(P);
    A::Teilen(P, m);
    A::Mal(G, m);
  }
}

// P is its leading coefficient times the powers of the factors. Level by level, the product of
// the factors whose multiplicity exceeds the level is one factor text, carrying the constant that
// its content and a whole-numbered leading coefficient leave over to the next level; since the
// factors are known, no division or rounding noise can split or merge a level.
template <typename A>
std::string Stufentext(typename A::Poly& P, const std::vector<typename A::Faktor>& faktoren) {
  std::vector<std::string> factors;
  typename A::Poly G;
  int level = 0;
  A::Stufe(faktoren, level + 1, true, G);
  while (A::Grad(G) >= 1 && A::Grad(G) < A::Grad(P)) {
    const auto lead = A::Leitkoeffizient(P);
    A::Stufe(faktoren, level, false, P);
    A::Mal(P, lead);
    KonstanteWeitergeben<A>(P, G);
    factors.push_back(A::Text(P));
    A::Kopie(P, G);
    ++level;
    A::Stufe(faktoren, level + 1, true, G);
  }
  const std::int32_t k = A::Inhalt(P);
  A::Teilen(P, k);
  factors.push_back(A::Text(P));
  return Produkt(factors, k);
}

}  // namespace

// Level by level, P is divided by its greatest common divisor G with P', and each quotient is a
// factor text.
void MFakFinden(std::string& s) {
  std::vector<std::string> factors;
  PolynomT P;
  PolynomT D;
  PolynomT G;
  bool ok = true;
  Parser::String2Poly(P, s, ok);
  D.Abl(P);
  G.ggT(P, D);
  // Below the zero tolerance the divisor of P and P' can come out as P itself; a level that
  // does not lower the degree would repeat for ever.
  while (G.grad() >= 1 && G.grad() < P.grad()) {
    P.PDurch(G, P, D);
    P.Runden(10);
    KonstanteWeitergeben<Doubles>(P, G);
    factors.push_back(FactorText(P));
    G.Runden(10);
    P.KopieVon(G);
    D.Abl(P);
    G.ggT(P, D);
  }
  const std::int32_t k = P.ggF();
  const int g = P.grad();
  for (int i = 0; i <= g; ++i) P.Koeff[i] = P.Koeff[i] / k;
  factors.push_back(FactorText(P));
  s = Produkt(factors, k);
}

void MFakFinden(std::string& s, const std::vector<Potenz>& faktoren) {
  PolynomT P;
  bool ok = true;
  Parser::String2Poly(P, s, ok);
  s = Stufentext<Doubles>(P, faktoren);
}

std::string Produkttext(const exact::Rational& lead, const std::vector<ExaktePotenz>& faktoren) {
  exact::Polynomial P;
  Exakt::Stufe(faktoren, 0, true, P);
  Exakt::Mal(P, lead);
  return Stufentext<Exakt>(P, faktoren);
}

std::string Feld2Prod(const std::vector<std::string>& a) {
  if (a.empty()) return "";
  std::string r = a[0];
  int run = 1;
  for (std::size_t j = 1; j < a.size(); ++j) {
    if (a[j] == a[j - 1]) {
      ++run;
    } else {
      if (run > 1) r += "^" + text::Str(run) + " ";
      r += a[j];
      run = 1;
    }
  }
  if (run > 1) r += "^" + text::Str(run);
  return r;
}

}  // namespace Analyse
