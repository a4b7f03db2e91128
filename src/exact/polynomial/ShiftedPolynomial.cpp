#include "exact/polynomial/ShiftedPolynomial.h"

#include <flint/fmpz_vec.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "exact/number/Rational.h"

namespace exact {
namespace {

// An exponent below every other, for a coefficient or a t of 0.
constexpr slong kNone = static_cast<slong>(1) << 50;

}  // namespace

ShiftedPolynomial::ShiftedPolynomial(const Polynomial& p, double c) {
  const Rational at(c);
  const slong n = fmpq_poly_length(p.get());
  s_ = static_cast<slong>(fmpz_val2(fmpq_denref(at.get())));
  const fmpz* a = fmpq_numref(at.get());
  // The whole numbers of 2^(s (n - 1)) w(x / 2^s), shifted by a exactly, each end below the
  // longest coefficient times 2^(s (n - 1)) (|a| + 1)^(n - 1).
  const flint_bitcnt_t bits =
      static_cast<flint_bitcnt_t>(std::labs(_fmpz_vec_max_bits(p.get()->coeffs, n))) +
      static_cast<flint_bitcnt_t>(n) * (static_cast<flint_bitcnt_t>(s_) + fmpz_bits(a) + 1);
  w_.reserve(static_cast<std::size_t>(n));
  for (slong i = 0; i < n; ++i)
    w_.emplace_back(bits).SetShifted(p.get()->coeffs + i,
                                     static_cast<flint_bitcnt_t>(s_ * (n - 1 - i)));
  // Horner's shift, each step a product with a, mostly a single word: FLINT's shift by a general
  // a scales by the powers of a and divides them out again, which costs several times as much.
  Long factor(64);
  fmpz_get_mpz(factor.get(), a);
  for (slong i = n - 2; i >= 0; --i)
    for (slong j = i; j < n - 1; ++j) {
      const auto at = static_cast<std::size_t>(j);
      mpz_addmul(w_[at].get(), w_[at + 1].get(), factor.get());
    }
  balls_.resize(static_cast<std::size_t>(n));
  ballsPrec_.assign(static_cast<std::size_t>(n), 0);
  for (slong k = 0; k < n; ++k) {
    const mpz_srcptr w = w_[static_cast<std::size_t>(k)].get();
    above_.push_back(mpz_sgn(w) == 0 ? -kNone
                                     : static_cast<slong>(mpz_sizeinbase(w, 2)) + s_ * (k - n + 1));
  }
}

const arb_struct* ShiftedPolynomial::Coefficient(slong k, long prec) {
  const auto at = static_cast<std::size_t>(k);
  arb_struct* b = balls_[at].get();
  if (ballsPrec_[at] < prec) {
    arf_set_mpz(arb_midref(b), w_[at].get());
    mag_zero(arb_radref(b));
    arb_set_round(b, b, prec);
    arb_mul_2exp_si(b, b, s_ * (k - static_cast<slong>(w_.size()) + 1));
    ballsPrec_[at] = prec;
  }
  return b;
}

slong ShiftedPolynomial::Bend() const {
  if (w_.size() < 3 || mpz_sgn(w_[1].get()) == 0 || mpz_sgn(w_[2].get()) == 0)
    return -static_cast<slong>(1) << 40;
  return static_cast<slong>(mpz_sizeinbase(w_[2].get(), 2)) -
         static_cast<slong>(mpz_sizeinbase(w_[1].get(), 2)) + s_ + 1;
}

void ShiftedPolynomial::TaylorAt(std::array<Ball, 3>& into, int order, const arb_struct* t,
                                 long prec) {
  const auto n = static_cast<slong>(w_.size());
  // |t| < 2^r.
  mag_t bound;
  mag_init(bound);
  arb_get_mag(bound, t);
  const slong r = mag_is_zero(bound) ? -kNone : fmpz_get_si(MAG_EXPREF(bound));
  mag_t tail;
  mag_init(tail);
  for (int j = 0; j <= order; ++j) {
    Ball& sum = into[static_cast<std::size_t>(j)];
    arb_zero(sum.get());
    if (j >= n) continue;
    // The terms binomial(k, j) |c_k| |t|^(k - j) of the coefficients c_k lie below 2^e_k with
    // e_k = above_k + (k - j) r + 2 j; those beyond the first m lie below 2^-prec of the largest
    // bound, and (n - m) times the largest of theirs bounds what the ball leaves out.
    const auto bound = [this, r, j](slong k) {
      const slong above = above_[static_cast<std::size_t>(k)];
      return above == -kNone ? -kNone : above + (k - j) * r + 2 * j;
    };
    slong largest = -kNone;
    for (slong k = j; k < n; ++k) largest = std::max(largest, bound(k));
    slong m = n;
    slong beyond = -kNone;
    while (m > j + 1 && bound(m - 1) <= largest - prec - 8) {
      beyond = std::max(beyond, bound(m - 1));
      --m;
    }
    // Horner's scheme on the first m terms of the derivative of order j over j!.
    Ball c;
    for (slong k = m - 1; k >= j; --k) {
      arb_mul(sum.get(), sum.get(), t, prec);
      if (j == 0) {
        arb_add(sum.get(), sum.get(), Coefficient(k, prec), prec);
      } else {
        arb_mul_ui(c.get(), Coefficient(k, prec), static_cast<ulong>(j == 1 ? k : k * (k - 1) / 2),
                   prec);
        arb_add(sum.get(), sum.get(), c.get(), prec);
      }
    }
    if (m < n && beyond > -kNone) {
      mag_set_ui_2exp_si(tail, static_cast<ulong>(n - m), beyond);
      arb_add_error_mag(sum.get(), tail);
    }
  }
  mag_clear(tail);
  mag_clear(bound);
}

}  // namespace exact
