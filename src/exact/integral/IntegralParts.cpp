#include "exact/integral/IntegralParts.h"

#include "exact/zeros/SquareFree.h"

namespace exact {

IntegralParts SplitIntegral(const Polynomial& n, const Polynomial& d) {
  IntegralParts parts;
  Polynomial a = n;
  Polynomial denominator = d;
  // Each factor V of multiplicity i lowers to V^1 by solving s U V' + t V = -a / j for
  // j = i - 1 .. 1, where s / V^j is a fraction of the antiderivative.
  for (const SquareFreeFactor& f : SquareFree(d)) {
    if (f.multiplicity < 2) continue;
    const Polynomial& v = f.factor;
    const Polynomial dv = v.Derivative();
    Polynomial u = denominator.Quotient(v.Pow(static_cast<unsigned long>(f.multiplicity)));
    const Polynomial uDv = u * dv;
    Polynomial gcd;
    Polynomial s0;
    Polynomial t0;
    fmpq_poly_xgcd(gcd.get(), s0.get(), t0.get(), uDv.get(), v.get());
    for (int j = f.multiplicity - 1; j >= 1; --j) {
      Polynomial target = a;
      fmpq_poly_scalar_div_si(target.get(), target.get(), -j);
      Polynomial s;
      fmpq_poly_rem(s.get(), (s0 * target).get(), v.get());
      const Polynomial t = (target - s * uDv).Quotient(v);
      parts.fractions.push_back({s, v.Pow(static_cast<unsigned long>(j))});
      a = -(Polynomial::Constant(j) * t) - u * s.Derivative();
    }
    denominator = u * v;
  }
  Polynomial quotient;
  fmpq_poly_divrem(quotient.get(), parts.logNumerator.get(), a.get(), denominator.get());
  fmpq_poly_integral(parts.polynomial.get(), quotient.get());
  parts.logDenominator = denominator;
  return parts;
}

}  // namespace exact
