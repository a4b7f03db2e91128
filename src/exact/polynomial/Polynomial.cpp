#include "exact/polynomial/Polynomial.h"

#include <flint/fmpz_vec.h>
#include <flint/nmod_poly.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "exact/number/Decimal.h"
#include "exact/number/Integer.h"

namespace exact {

Polynomial Polynomial::X() {
  Polynomial p;
  fmpq_poly_set_coeff_si(p.p_, 1, 1);
  return p;
}

Polynomial Polynomial::Constant(long c) {
  Polynomial p;
  fmpq_poly_set_si(p.p_, c);
  return p;
}

Polynomial Polynomial::Decimal(std::string_view digits) {
  std::string whole(digits);
  ulong decimals = 0;
  if (const std::size_t point = whole.find('.'); point != std::string::npos) {
    decimals = whole.size() - point - 1;
    whole.erase(point, 1);
  }
  fmpq_t q;
  fmpq_init(q);
  fmpz_set_str(fmpq_numref(q), whole.empty() ? "0" : whole.c_str(), 10);
  fmpz_set_ui(fmpq_denref(q), 10);
  fmpz_pow_ui(fmpq_denref(q), fmpq_denref(q), decimals);
  fmpq_canonicalise(q);
  Polynomial p;
  fmpq_poly_set_fmpq(p.p_, q);
  fmpq_clear(q);
  return p;
}

Polynomial Polynomial::Of(const PolynomT& p) {
  Polynomial e;
  for (int i = 0; i <= PolynomT::kMaxGrad; ++i)
    if (p.Koeff[i] != 0) fmpq_poly_set_coeff_fmpq(e.p_, i, Rational(p.Koeff[i]).get());
  return e;
}

long Polynomial::Bits() const {
  const long coefficients = std::labs(_fmpz_vec_max_bits(p_->coeffs, p_->length));
  return std::max(coefficients, static_cast<long>(fmpz_bits(p_->den)));
}

int Polynomial::Decimals(int most) const {
  // Every coefficient is written over the common denominator, which a power of ten must hold.
  Integer power;
  fmpz_one(power.get());
  for (int k = 0; k <= most; ++k) {
    if (fmpz_divisible(power.get(), p_->den)) return k;
    fmpz_mul_ui(power.get(), power.get(), 10);
  }
  return -1;
}

Polynomial Polynomial::operator+(const Polynomial& o) const {
  Polynomial r;
  fmpq_poly_add(r.p_, p_, o.p_);
  return r;
}

Polynomial Polynomial::operator-(const Polynomial& o) const {
  Polynomial r;
  fmpq_poly_sub(r.p_, p_, o.p_);
  return r;
}

Polynomial Polynomial::operator*(const Polynomial& o) const {
  Polynomial r;
  fmpq_poly_mul(r.p_, p_, o.p_);
  return r;
}

Polynomial Polynomial::operator-() const {
  Polynomial r;
  fmpq_poly_neg(r.p_, p_);
  return r;
}

Polynomial Polynomial::Pow(unsigned long e) const {
  Polynomial r;
  fmpq_poly_pow(r.p_, p_, e);
  return r;
}

Polynomial Polynomial::Derivative() const {
  Polynomial r;
  fmpq_poly_derivative(r.p_, p_);
  return r;
}

Polynomial Polynomial::Monic() const {
  Polynomial r;
  fmpq_poly_make_monic(r.p_, p_);
  return r;
}

Polynomial Polynomial::Primitive() const {
  Polynomial r;
  fmpq_poly_primitive_part(r.p_, p_);
  return r;
}

Polynomial Polynomial::Rounded(unsigned long decimals) const {
  Integer scale;
  fmpz_set_ui(scale.get(), 10);
  fmpz_pow_ui(scale.get(), scale.get(), decimals);
  Polynomial r;
  Rational c;
  Integer k;
  for (int i = 0; i <= Degree(); ++i) {
    fmpq_poly_get_coeff_fmpq(c.get(), p_, i);
    RoundScaled(k.get(), c.get(), decimals);
    fmpq_set_fmpz_frac(c.get(), k.get(), scale.get());
    fmpq_poly_set_coeff_fmpq(r.p_, i, c.get());
  }
  return r;
}

Polynomial Polynomial::Quotient(const Polynomial& divisor) const {
  Polynomial r;
  fmpq_poly_div(r.p_, p_, divisor.p_);
  return r;
}

bool Polynomial::DividedBy(const Polynomial& divisor) const {
  Polynomial q;
  return fmpq_poly_divides(q.p_, p_, divisor.p_) != 0;
}

namespace {

// A prime of 61 bits, so that an image modulo it rarely tells less than the whole coefficients.
constexpr mp_limb_t kPrime = (UWORD(1) << 61) - 1;

// The whole-number polynomial p's coefficients make up over their common denominator, modulo
// kPrime. Where that keeps the degree, a factor of p keeps its degree there too, as its own leading
// coefficient divides p's.
class Image {
 public:
  explicit Image(const fmpq_poly_struct* p) {
    nmod_poly_init(q_, kPrime);
    nmod_poly_fit_length(q_, p->length);
    _fmpz_vec_get_nmod_vec(q_->coeffs, p->coeffs, p->length, q_->mod);
    _nmod_poly_set_length(q_, p->length);
    _nmod_poly_normalise(q_);
    keepsDegree_ = p->length > 0 && q_->length == p->length;
  }
  ~Image() { nmod_poly_clear(q_); }
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  bool KeepsDegree() const { return keepsDegree_; }
  // Whether the image shares no factor with other.
  bool CoprimeTo(const nmod_poly_struct* other) const {
    nmod_poly_t g;
    nmod_poly_init(g, kPrime);
    nmod_poly_gcd(g, q_, other);
    const bool coprime = nmod_poly_degree(g) == 0;
    nmod_poly_clear(g);
    return coprime;
  }
  const nmod_poly_struct* get() const { return q_; }

