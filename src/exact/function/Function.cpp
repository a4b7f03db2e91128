#include "exact/function/Function.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "algebra/RationalT.h"
#include "exact/function/Operations.h"
#include "exact/function/TermText.h"
#include "exact/value/RoundedValue.h"

namespace exact {
namespace {

// a / b in lowest terms, the denominator monic; true where a and b share no factor.
bool Reduce(Polynomial& a, Polynomial& b) {
  // A zero denominator is refused before any function is made; it has no lowest terms.
  if (b.IsZero()) return true;
  const Polynomial g = Polynomial::Gcd(a, b);
  const bool coprime = g.IsConstant();
  if (!coprime) {
    a = a.Quotient(g);
    b = b.Quotient(g);
  }
  const Rational lead = b.Coefficient(b.Degree());
  if (!fmpq_is_one(lead.get())) {
    fmpq_poly_scalar_div_fmpq(a.get(), a.get(), lead.get());
    fmpq_poly_scalar_div_fmpq(b.get(), b.get(), lead.get());
  }
  return coprime;
}

// The product of the factors of a multiplicity from lowest to highest.
Polynomial Product(const std::vector<SquareFreeFactor>& factors, int lowest,
                   int highest = std::numeric_limits<int>::max()) {
  std::optional<Polynomial> p;
  for (const SquareFreeFactor& s : factors)
    if (s.multiplicity >= lowest && s.multiplicity <= highest) p = p ? *p * s.factor : s.factor;
  return p ? std::move(*p) : Polynomial::Constant(1);
}

// The decomposition of a derivative's numerator from that of the numerator before, each factor
// of which it keeps with one multiplicity less, and that of the rest: factors of equal
// multiplicity multiply, as they are coprime.
std::vector<SquareFreeFactor> Merged(const std::vector<SquareFreeFactor>& before,
                                     const std::vector<SquareFreeFactor>& rest) {
  std::vector<SquareFreeFactor> merged;
  for (const SquareFreeFactor& s : before)
    if (s.multiplicity > 1) merged.push_back({s.factor, s.multiplicity - 1});
  for (const SquareFreeFactor& s : rest) {
    const auto same = std::find_if(merged.begin(), merged.end(), [&s](const SquareFreeFactor& m) {
      return m.multiplicity == s.multiplicity;
    });
    if (same == merged.end()) {
      merged.push_back({s.factor, s.multiplicity});
    } else {
      same->factor = same->factor * s.factor;
    }
  }
  std::sort(merged.begin(), merged.end(), [](const SquareFreeFactor& a, const SquareFreeFactor& b) {
    return a.multiplicity < b.multiplicity;
  });
  return merged;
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
    termsCoprime_ = Reduce(f.numerator, f.denominator);
    derivatives_.push_back(std::move(f));
  }
  while (static_cast<int>(derivatives_.size()) <= i) {
    // With f = a / b in lowest terms, b = g r and h = b' / g, the derivative of order k is
    // c / (b r^k) in lowest terms, and (c / (b r^k))' = (c' r - c (h + k r')) / (b r^(k+1)) is too:
    // a zero of multiplicity e of b r^k is one of multiplicity e - 1 of c' b r^k - c (b r^k)',
    // which divided by g r^k leaves a numerator coprime to the denominator. No gcd is sought.
    const Poles& poles = PolesOfF();
    const Quotient& q = derivatives_.back();
    if (poles.radical.IsConstant()) {
      // A polynomial f: b = r = 1.
      derivatives_.push_back({q.numerator.Derivative(), q.denominator});
      continue;
    }
    const Polynomial k = Polynomial::Constant(static_cast<long>(derivatives_.size()) - 1);
    Quotient d{q.numerator.Derivative() * poles.radical -
                   q.numerator * (poles.slope + k * poles.radical.Derivative()),
               q.denominator * poles.radical};
    derivatives_.push_back(std::move(d));
  }
  return derivatives_[static_cast<std::size_t>(i)];
}

const Function::Poles& Function::PolesOfF() const {
  if (poles_) return *poles_;
  const Polynomial& b = Derivative(0).denominator;
  Polynomial radical;
  if (termsCoprime_) {
    // b is the denominator as read over its leading coefficient, with its square-free factors.
    radical = Product(TermFactors(1), 1).Monic();
  } else {
    radical = b.Quotient(Polynomial::Gcd(b, b.Derivative()));
  }
  const Polynomial g = b.Quotient(radical);
  Polynomial slope = g.IsConstant() ? b.Derivative() : b.Derivative().Quotient(g);
  poles_ = Poles{std::move(radical), std::move(slope)};
  return *poles_;
}

const std::vector<SquareFreeFactor>& Function::DerivativeFactors(int i) const {
  auto& slot = derivativeFactors_[static_cast<std::size_t>(i)];
  if (slot) return *slot;
  std::vector<SquareFreeFactor> factors;
  if (i == 0) {
    const Polynomial& numerator = Derivative(0).numerator;
    // Terms without common factor leave f the numerator as read over a constant.
    factors = termsCoprime_ ? TermFactors(0) : SquareFree(numerator);
  } else {
    auto& fresh = newFactors_[static_cast<std::size_t>(i - 1)];
    const std::vector<SquareFreeFactor>& before = DerivativeFactors(i - 1);
    Polynomial inherited = Polynomial::Constant(1);
    for (const SquareFreeFactor& s : before)
      if (s.multiplicity > 1)
        inherited = inherited * s.factor.Pow(static_cast<unsigned long>(s.multiplicity - 1));
    const Polynomial& numerator = Derivative(i).numerator;
    fresh = SquareFree(inherited.IsConstant() ? numerator : numerator.Quotient(inherited));
    factors = Merged(before, fresh);
  }
  ShareZeros(factors);
  slot = std::move(factors);
  return *slot;
}

const std::vector<Function::CriticalFactor>& Function::CriticalFactors() const {
  if (criticalFactors_) return *criticalFactors_;
  const std::vector<SquareFreeFactor>& zeros = DerivativeFactors(0);
  DerivativeFactors(2);
  const std::vector<SquareFreeFactor>& extrema = newFactors_[0];
  const std::vector<SquareFreeFactor>& inflections = newFactors_[1];
  // A zero of f of multiplicity m is one of f' of multiplicity m - 1 and of f'' of m - 2, and what
  // f' and f'' have beyond that vanishes at no zero of the numerator before them; so a simple zero
  // of f is one of f'' only through a common factor, and everything else is known.
  Polynomial simple = Product(zeros, 1, 1);
  Polynomial beyond = Product(inflections, 1);
  const Polynomial simpleInflections = Polynomial::Gcd(simple, beyond).Primitive();
  if (!simpleInflections.IsConstant()) {
    simple = simple.Quotient(simpleInflections);
    beyond = beyond.Quotient(simpleInflections);
  }
  // piece[m] vanishes exactly at the points that are zeros of the numerators in m and no other.
  std::array<Polynomial, 8> piece;
  piece[1] = std::move(simple);
  piece[2] = Product(extrema, 1, 1);
  piece[3] = Product(zeros, 2, 2);
  piece[4] = std::move(beyond);
  piece[5] = simpleInflections;
  piece[6] = Product(extrema, 2);
  piece[7] = Product(zeros, 3);
  std::vector<CriticalFactor> factors;
  for (unsigned m = 1; m <= 7; ++m) {
    if (piece[m].IsConstant()) continue;
    // Products and exact quotients of square-free factors keep their form.
    factors.push_back({{std::move(piece[m]), 1}, m});
    ShareZeros(factors.back().factor);
  }
  criticalFactors_ = std::move(factors);
  return *criticalFactors_;
}

void Function::ShareZeros(std::vector<SquareFreeFactor>& fresh) const {
  for (SquareFreeFactor& f : fresh) ShareZeros(f);
}

void Function::ShareZeros(SquareFreeFactor& fresh) const {
  const auto share = [&fresh](const std::vector<SquareFreeFactor>& known) {
    for (const SquareFreeFactor& k : known)
      if (fresh.factor == k.factor) fresh.zeros = k.zeros;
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

SeriesAtZero Function::SeriesAt(const Polynomial& factor, const RealZero& z, int highest) const {
  const Quotient& f = Derivative(0);
  return SeriesAtZero(f.numerator, f.denominator, factor, z, highest);
}

std::array<std::optional<Function::ValueAtZero>, 3> Function::Values(SeriesAtZero& at,
                                                                     unsigned orders,
                                                                     int decimals) const {
  // The value at x is worked out once, for its Double and for the rounding, where it is the
  // decimal itself if x is the zero, and otherwise the point from which the bounds at the zero
  // start. All are known before the first rounding, so that the balls there start with the bits
  // that each needs.
  const RealZero& z = at.Point();
  std::array<Rational, 3> v;
  std::array<bool, 3> pole{};
  // Beside the zero, closer than the next Double, x may be a pole or have a value beyond the
  // Doubles while the zero has none: the bounds there then start from its bracket alone, an
  // infinite Double of the value at x leaving out those from Doubles.
  constexpr double kNone = std::numeric_limits<double>::infinity();
  std::array<double, 3> atX{kNone, kNone, kNone};
  for (std::size_t i = 0; i <= 2; ++i) {
    if (!((orders >> i) & 1)) continue;
    const Quotient& q = Derivative(static_cast<int>(i));
    pole[i] = !Polynomial::QuotientAt(q.numerator, q.denominator, z.x, v[i].get());
    if (!pole[i]) atX[i] = Nearest(v[i]).value_or(kNone);
    at.Expect(atX[i], decimals);
  }
  std::array<std::optional<ValueAtZero>, 3> values;
  for (std::size_t i = 0; i <= 2; ++i) {
    if (!((orders >> i) & 1) || (z.signAtLo == 0 && atX[i] == kNone)) continue;
    const Quotient& q = Derivative(static_cast<int>(i));
    const std::optional<Decimal> shown =
        Rounded(q.numerator, q.denominator, at, static_cast<int>(i), pole[i] ? nullptr : &v[i],
                atX[i], decimals);
    if (!shown) continue;
    // Whether the value lies beyond the Doubles is decided at the zero too; below 10^308 it
    // never does.
    const std::string& m = shown->magnitude;
    if (atX[i] != kNone && std::min(m.find('.'), m.size()) < 309) {
      values[i] = ValueAtZero{atX[i], *shown};
      continue;
    }
    const std::optional<double> atShown = Nearest(ValueOf(shown->Text()));
    if (atShown) values[i] = ValueAtZero{atX[i] != kNone ? atX[i] : *atShown, *shown};
  }
  return values;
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
