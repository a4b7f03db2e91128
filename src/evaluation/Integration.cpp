#include "evaluation/Integration.h"

#include <algorithm>

#include "algebra/TextSemantics.h"
#include "algebra/Zahlen.h"
#include "exact/function/Function.h"
#include "exact/function/Term.h"
#include "exact/number/Decimal.h"

namespace Auswertung {

const std::string kGrenzeZuLang =
    "Eine Integrationsgrenze hat mehr als " + std::to_string(exact::kMaxNumberDigits) +
    " Stellen; mit so langen Zahlen rechnet das Programm nicht genau.";

std::optional<exact::Rational> Grenze(std::string text) {
  Zahl::ZahlFilter(text);
  const std::string_view zahl = text::ValText(text);
  if (exact::HasOverlongNumber(zahl)) return std::nullopt;
  return exact::ValueOf(zahl);
}

std::string Grenztext(const exact::Rational& grenze) {
  // Read from a decimal, a bound is one.
  const std::string betrag = grenze.DecimalMagnitude().value_or("0");
  return grenze.Sign() < 0 ? "-" + betrag : betrag;
}

exact::Terms Integrand(const RationalT& f) {
  if (const exact::Function* e = exact::ExactOf(f)) return {e->Numerator(), e->Denominator()};
  return {exact::Polynomial::Of(f.Zl),
          exact::Polynomial::Of(f.Nn).Pow(static_cast<unsigned long>(std::max(f.Np, 0)))};
}

namespace {

std::size_t Dezimalen(const exact::Rational& q) {
  const std::string t = Grenztext(q);
  const std::size_t punkt = t.find('.');
  return punkt == std::string::npos ? 0 : t.size() - punkt - 1;
}

// A pole is named as the gap list shows it, the user's chosen decimals; but those would name a
// pole beside a bound as a number outside the interval shown, as 1 for the pole 1.0000001 of
// [1.0000001;2], so it is named with more decimals where it lies within half a unit of the last
// place from a bound, at the latest with the bounds' own, where every point of the interval rounds
// to a number within it.
std::string Lueckentext(const exact::Pole& pol, const exact::Rational& a, const exact::Rational& b,
                        int stellen) {
  const bool aufsteigend = fmpq_cmp(a.get(), b.get()) <= 0;
  const int genug = static_cast<int>(std::max(Dezimalen(a), Dezimalen(b)));
  return pol.RoundedWithin(aufsteigend ? a : b, aufsteigend ? b : a, stellen, genug).Text();
}

}  // namespace

Integralwert Integriere(const RationalT& f, const exact::Rational& a, const exact::Rational& b,
                        int stellen) {
  Integralwert w;
  const exact::Terms t = Integrand(f);
  if (t.denominator.IsZero()) return w;
  exact::DefiniteIntegral::OrPole integral =
      exact::DefiniteIntegral::Of(t.numerator, t.denominator, a, b);
  if (!integral.integral) {
    w.luecke = Lueckentext(integral.pole, a, b, stellen);
  } else if (!integral.integral->BeyondDoubles()) {
    w.wert = std::move(integral.integral);
  }
  return w;
}

}  // namespace Auswertung
