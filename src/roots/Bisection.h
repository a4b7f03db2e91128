#pragma once

#include <cmath>

#include "algebra/TextSemantics.h"

namespace Analyse::detail {

// (a + b) / 2, also where a + b overflows, as it does for ends near the largest Double; the
// bisection asks for it at every step, where std::midpoint's tests of both magnitudes cost more.
inline double Midpoint(double a, double b) {
  const double m = (a + b) / 2;
  return std::isinf(m) ? a / 2 + b / 2 : m;
}

// One bisection of [a, b] down to a width of 1e-13, split into its steps so that several
// brackets can be halved side by side. It keeps f(a) instead of evaluating it again: the value at
// the new left end is the value at the midpoint just taken.
struct Bisection {
  double a = 0;
  double b = 0;
  double fa = 0;
  // A bracket no wider than 1e-13 from the start ends at its midpoint, never outside it.
  double m = Midpoint(a, b);

  // Sets the next midpoint and tells whether f is wanted there. From magnitude 512 on
  // neighbouring Doubles lie more than 1e-13 apart, so the midpoint can round onto an end; the
  // bracket cannot shrink any more and the halving ends on that point (also for an infinite end).
  bool NextMidpoint() {
    if (!(b - a > 1e-13)) return false;
    m = Midpoint(a, b);
    return a < m && m < b;
  }

  void Take(double fm) {
    if (fa * fm > 0) {
      a = m;
      fa = fm;
    } else {
      b = m;
    }
  }

  // The last midpoint, snapped to a whole number within 1e-10. Round(-3e-11) is -0, which must
  // not reach a zero set.
  double Result() const {
    const double r = text::Round(m);
    return (std::abs(m - r) < 1e-10 ? r : m) + 0.0;
  }
};

template <typename Evaluate>
double Bisect(const Evaluate& f, double a, double b, double fa) {
  Bisection s{a, b, fa};
  while (s.NextMidpoint()) s.Take(f(s.m));
  return s.Result();
}

}  // namespace Analyse::detail
