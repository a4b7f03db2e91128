#include "exact/zeros/Isolation.h"

#include <flint/fmpq.h>
#include <flint/fmpz.h>
#include <flint/fmpz_poly.h>
#include <flint/fmpz_vec.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace exact {
namespace {

// Divided by the largest power of two that divides every coefficient: the zeros stay, and the
// numbers that every later halving and shift work on shrink.
void WithoutCommonTwos(WholePolynomial& q) {
  flint_bitcnt_t twos = std::numeric_limits<flint_bitcnt_t>::max();
  for (slong i = 0; i < q.Length(); ++i)
    if (!fmpz_is_zero(q.Coefficients() + i)) twos = std::min(twos, fmpz_val2(q.Coefficients() + i));
  if (twos > 0 && twos != std::numeric_limits<flint_bitcnt_t>::max())
    _fmpz_vec_scalar_fdiv_q_2exp(q.Coefficients(), q.Coefficients(), q.Length(), twos);
}

// A point near the one zero of q between 0 and 1, where q changes sign: bisection on q's
// coefficients c(0) .. c(n - 1), rounded to Doubles and alike scaled by a power of two. Only a
// guess, which the signs then confirm or correct; near its zero alone q is well scaled, so the
// guess mostly lands on the neighbouring Doubles.
double LocalGuess(const double* c, slong n) {
  const bool positiveAtZero = c[0] > 0;
  double a = 0;
  double b = 1;
  for (;;) {
    const double m = (a + b) / 2;
    if (!(a < m && m < b)) return m;
    double v = 0;
    for (slong i = n - 1; i >= 0; --i) v = v * m + c[i];
    if (v == 0) return m;
    ((v > 0) == positiveAtZero ? a : b) = m;
  }
}

// c 2^e, exactly.
Rational Scaled(const fmpq* c, slong e) {
  Rational r;
  if (e >= 0) {
    fmpq_mul_2exp(r.get(), c, static_cast<flint_bitcnt_t>(e));
  } else {
    fmpq_div_2exp(r.get(), c, static_cast<flint_bitcnt_t>(-e));
  }
  return r;
}

const fmpz* One() {
  static const fmpz one = 1;
  return &one;
}

}  // namespace

std::vector<Isolated> Halving::OnSide(const WholePolynomial& q, bool negative, int sign) {
  negative_ = negative;
  sign_ = sign;
  fmpz_poly_set(scaled_.get(), q.get());
  for (slong i = 0; i < scaled_.Length(); ++i) {
    fmpz* c = scaled_.Coefficients() + i;
    if (negative && i % 2 == 1) fmpz_neg(c, c);
    fmpz_mul_2exp(c, c, static_cast<flint_bitcnt_t>(bound_ * i));
  }
  WithoutCommonTwos(scaled_);
  top_.Set(scaled_);
  found_.clear();
  Integer zero;
  Isolate(top_, zero.get(), 0);
  return std::move(found_);
}

void Halving::Isolate(const FixedWidth& q, const fmpz* c, slong k) {
  const slong changes = q.SignChanges();
  if (changes == 0) return;
  if (changes == 1) {
    // One positive zero at all: in the piece exactly where q changes sign across it.
    if (q.SignAtOne(room_) * q.Sign(0) < 0) Found(c, k, q);
    return;
  }
  // The zeros of q in (0, 1) are those of (x + 1)^n q(1 / (x + 1)) above 0.
  test_.ShiftedByOne(q, true);
  const slong inside = test_.SignChanges();
  if (inside == 0) return;
  if (inside == 1) {
    Found(c, k, q);
    return;
  }
  // 2^n q(x / 2) holds the left half, shifted by 1 the right half. inside bounds the zeros in
  // the piece, so where the left half and the midpoint hold that many, the right half holds
  // none and needs no shift: in a cluster, most pieces leave one half empty.
  Level& l = At(k);
  l.left.LeftHalf(q);
  fmpz_mul_2exp(l.half.get(), c, 1);
  const std::size_t before = found_.size();
  Isolate(l.left, l.half.get(), k + 1);
  fmpz_add_ui(l.half.get(), l.half.get(), 1);
  if (static_cast<slong>(found_.size() - before) >= inside && l.left.SignAtOne(room_) != 0) return;
  l.right.ShiftedByOne(l.left, false);
  if (l.right.Sign(0) == 0) {
    FoundAt(l.half.get(), k + 1);
    l.right.DropConstant();
  }
  Isolate(l.right, l.half.get(), k + 1);
}

