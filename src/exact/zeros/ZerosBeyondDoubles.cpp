#include "exact/zeros/ZerosBeyondDoubles.h"

#include <flint/fmpz_poly.h>

#include <limits>

namespace exact {
namespace {

// Divided by the highest power of x that divides it: its zeros other than 0.
Polynomial WithoutZeroAtZero(const Polynomial& p) {
  Polynomial q = p;
  slong zeros = 0;
  while (zeros < q.get()->length && fmpz_is_zero(q.get()->coeffs + zeros)) ++zeros;
  fmpq_poly_shift_right(q.get(), q.get(), zeros);
  return q;
}

// Whether q(t) has a zero with t > 0 (positive) or t < 0; q is square-free with q(0) != 0.
bool HasZeroOnSide(const Polynomial& q, bool positive) {
  const fmpz* c = q.get()->coeffs;
  if (q.Degree() == 1) return (fmpz_sgn(c) != fmpz_sgn(c + 1)) == positive;
  slong negatives = 0;
  slong positives = 0;
  _fmpz_poly_num_real_roots_sturm(&negatives, &positives, c, q.get()->length);
  return (positive ? positives : negatives) > 0;
}

// Whether p has a real zero of magnitude above the whole number m.
bool HasZeroAbove(const Polynomial& p, const Rational& m) {
  if (p.IsConstant()) return false;
  Rational bound;
  _fmpz_poly_bound_roots(fmpq_numref(bound.get()), p.get()->coeffs, p.get()->length);
  if (fmpq_cmp(bound.get(), m.get()) <= 0) return false;
  // Sturm's count takes a square-free polynomial.
  const Polynomial squareFree = p.Quotient(Polynomial::Gcd(p, p.Derivative()));
  for (const bool above : {true, false}) {
    // q(t) = p(t + m) or p(t - m): its zeros beyond 0 are those of p above m or below -m, and a
    // zero at t = 0 is m itself.
    Polynomial q = squareFree;
    Rational shift = m;
    if (!above) fmpq_neg(shift.get(), shift.get());
    _fmpz_poly_taylor_shift(q.get()->coeffs, fmpq_numref(shift.get()), q.get()->length);
    q = WithoutZeroAtZero(q);
    if (!q.IsConstant() && HasZeroOnSide(q, above)) return true;
  }
  return false;
}

}  // namespace

bool HasZeroAboveDoubles(const Polynomial& p) {
  return HasZeroAbove(p, Rational(std::numeric_limits<double>::max()));
}

bool HasZeroBelowDoubles(const Polynomial& p) {
  // The zeros of the reversed polynomial are the reciprocals, and 1 over the smallest normal
  // Double is the whole number 2^1022.
  const Polynomial q = WithoutZeroAtZero(p);
  Polynomial reversed;
  fmpq_poly_reverse(reversed.get(), q.get(), q.get()->length);
  return HasZeroAbove(reversed, Rational(1 / std::numeric_limits<double>::min()));
}

}  // namespace exact
