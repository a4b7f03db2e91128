#pragma once

#include <memory>
#include <optional>

#include "exact/integral/Pole.h"
#include "exact/number/Ball.h"
#include "exact/number/Decimal.h"
#include "exact/polynomial/Polynomial.h"

namespace exact {

class ComplexRoots;

// The definite integral of a rational function between two rational bounds: an exact rational
// part, and the logarithms and arc tangents of the rest, held as a ball that the precision is
// raised for until the rounding is decided, at the zeros of the rest's denominator, which are
// found once and found again only for a higher precision than they came with; where zeros lie so
// close together that finding them takes long, by quadrature first, while that is cheap. The rest
// is dropped where it is exactly 0: where Hermite's reduction leaves none, or where it is odd about
// the middle of the interval; where its ball holds a rounding boundary, its logarithms at rational
// zeros are asked whether they cancel.
class DefiniteIntegral {
 public:
  // Refused where a pole of the function lies in the closed interval.
  struct OrPole;

  // The integral over [a; a], 0.
  DefiniteIntegral() = default;

  // n / d from a to b; d must not be 0.
  static OrPole Of(const Polynomial& n, const Polynomial& d, const Rational& a, const Rational& b);

  // Rounded once to decimals. Where the ball still holds a rounding boundary at the highest
  // precision (a rest at irrational zeros that is 0 without symmetry), the rest is taken for 0 if
  // its ball holds 0, since a value on a boundary is rational and the rest is either 0 or
  // transcendental; otherwise the ball's midpoint is rounded.
  Decimal Rounded(int decimals) const;
  // Whether the magnitude lies above the largest Double.
  bool BeyondDoubles() const;

  // The highest precision is this many bits, or four times the bits of the rest's terms and the
  // bounds where that is more: a logarithm of 1 - 10^-2600 is not 0, however small.
  static constexpr long kMaxPrecision = 8192;

 private:
  // Up to this many bits the quadrature's cost stays within a tenth of a second, also for poles
  // that the zeros' search would take seconds to tell apart.
  static constexpr long kQuadraturePrecision = 512;

  // The rest's ball at precision bits at least.
  const Ball& Rest(long precision) const;
  // The whole integral's ball at precision bits at least.
  Ball Enclosure(long precision) const;

  Rational rational_;
  Polynomial logNumerator_;
  Polynomial logDenominator_;
  Rational a_;
  Rational b_;
  long maxPrecision_ = kMaxPrecision;
  mutable Ball rest_;
  mutable long precision_ = 0;
  // Whether the rest is still to be tried by quadrature: where the zeros of its denominator lie
  // close together, until the quadrature has failed up to its highest precision.
  mutable bool quadrature_ = false;
  mutable std::shared_ptr<const ComplexRoots> roots_;
};

struct DefiniteIntegral::OrPole {
  std::optional<DefiniteIntegral> integral;
  // Where integral is empty: the largest pole in the closed interval, decided exactly.
  Pole pole;
};

}  // namespace exact