Halving::Level& Halving::At(slong k) {
  while (static_cast<slong>(levels_.size()) <= k) levels_.push_back(std::make_unique<Level>());
  return *levels_[static_cast<std::size_t>(k)];
}

void Halving::Found(const fmpz* c, slong k, const FixedWidth& q) {
  std::unique_ptr<Piece> piece;
  double t = 0;
  // Beyond 53 bits, c has no Double, beyond the degree of SplitPolynomial's arrays the piece
  // has no room, and coefficients or pieces far beyond the Double range would leave every sign
  // open.
  if (pieces_ && fmpz_bits(c) <= 53 && q.Length() <= PolynomT::kMaxGrad + 1 && q.Bits() < 1000 &&
      std::abs(bound_ - k) < 1000) {
    piece = std::make_unique_for_overwrite<Piece>();
    Piece& p = *piece;
    p.degree = static_cast<int>(q.Length() - 1);
    for (slong i = 0; i < q.Length(); ++i) {
      const auto at = static_cast<std::size_t>(i);
      q.Split(i, p.hi[at], p.lo[at], room_, otherRoom_);
      p.magnitude[at] = std::abs(p.hi[at]);
    }
    p.c = static_cast<double>(fmpz_get_si(c));
    p.up = std::ldexp(1.0, static_cast<int>(bound_ - k));
    p.down = std::ldexp(1.0, static_cast<int>(k - bound_));
    p.negative = negative_;
    p.sign = sign_;
    t = LocalGuess(p.hi.data(), q.Length());
  } else {
    q.Into(local_);
    const slong n = local_.Length();
    const slong top = std::abs(_fmpz_vec_max_bits(local_.Coefficients(), n));
    rounded_.resize(static_cast<std::size_t>(n));
    for (slong i = 0; i < n; ++i) {
      slong e = 0;
      const double m = fmpz_get_d_2exp(&e, local_.Coefficients() + i);
      rounded_[static_cast<std::size_t>(i)] = std::ldexp(m, static_cast<int>(e - top));
    }
    t = LocalGuess(rounded_.data(), n);
  }
  Add(c, k, 1, t).piece = std::move(piece);
}

Isolated& Halving::Add(const fmpz* c, slong k, ulong width, double t) {
  Rational at;
  fmpq_set_fmpz_frac(at.get(), c, One());
  Rational end = at;
  fmpz_add_ui(fmpq_numref(end.get()), fmpq_numref(end.get()), width);
  const slong e = bound_ - k;
  Rational lo = Scaled(at.get(), e);
  Rational hi = Scaled(end.get(), e);
  double g = 0;
  if (fmpz_bits(c) <= 53) {
    g = std::ldexp(static_cast<double>(fmpz_get_si(c)) + t, static_cast<int>(e));
  } else {
    Rational guess;
    fmpq_add(guess.get(), at.get(), Rational(t).get());
    g = Scaled(guess.get(), e).ToDouble();
  }
  if (negative_) {
    fmpq_neg(lo.get(), lo.get());
    fmpq_neg(hi.get(), hi.get());
    std::swap(lo, hi);
    g = -g;
  }
  return found_.emplace_back(Isolated{std::move(lo), std::move(hi), g, nullptr});
}

}  // namespace exact
