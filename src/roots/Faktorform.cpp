#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "algebra/CoreContext.h"
#include "algebra/PolynomT.h"
#include "algebra/TextSemantics.h"
#include "algebra/Zahlen.h"
#include "exact/function/TermText.h"
#include "roots/ExakteNullstellen.h"
#include "roots/Faktorform.h"
#include "roots/Nullstellen.h"
#include "roots/Quadratfrei.h"

namespace {

// With its factors where they are known.
std::string ProductText(const PolynomT& p, const std::vector<Analyse::Potenz>* faktoren) {
  std::string t = p.Term2String();
  if (faktoren) {
    Analyse::MFakFinden(t, *faktoren);
  } else {
    Analyse::MFakFinden(t);
  }
  return t;
}

// The rest without real zeros in front, the linear factors, a positive constant rest other than 1
// at the end.
std::string Text(const std::string& linear, bool restVorn, const std::string& rest,
                 const std::string& konstante) {
  std::string Y = linear;
  if (restVorn) {
    Y = rest + Y;
  } else if (!konstante.empty()) {
    Y += " * " + konstante;
  }
  if (text::Left(Y, 2) == " *") Y = text::Mid(Y, 3);
  return Y;
}

std::string Text(std::vector<Analyse::Linearfaktor> linear, const PolynomT& rest,
                 const std::vector<Analyse::Potenz>* faktoren = nullptr) {
  std::string Y;
  for (Analyse::Linearfaktor l : linear) {
    Zahl::RundnfAusg(l.x);
    Y += " * " + Zahl::Nulls2FakStr(l.x, l.vielfachheit);
  }
  const bool vorn = rest.grad() > 0 || rest.Koeff[0] < 0;
  return Text(Y, vorn, vorn ? ProductText(rest, faktoren) : "",
              rest.Koeff[0] != 1 ? text::Str(rest.Koeff[0]) : "");
}

// The part without real zeros of a square-free factor with real zeros, exactly, where those zeros
// make up a factor whose whole-number coefficients their Doubles tell: the product of their linear
// factors times the leading coefficient, rounded to whole numbers, must divide the factor and have
// a zero in the bracket of each of them.
std::optional<exact::Polynomial> OhneReelleNullstellen(const exact::SquareFreeFactor& f) {
  const std::vector<exact::RealZero>& zeros = Analyse::Faktornullstellen(f);
  PolynomT L;
  L.Koeff[0] = f.factor.Coefficient(f.factor.Degree()).ToDouble();
  PolynomT linear;
  linear.Koeff[1] = 1;
  for (const exact::RealZero& z : zeros) {
    linear.Koeff[0] = -z.x;
    L.Produkt(L, linear);
  }
  exact::Polynomial reell;
  for (int j = 0; j <= static_cast<int>(zeros.size()); ++j) {
    const double c = std::round(L.Koeff[j]);
    if (!(std::abs(L.Koeff[j]) < 0x1p52)) return std::nullopt;
    fmpz_t whole;
    fmpz_init(whole);
    fmpz_set_d(whole, c);
    fmpq_poly_set_coeff_fmpz(reell.get(), j, whole);
    fmpz_clear(whole);
  }
  if (reell.Degree() != static_cast<int>(zeros.size()) || !f.factor.DividedBy(reell))
    return std::nullopt;
  for (const exact::RealZero& z : zeros) {
    const int lo = reell.SignAt(z.Lo());
    const int hi = reell.SignAt(z.Hi());
    if (z.lo == z.hi ? lo != 0 : lo * hi > 0) return std::nullopt;
  }
  return f.factor.Quotient(reell);
}

}  // namespace

