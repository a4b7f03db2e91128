#include "exact/Enclosure.h"

#include <arb.h>
#include <arb_poly.h>

namespace exact {
namespace {

// Owners of one ball and one polynomial of balls, so no arb_clear is ever forgotten.
class Ball {
 public:
  Ball() { arb_init(b_); }
  ~Ball() { arb_clear(b_); }
  Ball(const Ball&) = delete;
  Ball& operator=(const Ball&) = delete;
  arb_ptr get() { return b_; }

 private:
  arb_t b_;
};

class BallPolynomial {
 public:
  BallPolynomial(const Polynomial& p, long prec) {
    arb_poly_init(p_);
    arb_poly_set_fmpq_poly(p_, p.get(), prec);
  }
  ~BallPolynomial() { arb_poly_clear(p_); }
  BallPolynomial(const BallPolynomial&) = delete;
  BallPolynomial& operator=(const BallPolynomial&) = delete;

  void Evaluate(Ball& value, Ball& x, long prec) const {
    arb_poly_evaluate(value.get(), p_, x.get(), prec);
  }

 private:
  arb_poly_t p_;
};

Rational Bound(Ball& b, void (*bound)(arf_t, const arb_t, slong), long prec) {
  arf_t a;
  arf_init(a);
  bound(a, b.get(), prec);
  Rational r;
  arf_get_fmpq(r.get(), a);
  arf_clear(a);
  return r;
}

}  // namespace

std::optional<Bounds> QuotientBounds(const Polynomial& p, const Polynomial& q, const Rational& lo,
                                     const Rational& hi, long prec) {
  Ball x;
  Ball end;
  arb_set_fmpq(x.get(), lo.get(), prec);
  arb_set_fmpq(end.get(), hi.get(), prec);
  arb_union(x.get(), x.get(), end.get(), prec);
  Ball top;
  Ball bottom;
  BallPolynomial(p, prec).Evaluate(top, x, prec);
  BallPolynomial(q, prec).Evaluate(bottom, x, prec);
  if (arb_contains_zero(bottom.get())) return std::nullopt;
  Ball value;
  arb_div(value.get(), top.get(), bottom.get(), prec);
  if (!arb_is_finite(value.get())) return std::nullopt;
  return Bounds{Bound(value, arb_get_lbound_arf, prec), Bound(value, arb_get_ubound_arf, prec)};
}

}  // namespace exact
