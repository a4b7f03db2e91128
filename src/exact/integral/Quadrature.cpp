#include "exact/integral/Quadrature.h"

#include <acb_calc.h>
#include <acb_poly.h>

namespace exact {
namespace {

// The integrand's numerator and denominator rounded into balls once for every evaluation.
class Integrand {
 public:
  Integrand(const Polynomial& n, const Polynomial& d, long precision) {
    acb_poly_init(n_);
    acb_poly_init(d_);
    acb_poly_set_fmpq_poly(n_, n.get(), precision);
    acb_poly_set_fmpq_poly(d_, d.get(), precision);
  }
  ~Integrand() {
    acb_poly_clear(n_);
    acb_poly_clear(d_);
  }
  Integrand(const Integrand&) = delete;
  Integrand& operator=(const Integrand&) = delete;

  // A quotient whose denominator's ball holds 0 comes out non-finite, which is what the
  // quadrature asks of a function that may not be holomorphic on z; it never asks for derivatives
  // here.
  static int Evaluate(acb_ptr out, const acb_t z, void* self, slong, slong precision) {
    const Integrand& f = *static_cast<const Integrand*>(self);
    acb_t below;
    acb_init(below);
    acb_poly_evaluate(out, f.n_, z, precision);
    acb_poly_evaluate(below, f.d_, z, precision);
    acb_div(out, out, below, precision);
    acb_clear(below);
    return 0;
  }

 private:
  acb_poly_t n_;
  acb_poly_t d_;
};

}  // namespace

bool QuadratureOf(Ball& result, const Polynomial& n, const Polynomial& d, const Rational& a,
                  const Rational& b, long precision) {
  Integrand f(n, d, precision);
  acb_t from, to, value;
  acb_init(from);
  acb_init(to);
  acb_init(value);
  arb_set_fmpq(acb_realref(from), a.get(), precision);
  arb_set_fmpq(acb_realref(to), b.get(), precision);
  mag_t tolerance;
  mag_init(tolerance);
  mag_set_ui_2exp_si(tolerance, 1, -precision);
  acb_calc_integrate_opt_t options;
  acb_calc_integrate_opt_init(options);
  // Poles close to the path would take many pieces; the roots decide those cheaper.
  options->eval_limit = 100 * precision;
  const bool success = acb_calc_integrate(value, Integrand::Evaluate, &f, from, to, precision,
                                          tolerance, options, precision) == ARB_CALC_SUCCESS &&
                       acb_is_finite(value);
  // The integral is real, so the real part's ball holds it.
  if (success) arb_set(result.get(), acb_realref(value));
  mag_clear(tolerance);
  acb_clear(from);
  acb_clear(to);
  acb_clear(value);
  return success;
}

}  // namespace exact
