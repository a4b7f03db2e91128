#include "exact/Function.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "algebra/RationalT.h"
#include "exact/TermText.h"

namespace exact {
namespace {

// a / b in lowest terms, the denominator monic.
void Reduce(Polynomial& a, Polynomial& b) {
  // A zero denominator is refused before any function is made; it has no lowest terms.
  if (b.IsZero()) return;
  const Polynomial g = Polynomial::Gcd(a, b);
  a = a.Quotient(g);
  b = b.Quotient(g);
  const Rational lead = b.Coefficient(b.Degree());
  fmpq_poly_scalar_div_fmpq(a.get(), a.get(), lead.get());
  fmpq_poly_scalar_div_fmpq(b.get(), b.get(), lead.get());
}

// The nearest Double of v; nothing beyond the Double range.
std::optional<double> Nearest(const Rational& v) {
  const double nearest = v.ToDouble();
  if (!std::isfinite(nearest)) return std::nullopt;
  return nearest;
}

}  // namespace

Function::Function(Polynomial numerator, Polynomial denominator, const RationalT& f)
    : terms_{std::move(numerator), std::move(denominator)}, doubles_{f.Zl.Koeff, f.Nn.Koeff} {}

bool Function::Describes(const RationalT& f) const {
  return (f.Np == 1 || Numerator().IsZero()) && f.Zl.Koeff == doubles_[0] &&
         f.Nn.Koeff == doubles_[1];
}

const std::string& Function::TermText(int term) const {
  auto& slot = termTexts_[static_cast<std::size_t>(term)];
  if (!slot) slot = exact::TermText(terms_[static_cast<std::size_t>(term)]);
  return *slot;
}

const std::vector<SquareFreeFactor>& Function::TermFactors(int term) const {
  auto& slot = termFactors_[static_cast<std::size_t>(term)];
  if (!slot) {
    std::vector<SquareFreeFactor> factors = SquareFree(terms_[static_cast<std::size_t>(term)]);
    ShareZeros(factors);
    slot = std::move(factors);
  }
  return *slot;
}

const Function::Quotient& Function::Derivative(int i) const {
  if (derivatives_.empty()) {
    Quotient f{Numerator(), Denominator()};
    Reduce(f.numerator, f.denominator);
    derivatives_.push_back(std::move(f));
  }
  while (static_cast<int>(derivatives_.size()) <= i) {
    const Quotient& q = derivatives_.back();
    Quotient d{q.numerator.Derivative() * q.denominator - q.numerator * q.denominator.Derivative(),
               q.denominator * q.denominator};
    Reduce(d.numerator, d.denominator);
    derivatives_.push_back(std::move(d));
  }
  return derivatives_[static_cast<std::size_t>(i)];
}

const std::vector<SquareFreeFactor>& Function::DerivativeFactors(int i) const {
  auto& slot = derivativeFactors_[static_cast<std::size_t>(i)];
  if (!slot) {
    std::vector<SquareFreeFactor> factors = SquareFree(Derivative(i).numerator);
    ShareZeros(factors);
    slot = std::move(factors);
  }
  return *slot;
}

const std::vector<Function::CriticalFactor>& Function::CriticalFactors() const {
  if (criticalFactors_) return *criticalFactors_;
  // The zeros of each numerator once, without multiplicity; the zero polynomial has none here.
  std::array<Polynomial, 3> radical;
  for (std::size_t i = 0; i < 3; ++i) {
    radical[i] = Polynomial::Constant(1);
    for (const SquareFreeFactor& s : DerivativeFactors(static_cast<int>(i)))
      radical[i] = radical[i] * s.factor;
  }
  // piece[m] vanishes exactly at the points that are zeros of the numerators in m and no other:
  // the common part of those, with what the larger sets take divided off first.
  std::array<Polynomial, 8> piece;
  for (unsigned m = 7; m >= 1; --m) {
    Polynomial p;
    for (unsigned i = 0; i < 3; ++i)
      if ((m >> i) & 1) p = p.IsZero() ? radical[i] : Polynomial::Gcd(p, radical[i]);
    for (unsigned larger = m + 1; larger <= 7; ++larger)
      if ((larger & m) == m) p = p.Quotient(Polynomial::Gcd(p, piece[larger]));
    piece[m] = p;
  }
  std::vector<CriticalFactor> factors;
  for (unsigned m = 1; m <= 7; ++m) {
    std::vector<SquareFreeFactor> fresh = SquareFree(piece[m]);
    ShareZeros(fresh);
    for (SquareFreeFactor& s : fresh) factors.push_back({std::move(s), m});
  }
  criticalFactors_ = std::move(factors);
  return *criticalFactors_;
}

void Function::ShareZeros(std::vector<SquareFreeFactor>& fresh) const {
  const auto share = [&fresh](const std::vector<SquareFreeFactor>& known) {
    for (SquareFreeFactor& f : fresh)
      for (const SquareFreeFactor& k : known)
        if (f.factor == k.factor) f.zeros = k.zeros;
  };
  for (const auto& slot : termFactors_)
    if (slot) share(*slot);
  for (const auto& slot : derivativeFactors_)
    if (slot) share(*slot);
}

std::optional<double> Function::Value(int i, double x) const {
  const Quotient& q = Derivative(i);
  Rational v;
  if (!Polynomial::QuotientAt(q.numerator, q.denominator, x, v.get())) return std::nullopt;
  return Nearest(v);
}

std::optional<Function::ValueAtZero> Function::Value(int i, const Polynomial& factor,
                                                     const RealZero& z, int decimals) const {
  // The value at z.x is worked out once, for its Double and for the rounding, where it is the
  // decimal itself if z.x is the zero, and otherwise the point from which the bounds at z start.
  const Quotient& q = Derivative(i);
  Rational v;
  if (!Polynomial::QuotientAt(q.numerator, q.denominator, z.x, v.get())) return std::nullopt;
  const std::optional<double> atX = Nearest(v);
  if (!atX) return std::nullopt;
  const std::optional<Decimal> shown =
      Rounded(q.numerator, q.denominator, factor, z, v, *atX, decimals);
  if (!shown) return std::nullopt;
  return ValueAtZero{*atX, *shown};
}

std::optional<Rational> Function::Value(int i, const Rational& x) const {
  const Quotient& q = Derivative(i);
  const Rational d = q.denominator.ValueAt(x);
  if (d.Sign() == 0) return std::nullopt;
  Rational v = q.numerator.ValueAt(x);
  fmpq_div(v.get(), v.get(), d.get());
  return v;
}

const Function* ExactOf(const RationalT& f) {
  return f.exakt && f.exakt->Describes(f) ? f.exakt.get() : nullptr;
}

}  // namespace exact