 private:
  nmod_poly_t q_;
  bool keepsDegree_;
};

}  // namespace

bool Polynomial::ProvedCoprime(const Polynomial& a, const Polynomial& b) {
  const Image x(a.p_);
  const Image y(b.p_);
  return x.KeepsDegree() && x.CoprimeTo(y.get());
}

bool Polynomial::ProvedSquareFree() const {
  // A square factor of p divides the image of p and that of its derivative.
  const Image x(p_);
  if (!x.KeepsDegree()) return false;
  nmod_poly_t d;
  nmod_poly_init(d, kPrime);
  nmod_poly_derivative(d, x.get());
  const bool squareFree = x.CoprimeTo(d);
  nmod_poly_clear(d);
  return squareFree;
}

Polynomial Polynomial::Gcd(const Polynomial& a, const Polynomial& b) {
  // Most pairs the analysis asks about share no factor, which their images prove at a fraction of
  // the cost.
  if (ProvedCoprime(a, b)) return Constant(1);
  Polynomial g;
  fmpq_poly_gcd(g.p_, a.p_, b.p_);
  return g;
}

Polynomial Polynomial::WithoutFactorsOf(const Polynomial& other) const {
  Polynomial rest = *this;
  if (rest.IsZero()) return rest;
  for (Polynomial g = Gcd(rest, other); !g.IsConstant(); g = Gcd(rest, other))
    rest = rest.Quotient(g);
  return rest;
}

Rational Polynomial::Coefficient(int i) const {
  Rational c;
  fmpq_poly_get_coeff_fmpq(c.get(), p_, i);
  return c;
}

Rational Polynomial::ValueAt(const Rational& x) const {
  Rational v;
  fmpq_poly_evaluate_fmpq(v.get(), p_, x.get());
  return v;
}

namespace {

// p(a / b) times b^(length - 1) and p's common denominator: Horner on the whole coefficients, the
// powers of b = 2^shift carried along. Where slope is given, the derivative alike into it, times
// b^(length - 2): each step's slope is the last one times a plus the last value.
void ScaledValue(fmpz* r, const fmpq_poly_struct* p, const fmpz* a, ulong shift,
                 fmpz* slope = nullptr) {
  const slong n = p->length;
  fmpz_zero(r);
  if (slope) fmpz_zero(slope);
  if (n == 0) return;
  const flint_bitcnt_t bits =
      static_cast<flint_bitcnt_t>(std::labs(_fmpz_vec_max_bits(p->coeffs, n))) +
      static_cast<flint_bitcnt_t>(n) * (std::max<flint_bitcnt_t>(fmpz_bits(a), shift) + 1);
  Long value(bits);
  Long term(bits);
  Long derivative(slope ? bits : 0);
  Long factor(64);
  fmpz_get_mpz(factor.get(), a);
  fmpz_get_mpz(value.get(), p->coeffs + n - 1);
  for (slong i = n - 2; i >= 0; --i) {
    if (slope) {
      mpz_mul(derivative.get(), derivative.get(), factor.get());
      mpz_add(derivative.get(), derivative.get(), value.get());
    }
    mpz_mul(value.get(), value.get(), factor.get());
    term.SetShifted(p->coeffs + i, shift * static_cast<ulong>(n - 1 - i));
    mpz_add(value.get(), value.get(), term.get());
  }
  fmpz_set_mpz(r, value.get());
  if (slope) fmpz_set_mpz(slope, derivative.get());
}

// v / 2^twos into q in lowest terms: the denominator shares no factor but 2 with anything.
void SetDyadic(fmpq* q, const fmpz* v, ulong twos) {
  const ulong common = fmpz_is_zero(v) ? twos : std::min<ulong>(twos, fmpz_val2(v));
  fmpz_fdiv_q_2exp(fmpq_numref(q), v, common);
  fmpz_one(fmpq_denref(q));
  fmpz_mul_2exp(fmpq_denref(q), fmpq_denref(q), twos - common);
}

}  // namespace

bool Polynomial::QuotientAt(const Polynomial& n, const Polynomial& d, double x, fmpq* q) {
  const Rational at(x);
  const ulong shift = fmpz_val2(fmpq_denref(at.get()));
  fmpz* top = fmpq_numref(q);
  fmpz* bottom = fmpq_denref(q);
  ScaledValue(top, n.p_, fmpq_numref(at.get()), shift);
  ScaledValue(bottom, d.p_, fmpq_numref(at.get()), shift);
  if (fmpz_is_zero(bottom)) return false;
  // n(x) / d(x) = top d.den b^(len d - 1) / (bottom n.den b^(len n - 1)).
  fmpz_mul(top, top, d.p_->den);
  fmpz_mul(bottom, bottom, n.p_->den);
  const slong lengths = d.p_->length - n.p_->length;
  if (lengths > 0) fmpz_mul_2exp(top, top, shift * static_cast<ulong>(lengths));
  if (lengths < 0) fmpz_mul_2exp(bottom, bottom, shift * static_cast<ulong>(-lengths));
  if (fmpz_sgn(bottom) < 0) {
    fmpz_neg(top, top);
    fmpz_neg(bottom, bottom);
  }
  return true;
}

void Polynomial::WholeValueAndSlopeAt(double x, Rational& value, Rational& slope) const {
  const Rational at(x);
  const ulong shift = fmpz_val2(fmpq_denref(at.get()));
  Integer v;
  Integer s;
  ScaledValue(v.get(), p_, fmpq_numref(at.get()), shift, s.get());
  const slong n = p_->length;
  SetDyadic(value.get(), v.get(), n > 1 ? shift * static_cast<ulong>(n - 1) : 0);
  SetDyadic(slope.get(), s.get(), n > 2 ? shift * static_cast<ulong>(n - 2) : 0);
}

int Polynomial::SignAt(double x) const {
  const Rational at(x);
  Integer v;
  ScaledValue(v.get(), p_, fmpq_numref(at.get()), fmpz_val2(fmpq_denref(at.get())));
  return fmpz_sgn(v.get());
}

int Polynomial::SignAt(const Rational& x) const {
  // b^(length - 1) p(a / b) with b > 0 has the sign of p(a / b): Horner on whole numbers, with no
  // common divisor sought.
  const slong n = p_->length;
  if (n == 0) return 0;
  // A power of two as b, as between two Doubles, multiplies by shifts alone.
  const fmpz* b = fmpq_denref(x.get());
  if (const flint_bitcnt_t twos = fmpz_val2(b); fmpz_bits(b) == twos + 1) {
    Integer v;
    ScaledValue(v.get(), p_, fmpq_numref(x.get()), twos);
    return fmpz_sgn(v.get());
  }
  Integer r;
  Integer power;
  Integer term;
  fmpz_set(r.get(), p_->coeffs + n - 1);
  fmpz_one(power.get());
  for (slong i = n - 2; i >= 0; --i) {
    fmpz_mul(r.get(), r.get(), fmpq_numref(x.get()));
    fmpz_mul(power.get(), power.get(), fmpq_denref(x.get()));
    fmpz_mul(term.get(), p_->coeffs + i, power.get());
    fmpz_add(r.get(), r.get(), term.get());
  }
  return fmpz_sgn(r.get());
}

bool Polynomial::RoundInto(PolynomT& p) const {
  if (Degree() > PolynomT::kMaxGrad) return false;
  PolynomT r;
  // The nearest Double depends on the value alone, so each coefficient is rounded as it stands over
  // the common denominator, without reducing it first.
  for (int i = 0; i <= Degree(); ++i) {
    const fmpz* c = p_->coeffs + i;
    if (fmpz_is_zero(c)) continue;
    const double magnitude = RoundedQuotient(c, p_->den);
    r.Koeff[i] = fmpz_sgn(c) < 0 ? -magnitude : magnitude;
    if (!std::isfinite(r.Koeff[i])) return false;
  }
  p.KopieVon(r);
  return true;
}

}  // namespace exact
