/*
 * Builds the exact terms of the results of products, differences, reciprocals, shifts and
 * derivatives from Function's exact terms, checks whether the program may take a result, and
 * stores an accepted one in a RationalT beside its nearest Doubles. Refusal is meant to be asked
 * before Assign, which itself only rejects what cannot be rounded.
 */
#include "exact/function/Operations.h"

#include <memory>
#include <string>

#include "algebra/TextSemantics.h"
#include "exact/function/TermText.h"

namespace exact {
namespace {

// p(x - a).
Polynomial Shift(const Polynomial& p, const Rational& a) {
  Polynomial xMinusA = Polynomial::X();
  // x - a is composed into p, so p = x^2 with a = 1 gives x^2 - 2x + 1.
  fmpq_poly_sub_fmpq(xMinusA.get(), xMinusA.get(), a.get());
  Polynomial r;
  fmpq_poly_compose(r.get(), p.get(), xMinusA.get());
  return r;
}

Polynomial Times(const Polynomial& p, const Rational& c) {
  Polynomial r;
  fmpq_poly_scalar_mul_fmpq(r.get(), p.get(), c.get());
  return r;
}

}  // namespace

bool Readable(const Terms& t) {
  return Readable(t.numerator) && Readable(t.denominator);
}

std::optional<std::string> Refusal(const Terms& t, const std::string& zuGross) {
  // Readability is tested first, so an overlong term text is named as such even where its
  // coefficients are also out of range.
  if (!Readable(t)) return kZuLangeKoeffizienten;
  const OutOfRange why = RangeOf(t.numerator, t.denominator);
  if (why == OutOfRange::kLargeCoefficient) return zuGross;
  if (why != OutOfRange::kNo) return ResultRefusal(why);
  if (HasAsymptoteBeyondDoubles(t.numerator, t.denominator)) return kAsymptoteZuGross;
  return std::nullopt;
}

bool Assign(RationalT& f, const Terms& t) {
  RationalT r;
  // Everything is rounded into r first, so f is left untouched when any check fails.
  if (t.numerator.IsZero() || !t.numerator.RoundInto(r.Zl) || !t.denominator.RoundInto(r.Nn) ||
      r.Nn.grad() < 0)
    return false;
  f.Zl.KopieVon(r.Zl);
  f.Nn.KopieVon(r.Nn);
  f.Np = 1;
  // Made after Zl, Nn and Np are set, since the Function remembers these Doubles to tell later
  // whether it still describes f.
  f.exakt = std::make_shared<const Function>(t.numerator, t.denominator, f);
  return true;
}

Terms Product(const Function& f, const Function& g) {
  return {f.Numerator() * g.Numerator(), f.Denominator() * g.Denominator()};
}

Terms Difference(const Function& g, const Function& f) {
  const Polynomial numerator = g.Numerator() * f.Denominator() - g.Denominator() * f.Numerator();
  const Polynomial denominator = g.Denominator() * f.Denominator();
  // For g = f = 1/x the numerator is x - x = 0, and the monic gcd of 0 and x^2 is x^2, giving 0
  // over 1.
  const Polynomial common = Polynomial::Gcd(numerator, denominator);
  return {numerator.Quotient(common), denominator.Quotient(common)};
}

Terms Reciprocal(const Function& f) {
  return {f.Denominator(), f.Numerator()};
}

Terms Shifted(const Function& f, const Rational& a, const Rational& b) {
  const Polynomial numerator = f.Numerator() + Times(f.Denominator(), b);
  return {Shift(numerator, a), Shift(f.Denominator(), a)};
}

DerivativeTerms Derivative(const Function& f) {
  const Polynomial& n = f.Numerator();
  const Polynomial& d = f.Denominator();
  if (d.IsConstant()) return {{n.Derivative(), d}, 1};
  return {{n.Derivative() * d - n * d.Derivative(), d}, 2};
}

Rational ValueOf(std::string_view number) {
  std::string_view digits = text::ValText(number);
  const bool negative = !digits.empty() && digits.front() == '-';
  if (negative) digits.remove_prefix(1);
  Rational v;
  // A text without any digit is taken as 0.
  if (digits.find_first_of("0123456789") == std::string_view::npos) return v;
  // The decimal is read as a constant polynomial, whose coefficient 0 is its value.
  fmpq_poly_get_coeff_fmpq(v.get(), Polynomial::Decimal(digits).get(), 0);
  if (negative) fmpq_neg(v.get(), v.get());
  return v;
}

}  // namespace exact
