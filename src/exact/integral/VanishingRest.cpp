/*
 * Decides exactly whether the integral of n / d over [a; b] is 0, by two independent tests that
 * share no state. OddAbout shifts n and d to the middle of the interval and checks one polynomial
 * identity. RationalLogarithmsCancel factors d over the integers and takes each rational zero's
 * residue and ratio. It then compares two whole-number products built from them.
 */
#include "exact/integral/VanishingRest.h"

#include <flint/fmpz_poly_factor.h>

#include <vector>

#include "exact/number/Integer.h"

namespace exact {
namespace {

// Beyond this many bits the two powers are not worth comparing.
constexpr ulong kMaxPowerBits = 1UL << 20;

}  // namespace

// With t as the variable, the sum is 0 as a polynomial exactly when n / d at m + t is minus its
// value at m - t, so the halves of [a; b] on either side of m cancel.
bool OddAbout(const Polynomial& n, const Polynomial& d, const Rational& a, const Rational& b) {
  // n(m + t) d(m - t) + n(m - t) d(m + t) = 0 with m the middle.
  Rational m;
  fmpq_add(m.get(), a.get(), b.get());
  fmpq_div_2exp(m.get(), m.get(), 1);
  Polynomial middle;
  fmpq_poly_set_fmpq(middle.get(), m.get());
  const Polynomial right = middle + Polynomial::X();
  const Polynomial left = middle - Polynomial::X();
  Polynomial nr, nl, dr, dl;
  fmpq_poly_compose(nr.get(), n.get(), right.get());
  fmpq_poly_compose(nl.get(), n.get(), left.get());
  fmpq_poly_compose(dr.get(), d.get(), right.get());
  fmpq_poly_compose(dl.get(), d.get(), left.get());
  return (nr * dl + nl * dr).IsZero();
}

bool RationalLogarithmsCancel(const Polynomial& n, const Polynomial& d, const Rational& a,
                              const Rational& b) {
  fmpz_poly_t whole;
  fmpz_poly_init(whole);
  // Only the zeros matter, so the integer numerator of d, a scalar multiple of d, is factored in
  // its place.
  fmpq_poly_get_numerator(whole, d.get());
  fmpz_poly_factor_t factors;
  fmpz_poly_factor_init(factors);
  fmpz_poly_factor(factors, whole);
  bool linear = true;
  // Any factor of degree above 1 has irrational zeros, and then no residue is taken at all.
  for (slong i = 0; i < factors->num; ++i) linear = linear && fmpz_poly_degree(factors->p + i) == 1;
  std::vector<Rational> residues;
  std::vector<Rational> ratios;
  const Polynomial dd = d.Derivative();
  for (slong i = 0; linear && i < factors->num; ++i) {
    Rational r;
    // The zero of c1 x + c0 is r = -c0 / c1.
    fmpq_set_fmpz_frac(r.get(), fmpz_poly_get_coeff_ptr(factors->p + i, 0),
                       fmpz_poly_get_coeff_ptr(factors->p + i, 1));
    fmpq_neg(r.get(), r.get());
    // At a simple zero r the residue of n / d is n(r) / d'(r), and any scaling of d cancels in it.
    Rational c = n.ValueAt(r);
    fmpq_div(c.get(), c.get(), dd.ValueAt(r).get());
    Rational q;
    Rational below;
    // r lies outside the closed interval, so b - r and a - r share a sign and q is positive; c log
    // q is what c / (x - r) contributes.
    fmpq_sub(q.get(), b.get(), r.get());
    fmpq_sub(below.get(), a.get(), r.get());
    fmpq_div(q.get(), q.get(), below.get());
    residues.push_back(c);
    ratios.push_back(q);
  }
  fmpz_poly_factor_clear(factors);
  fmpz_poly_clear(whole);
  if (!linear) return false;

  Integer common;
  fmpz_one(common.get());
  for (const Rational& c : residues) fmpz_lcm(common.get(), common.get(), fmpq_denref(c.get()));
  // prod q^k = 1 as prod over k > 0 of num^k den'^-k' = the same with numerators and
  // denominators swapped, each side a whole number.
  Integer sides[2];
  fmpz_one(sides[0].get());
  fmpz_one(sides[1].get());
  ulong bits = 0;
  // Each exponent is the residue times the common denominator: for residues 1/2 and -1/2, common
  // is 2 and the exponents are 1 and -1.
  for (std::size_t i = 0; i < residues.size(); ++i) {
    Integer k;
    fmpz_divexact(k.get(), common.get(), fmpq_denref(residues[i].get()));
    fmpz_mul(k.get(), k.get(), fmpq_numref(residues[i].get()));
    // A negative exponent puts its numerator's power on side 1 and its denominator's on side 0, so
    // neither side holds a fraction.
    const int side = fmpz_sgn(k.get()) < 0 ? 1 : 0;
    fmpz_abs(k.get(), k.get());
    const fmpq* q = ratios[i].get();
    if (!fmpz_abs_fits_ui(k.get())) return false;
    const ulong e = fmpz_get_ui(k.get());
    if (e > kMaxPowerBits) return false;
    // bits bounds the combined length of the powers, and the test gives up before computing any
    // power once that passes 2^20 bits.
    bits += e * (fmpz_bits(fmpq_numref(q)) + fmpz_bits(fmpq_denref(q)));
    if (bits > kMaxPowerBits) return false;
    Integer power;
    fmpz_pow_ui(power.get(), fmpq_numref(q), e);
    fmpz_mul(sides[side].get(), sides[side].get(), power.get());
    fmpz_pow_ui(power.get(), fmpq_denref(q), e);
    fmpz_mul(sides[1 - side].get(), sides[1 - side].get(), power.get());
  }
  // Equal sides mean the logarithms sum to 0; with no factor at all, both sides stay 1.
  return fmpz_equal(sides[0].get(), sides[1].get()) != 0;
}

}  // namespace exact
