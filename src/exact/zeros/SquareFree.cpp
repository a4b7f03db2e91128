#include "exact/zeros/SquareFree.h"

#include <flint/fmpz_poly_factor.h>

#include <algorithm>

namespace exact {

std::vector<SquareFreeFactor> SquareFree(const Polynomial& p) {
  std::vector<SquareFreeFactor> factors;
  if (p.IsConstant()) return factors;
  // Most numerators the analysis decomposes have no multiple zero, which an image modulo a prime
  // proves without the gcd of the long coefficients.
  if (p.ProvedSquareFree()) {
    factors.push_back({p.Primitive(), 1});
    return factors;
  }
  fmpz_poly_t numerator;
  fmpz_poly_init(numerator);
  fmpq_poly_get_numerator(numerator, p.get());
  fmpz_poly_factor_t f;
  fmpz_poly_factor_init(f);
  fmpz_poly_factor_squarefree(f, numerator);
  for (slong i = 0; i < f->num; ++i) {
    if (fmpz_poly_degree(f->p + i) < 1) continue;
    Polynomial factor;
    fmpq_poly_set_fmpz_poly(factor.get(), f->p + i);
    factors.push_back({factor.Primitive(), static_cast<int>(f->exp[i])});
  }
  fmpz_poly_factor_clear(f);
  fmpz_poly_clear(numerator);
  std::sort(factors.begin(), factors.end(),
            [](const SquareFreeFactor& a, const SquareFreeFactor& b) {
              return a.multiplicity < b.multiplicity;
            });
  return factors;
}

}  // namespace exact
