/*
 * Holds each coefficient of a polynomial as two's complement in one shared number of limbs and
 * works on those limbs directly. Set and Into convert to and from WholePolynomial. ShiftedByOne
 * and LeftHalf first size the destination from the source's Bits, so that no later step overflows,
 * and then copy and scale the coefficients into it. Split and Nearest round limb numbers to
 * Doubles. Resize keeps its buffer when it shrinks, so every caller must write every limb it asks
 * for.
 */
#include "exact/polynomial/FixedWidthPolynomial.h"

#include <flint/fmpz.h>
#include <flint/fmpz_poly.h>
#include <flint/fmpz_vec.h>
#include <gmp.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

namespace exact {
namespace {

// The nearest Double of the whole number c of limbs, ties to even; below 2^1000.
double Nearest(const std::vector<ulong>& c) {
  // Skip the high zero limbs; a number that is all zero is 0.
  auto j = static_cast<slong>(c.size()) - 1;
  while (j >= 0 && c[static_cast<std::size_t>(j)] == 0) --j;
  if (j < 0) return 0;
  const auto limb = [&c](slong k) { return k < 0 ? 0 : c[static_cast<std::size_t>(k)]; };
  // The top 64 bits, the lowest of them set where any bit below them is: they round as the
  // whole number does.
  const slong bits = j * FLINT_BITS + static_cast<slong>(std::bit_width(limb(j)));
  // below counts the bits under the top 64, and is 0 for numbers of at most 64 bits. For bits =
  // 70: below = 6, whole = 0, shift = 6, so m = limb0 >> 6 | limb1 << 58, and sticky comes from
  // the low 6 bits of limb0.
  const slong below = std::max<slong>(bits - FLINT_BITS, 0);
  const slong whole = below / FLINT_BITS;
  const int shift = static_cast<int>(below % FLINT_BITS);
  const ulong m =
      shift == 0 ? limb(whole) : (limb(whole) >> shift) | (limb(whole + 1) << (FLINT_BITS - shift));
  bool sticky = shift != 0 && (limb(whole) << (FLINT_BITS - shift)) != 0;
  for (slong k = 0; k < whole; ++k) sticky = sticky || limb(k) != 0;
  // Converting 64 bits rounds to 53 with ties to even, and the sticky bit sits under the rounding
  // bit, so a tie stays a tie only when the whole number is a tie. ldexp is exact below 2^1000.
  const auto d = static_cast<double>(m | static_cast<ulong>(sticky));
  return below == 0 ? d : std::ldexp(d, static_cast<int>(below));
}

// to := from 2^up in `width` limbs, from of fromWidth limbs; for up below 0, from must be
// divisible by 2^-up.
void ScaledInto(ulong* to, slong width, const ulong* from, slong fromWidth, slong up) {
  // The limb that sign-extends from: all ones for a negative number.
  const ulong fill = static_cast<slong>(from[fromWidth - 1]) < 0 ? ~ulong{0} : 0;
  if (up == 0) {
    const slong copied = std::min(width, fromWidth);
    std::copy(from, from + copied, to);
    std::fill(to + copied, to + width, fill);
    return;
  }
  const auto bits = static_cast<unsigned>((up >= 0 ? up : -up) % FLINT_BITS);
  if (up > 0) {
    const slong whole = std::min(up / FLINT_BITS, width);
    std::fill(to, to + whole, 0);
    const slong moved = std::min(fromWidth, width - whole);
    if (moved == 0) return;
    ulong out = 0;
    if (bits == 0) {
      std::copy(from, from + moved, to + whole);
    } else {
      // mpn_lshift returns the bits pushed out of the top limb. They go into the next limb
      // together with the sign bits shifted in.
      out = mpn_lshift(to + whole, from, moved, bits);
    }
    if (whole + moved < width) {
      to[whole + moved] = out | (fill << bits);
      std::fill(to + whole + moved + 1, to + width, fill);
    }
    return;
  }
  // The right shift drops whole limbs; the precondition makes this exact.
  const slong whole = -up / FLINT_BITS;
  const slong left = fromWidth - whole;
  if (left <= 0) {
    std::fill(to, to + width, fill);
    return;
  }
  const slong moved = std::min(left, width);
  if (bits == 0) {
    std::copy(from + whole, from + whole + moved, to);
  } else {
    mpn_rshift(to, from + whole, moved, bits);
    // mpn_rshift leaves the top bits empty, and they are filled from the next source limb or from
    // the sign.
    to[moved - 1] |= (moved < left ? from[whole + moved] : fill) << (FLINT_BITS - bits);
  }
  std::fill(to + moved, to + width, fill);
}

}  // namespace

void FixedWidth::Set(const WholePolynomial& q) {
  // The absolute value of _fmpz_vec_max_bits is the largest magnitude's bit count, and dividing by
  // the limb size and adding 1 leaves room for a sign bit. For example, 64 bits take 2 limbs.
  Resize(q.Length(), std::abs(_fmpz_vec_max_bits(q.Coefficients(), q.Length())) / FLINT_BITS + 1);
  for (slong i = 0; i < length_; ++i) fmpz_get_signed_ui_array(At(i), width_, q.Coefficients() + i);
}

void FixedWidth::Into(WholePolynomial& q) const {
  fmpz_poly_fit_length(q.get(), length_);
  for (slong i = 0; i < length_; ++i) fmpz_set_signed_ui_array(q.Coefficients() + i, At(i), width_);
  _fmpz_poly_set_length(q.get(), length_);
}

slong FixedWidth::SignChanges() const {
  slong changes = 0;
  int last = 0;
  for (slong i = 0; i < length_; ++i) {
    const int s = Sign(i);
    if (s == 0) continue;
    changes += last != 0 && s != last;
    last = s;
  }
  return changes;
}

int FixedWidth::SignAtOne(std::vector<ulong>& sum) const {
  // One limb more than the coefficients holds the sum of fewer than 2^63 of them.
  sum.assign(static_cast<std::size_t>(width_ + 1), 0);
  for (slong i = 0; i < length_; ++i) {
    const ulong* c = At(i);
    const ulong carry = mpn_add_n(sum.data(), sum.data(), c, width_);
    sum.back() += Fill(c) + carry;
  }
  if (static_cast<slong>(sum.back()) < 0) return -1;
  return std::any_of(sum.begin(), sum.end(), [](ulong l) { return l != 0; }) ? 1 : 0;
}

slong FixedWidth::Bits() const {
  slong bits = 0;
  for (slong i = 0; i < length_; ++i) {
    const ulong* c = At(i);
    const ulong fill = Fill(c);
    slong j = width_ - 1;
    while (j >= 0 && c[j] == fill) --j;
    if (j >= 0)
      bits = std::max(bits, j * FLINT_BITS + static_cast<slong>(std::bit_width(c[j] ^ fill)));
  }
  return bits;
}

void FixedWidth::ShiftedByOne(const FixedWidth& q, bool reversed) {
  // Every partial sum of the shift is at most the sum of |q_i| 2^i, below 2^(bits + n + 1).
  Resize(q.length_, (q.Bits() + q.length_) / FLINT_BITS + 1);
  for (slong i = 0; i < length_; ++i)
    ScaledInto(At(i), width_, q.At(reversed ? length_ - 1 - i : i), q.width_, 0);
  switch (width_) {
    case 1:
      return Shift<1>();
    case 2:
      return Shift<2>();
    case 3:
      return Shift<3>();
    default:
      return Shift<0>();
  }
}

void FixedWidth::LeftHalf(const FixedWidth& q) {
  const slong n = q.length_ - 1;
  slong twos = std::numeric_limits<slong>::max();
  for (slong i = 0; i <= n; ++i)
    if (q.Sign(i) != 0) twos = std::min(twos, q.Twos(i) + n - i);
  Resize(q.length_, (q.Bits() + n - twos) / FLINT_BITS + 1);
  // up may be negative, and dividing exactly is allowed by the choice of twos. For q = 4x^2 + 2x +
  // 1, n = 2, twos = 2, and the result is x^2 + x + 1.
  for (slong i = 0; i <= n; ++i) ScaledInto(At(i), width_, q.At(i), q.width_, n - i - twos);
}

void FixedWidth::Split(slong i, double& hi, double& lo, std::vector<ulong>& magnitude,
                       std::vector<ulong>& mantissa) const {
  const ulong* c = At(i);
  const bool negative = Negative(c);
  // One extra limb lets the most negative value be negated.
  magnitude.assign(c, c + width_);
  magnitude.push_back(Fill(c));
  const auto n = static_cast<mp_size_t>(magnitude.size());
  if (negative) mpn_neg(magnitude.data(), magnitude.data(), n);
  const double top = Nearest(magnitude);
  double rest = 0;
  // top = m 2^e with a whole m of 53 bits, read off its bits; below 2^53 it is the coefficient
  // itself.
  const auto pattern = std::bit_cast<std::uint64_t>(top);
  // e is the exponent of the 53-bit whole m. Below 0, top is the coefficient exactly and rest
  // stays 0; this also covers top = 0.
  const auto e = static_cast<int>(pattern >> 52) - 1075;
  const ulong m = (pattern & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  if (e >= 0) {
    mantissa.assign(magnitude.size(), 0);
    const auto at = static_cast<std::size_t>(e / FLINT_BITS);
    const int bits = e % FLINT_BITS;
    mantissa[at] = m << bits;
    if (bits != 0) mantissa[at + 1] = m >> (FLINT_BITS - bits);
    mpn_sub_n(magnitude.data(), magnitude.data(), mantissa.data(), n);
    // When top was rounded up, the difference is negative, so it is negated and the rest gets a
    // minus sign.
    const bool over = static_cast<slong>(magnitude.back()) < 0;
    if (over) mpn_neg(magnitude.data(), magnitude.data(), n);
    rest = over ? -Nearest(magnitude) : Nearest(magnitude);
  }
  hi = negative ? -top : top;
  lo = negative ? -rest : rest;
}

void FixedWidth::DropConstant() {
  // Moves every coefficient down one slot; the width stays the same.
  std::copy(At(1), At(length_), At(0));
  --length_;
}

void FixedWidth::Resize(slong length, slong width) {
  length_ = length;
  width_ = width;
  // Every caller writes every limb, so that none is cleared first.
  const auto size = static_cast<std::size_t>(length_ * width_);
  // The buffer only grows; a smaller size reuses it.
  if (size > capacity_) {
    limbs_ = std::make_unique_for_overwrite<ulong[]>(size);
    capacity_ = size;
  }
}

slong FixedWidth::Twos(slong i) const {
  const ulong* c = At(i);
  slong j = 0;
  while (c[j] == 0) ++j;
  return j * FLINT_BITS + std::countr_zero(c[j]);
}

template <slong width>
void FixedWidth::Shift() {
  const slong w = width == 0 ? width_ : width;
  ulong* const first = limbs_.get();
  // Pass i adds each coefficient k + 1 into coefficient k, for k from length - 2 down to i. After
  // length - 1 passes, this gives q(x + 1).
  for (slong i = 0; i + 1 < length_; ++i) {
    ulong* to = first + (length_ - 2) * w;
    ulong* const last = first + i * w;
    for (; to >= last; to -= w) {
      const ulong* from = to + w;
      if constexpr (width == 0) {
        mpn_add_n(to, to, from, w);
      } else {
        // The top limb's carry would leave the width, which the shift never does.
        ulong carry = 0;
        for (slong k = 0; k + 1 < width; ++k) {
          const ulong sum = to[k] + from[k];
          const ulong with = sum + carry;
          // The two carries can never both be 1, so or-ing them gives the carry.
          carry = static_cast<ulong>(sum < from[k]) | static_cast<ulong>(with < sum);
          to[k] = with;
        }
        to[width - 1] += from[width - 1] + carry;
      }
    }
  }
}

}  // namespace exact
