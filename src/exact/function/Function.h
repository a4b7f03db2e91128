#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "algebra/PolynomT.h"
#include "exact/number/Decimal.h"
#include "exact/polynomial/Polynomial.h"
#include "exact/value/SeriesAtZero.h"
#include "exact/zeros/SquareFree.h"

class RationalT;

namespace exact {

// The exact numerator and denominator of a function f = Zl / Nn, with what the analysis asks of
// them, each worked out once on first use: the square-free decompositions of both terms, and the
// numerators and denominators of f, f' and f'' in lowest terms.
class Function {
 public:
  // Remembers the Doubles of f, so that it describes f only as long as they stay unchanged.
  Function(Polynomial numerator, Polynomial denominator, const RationalT& f);

  // True while f has the Doubles this was made for and no denominator exponent; the zero
  // function is 0 under any exponent.
  bool Describes(const RationalT& f) const;

  const Polynomial& Numerator() const { return terms_[0]; }
  const Polynomial& Denominator() const { return terms_[1]; }
  // The term text of the numerator (0) or the denominator (1): the fields, the function list and
  // the change test of every field write ask for it, and a long term takes a while to write.
  const std::string& TermText(int term) const;
  // The square-free decomposition of the numerator (0) or the denominator (1).
  const std::vector<SquareFreeFactor>& TermFactors(int term) const;
  // The square-free decomposition of the numerator of the derivative of order i = 0, 1, 2 in
  // lowest terms: its zeros are exactly the points where that derivative vanishes.
  const std::vector<SquareFreeFactor>& DerivativeFactors(int i) const;
  // Where f, f' or f'' vanish, each point once: square-free, pairwise coprime factors, each with
  // the derivatives it is a zero of (bit i for the derivative of order i).
  struct CriticalFactor {
    SquareFreeFactor factor;
    unsigned zeroOf;
  };
  const std::vector<CriticalFactor>& CriticalFactors() const;
  // The value of the derivative of order i at x, rounded once; nothing at a pole or where the
  // value lies beyond the Double range, which has no Double to show. Worked out from whole
  // numbers, since seeking the common divisor of long numbers would cost more than the rounding.
  std::optional<double> Value(int i, double x) const;
  // The same exactly.
  std::optional<Rational> Value(int i, const Rational& x) const;
  // f's series at the zero z of the square-free factor, for the values there of f's derivatives
  // up to order highest.
  SeriesAtZero SeriesAt(const Polynomial& factor, const RealZero& z, int highest) const;
  // At the zero of the series, for each order i whose bit is set in orders: the value at its
  // Double x as Value(i, x) gives it, and the value at the zero itself rounded once to decimals,
  // also where the zero is irrational or the value's nearest Double lies on the other side of a
  // rounding boundary; nothing where the zero is a pole or its value lies beyond the Double
  // range. Where x has no value or none within the range, the Double is that of the decimal.
  struct ValueAtZero {
    double atX;
    Decimal shown;
  };
  std::array<std::optional<ValueAtZero>, 3> Values(SeriesAtZero& at, unsigned orders,
                                                   int decimals) const;

 private:
  struct Quotient {
    Polynomial numerator;
    Polynomial denominator;
  };
  const Quotient& Derivative(int i) const;
  // The denominator b of f in lowest terms as g r, r its monic square-free part: the derivative
  // of order i has the denominator b r^i in lowest terms, and its numerator needs b' / g.
  struct Poles {
    Polynomial radical;
    Polynomial slope;
  };
  const Poles& PolesOfF() const;
  // Lets each fresh factor that equals a factor of a decomposition made before share its zeros,
  // so that the zeros of a factor are found once for the whole function.
  void ShareZeros(std::vector<SquareFreeFactor>& fresh) const;
  void ShareZeros(SquareFreeFactor& fresh) const;

  std::array<Polynomial, 2> terms_;
  std::array<std::array<double, PolynomT::kMaxGrad + 1>, 2> doubles_{};
  mutable std::array<std::optional<std::vector<SquareFreeFactor>>, 2> termFactors_;
  mutable std::array<std::optional<std::string>, 2> termTexts_;
  mutable std::vector<Quotient> derivatives_;
  // Whether the terms as read share no factor, so that f in lowest terms has their factors.
  mutable bool termsCoprime_ = false;
  mutable std::optional<Poles> poles_;
  mutable std::array<std::optional<std::vector<SquareFreeFactor>>, 3> derivativeFactors_;
  // For f' and f'', the square-free decomposition of what the numerator has beyond the factors it
  // inherits from the numerator before: a zero of multiplicity m of the one before is a zero of
  // multiplicity m - 1 of it, and this part vanishes at none of them.
  mutable std::array<std::vector<SquareFreeFactor>, 2> newFactors_;
  mutable std::optional<std::vector<CriticalFactor>> criticalFactors_;
};

// The exact terms of f, where f carries them and they still describe it.
const Function* ExactOf(const RationalT& f);

}  // namespace exact