std::string PolynomT::Faktorform() const {
  if (grad() < 1) return Term2String2();
  PolynomT Q;
  Q.KopieVon(*this);
  ZeroSet S;
  Analyse::FindeNullstellen(Q, S);
  if (S.count() == 0) return ProductText(Q, nullptr);

  std::vector<Analyse::Linearfaktor> linear;
  for (int i = 1; i <= S.count(); ++i) {
    const double z = S[i];
    // A zero kept for the sign change of P across it, not for a small value, is a simple zero:
    // its value stays above the zero tolerance, so it is divided off once.
    int V = 0;
    if (Zahl::IstNull(FWert(z))) {
      V = Analyse::Abspalten(Q, z);
    } else {
      V = Q.grad() > 0 ? 1 : 0;
      Analyse::DurchLinearfaktor(Q, z, 1);
    }
    // A point that divides nothing off writes no factor, so the factors multiply to P.
    if (V > 0) linear.push_back({z, V});
  }
  return Text(linear, Q);
}

namespace Analyse {

std::string Faktorform(const exact::Polynomial& exakt,
                       const std::vector<exact::SquareFreeFactor>& zerlegung) {
  const int stellen = CoreContext::Instanz().Stellenzahl;
  if (exakt.IsConstant()) return exact::DisplayText(exakt, stellen);
  std::string linear;
  for (const Linearfaktor& l : Linearfaktoren(zerlegung)) {
    const exact::Decimal z = Gezeigt(*l.faktor, l.stelle);
    linear += " * " + Zahl::Linearfaktortext(z.sign, z.magnitude, l.vielfachheit);
  }
  const exact::Rational lead = exakt.Coefficient(exakt.Degree());
  // The rest is exact where every factor's part without real zeros is known exactly.
  std::vector<ExaktePotenz> exakte;
  bool alleExakt = true;
  for (const exact::SquareFreeFactor& f : zerlegung) {
    const std::size_t reelle = Faktornullstellen(f).size();
    if (reelle == 0) {
      exakte.push_back({f.factor.Monic(), f.multiplicity});
    } else if (f.factor.Degree() > static_cast<int>(reelle)) {
      const std::optional<exact::Polynomial> rest = OhneReelleNullstellen(f);
      alleExakt = alleExakt && rest;
      if (rest) exakte.push_back({rest->Monic(), f.multiplicity});
    }
  }
  if (alleExakt) {
    const bool vorn = !exakte.empty() || lead.Sign() < 0;
    return Text(linear, vorn, vorn ? Produkttext(lead, exakte) : "",
                fmpq_is_one(lead.get()) ? "" : text::Str(lead.ToDouble()));
  }
  // Otherwise a factor with real zeros is simple, so dividing its own zeros off it once each
  // leaves its part of the rest as accurate as Doubles hold it, and that part has degree 41 at
  // most; a factor without real zeros is all rest, kept exact.
  exact::Polynomial ohneReelle = exact::Polynomial::Constant(1);
  fmpq_poly_set_fmpq(ohneReelle.get(), lead.get());
  for (const exact::SquareFreeFactor& f : zerlegung)
    if (Faktornullstellen(f).empty())
      ohneReelle = ohneReelle * f.factor.Monic().Pow(static_cast<unsigned long>(f.multiplicity));
  PolynomT rest;
  ohneReelle.RoundInto(rest);
  std::vector<Potenz> faktoren;
  for (const exact::SquareFreeFactor& f : zerlegung) {
    PolynomT Q;
    f.factor.Monic().RoundInto(Q);
    for (const exact::RealZero& z : Faktornullstellen(f)) DurchLinearfaktor(Q, z.x, 1);
    if (Q.grad() < 1) continue;
    if (!Faktornullstellen(f).empty())
      for (int i = 0; i < f.multiplicity; ++i) rest.Produkt(rest, Q);
    faktoren.push_back({Q.Koeff, f.multiplicity});
  }
  const bool vorn = rest.grad() > 0 || rest.Koeff[0] < 0;
  return Text(linear, vorn, vorn ? ProductText(rest, &faktoren) : "",
              rest.Koeff[0] != 1 ? text::Str(rest.Koeff[0]) : "");
}

}  // namespace Analyse
