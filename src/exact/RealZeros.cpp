#include "exact/RealZeros.h"

#include <flint/fmpz_poly.h>
#include <flint/fmpz_vec.h>
#include <gmp.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "exact/Integer.h"
#include "exact/SplitPolynomial.h"

namespace exact {
namespace {

// Owns one FLINT polynomial with whole-number coefficients.
class WholePolynomial {
 public:
  WholePolynomial() { fmpz_poly_init(p_); }
  ~WholePolynomial() { fmpz_poly_clear(p_); }
  WholePolynomial(const WholePolynomial&) = delete;
  WholePolynomial& operator=(const WholePolynomial&) = delete;

  fmpz_poly_struct* get() { return p_; }
  const fmpz_poly_struct* get() const { return p_; }
  slong Length() const { return p_->length; }
  fmpz* Coefficients() { return p_->coeffs; }
  const fmpz* Coefficients() const { return p_->coeffs; }

 private:
  fmpz_poly_t p_;
};

// Divided by the largest power of two that divides every coefficient: the zeros stay, and the
// numbers that every later halving and shift work on shrink.
void WithoutCommonTwos(WholePolynomial& q) {
  flint_bitcnt_t twos = std::numeric_limits<flint_bitcnt_t>::max();
  for (slong i = 0; i < q.Length(); ++i)
    if (!fmpz_is_zero(q.Coefficients() + i)) twos = std::min(twos, fmpz_val2(q.Coefficients() + i));
  if (twos > 0 && twos != std::numeric_limits<flint_bitcnt_t>::max())
    _fmpz_vec_scalar_fdiv_q_2exp(q.Coefficients(), q.Coefficients(), q.Length(), twos);
}

// A polynomial whose whole coefficients are each held in two's complement in the same number of
// limbs, enough for what is made of it next. The shifts and halvings of the isolation then run
// on limbs alone and in memory kept from piece to piece, where FLINT's numbers would grow a limb
// at a time into new memory and each halving would multiply every coefficient anew.
class FixedWidth {
 public:
  slong Length() const { return length_; }

  void Set(const WholePolynomial& q) {
    Resize(q.Length(), std::abs(_fmpz_vec_max_bits(q.Coefficients(), q.Length())) / FLINT_BITS + 1);
    for (slong i = 0; i < length_; ++i)
      fmpz_get_signed_ui_array(At(i), width_, q.Coefficients() + i);
  }

  void Into(WholePolynomial& q) const {
    fmpz_poly_fit_length(q.get(), length_);
    for (slong i = 0; i < length_; ++i)
      fmpz_set_signed_ui_array(q.Coefficients() + i, At(i), width_);
    _fmpz_poly_set_length(q.get(), length_);
  }

  int Sign(slong i) const {
    const ulong* c = At(i);
    if (Negative(c)) return -1;
    return std::any_of(c, c + width_, [](ulong l) { return l != 0; }) ? 1 : 0;
  }

  // Descartes' bound on the number of positive zeros: how often the signs of the coefficients
  // change, zeros skipped. Where it is 0 or 1, it is that number.
  slong SignChanges() const {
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

  // The sign of the value at 1, summed in sum.
  int SignAtOne(std::vector<ulong>& sum) const {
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

  // The fewest bits b with every coefficient in [-2^b, 2^b).
  slong Bits() const {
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

  // q(x + 1), or with reversed true (x + 1)^n q(1 / (x + 1)), for q of length n + 1.
  void ShiftedByOne(const FixedWidth& q, bool reversed) {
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

  // 2^n q(x / 2), which holds the left half of q's interval (0, 1) as its own, divided by the
  // largest power of two that divides every coefficient.
  void LeftHalf(const FixedWidth& q) {
    const slong n = q.length_ - 1;
    slong twos = std::numeric_limits<slong>::max();
    for (slong i = 0; i <= n; ++i)
      if (q.Sign(i) != 0) twos = std::min(twos, q.Twos(i) + n - i);
    Resize(q.length_, (q.Bits() + n - twos) / FLINT_BITS + 1);
    for (slong i = 0; i <= n; ++i) ScaledInto(At(i), width_, q.At(i), q.width_, n - i - twos);
  }

  // Coefficient i as hi + lo, hi its nearest Double and lo the nearest Double of the rest, for a
  // coefficient below 2^1000 in magnitude; magnitude and mantissa hold the numbers between.
  void Split(slong i, double& hi, double& lo, std::vector<ulong>& magnitude,
             std::vector<ulong>& mantissa) const {
    const ulong* c = At(i);
    const bool negative = Negative(c);
    magnitude.assign(c, c + width_);
    magnitude.push_back(Fill(c));
    const auto n = static_cast<mp_size_t>(magnitude.size());
    if (negative) mpn_neg(magnitude.data(), magnitude.data(), n);
    const double top = Nearest(magnitude);
    double rest = 0;
    // top = m 2^e with a whole m of 53 bits, read off its bits; below 2^53 it is the coefficient
    // itself.
    const auto pattern = std::bit_cast<std::uint64_t>(top);
    const auto e = static_cast<int>(pattern >> 52) - 1075;
    const ulong m = (pattern & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    if (e >= 0) {
      mantissa.assign(magnitude.size(), 0);
      const auto at = static_cast<std::size_t>(e / FLINT_BITS);
      const int bits = e % FLINT_BITS;
      mantissa[at] = m << bits;
      if (bits != 0) mantissa[at + 1] = m >> (FLINT_BITS - bits);
      mpn_sub_n(magnitude.data(), magnitude.data(), mantissa.data(), n);
      const bool over = static_cast<slong>(magnitude.back()) < 0;
      if (over) mpn_neg(magnitude.data(), magnitude.data(), n);
      rest = over ? -Nearest(magnitude) : Nearest(magnitude);
    }
    hi = negative ? -top : top;
    lo = negative ? -rest : rest;
  }

  // q(x) / x, for q(0) = 0.
  void DropConstant() {
    std::copy(At(1), At(length_), At(0));
    --length_;
  }

 private:
  ulong* At(slong i) { return limbs_.get() + i * width_; }
  const ulong* At(slong i) const { return limbs_.get() + i * width_; }
  bool Negative(const ulong* c) const { return static_cast<slong>(c[width_ - 1]) < 0; }
  ulong Fill(const ulong* c) const { return Negative(c) ? ~ulong{0} : 0; }

  void Resize(slong length, slong width) {
    length_ = length;
    width_ = width;
    // Every caller writes every limb, so that none is cleared first.
    const auto size = static_cast<std::size_t>(length_ * width_);
    if (size > capacity_) {
      limbs_ = std::make_unique_for_overwrite<ulong[]>(size);
      capacity_ = size;
    }
  }

  // The nearest Double of the whole number c of limbs, ties to even; below 2^1000.
  static double Nearest(const std::vector<ulong>& c) {
    auto j = static_cast<slong>(c.size()) - 1;
    while (j >= 0 && c[static_cast<std::size_t>(j)] == 0) --j;
    if (j < 0) return 0;
    const auto limb = [&c](slong k) { return k < 0 ? 0 : c[static_cast<std::size_t>(k)]; };
    // The top 64 bits, the lowest of them set where any bit below them is: they round as the
    // whole number does.
    const slong bits = j * FLINT_BITS + static_cast<slong>(std::bit_width(limb(j)));
    const slong below = std::max<slong>(bits - FLINT_BITS, 0);
    const slong whole = below / FLINT_BITS;
    const int shift = static_cast<int>(below % FLINT_BITS);
    const ulong m = shift == 0 ? limb(whole)
                               : (limb(whole) >> shift) | (limb(whole + 1) << (FLINT_BITS - shift));
    bool sticky = shift != 0 && (limb(whole) << (FLINT_BITS - shift)) != 0;
    for (slong k = 0; k < whole; ++k) sticky = sticky || limb(k) != 0;
    const auto d = static_cast<double>(m | static_cast<ulong>(sticky));
    return below == 0 ? d : std::ldexp(d, static_cast<int>(below));
  }

  // How often 2 divides coefficient i, which is not 0.
  slong Twos(slong i) const {
    const ulong* c = At(i);
    slong j = 0;
    while (c[j] == 0) ++j;
    return j * FLINT_BITS + std::countr_zero(c[j]);
  }

  // to := from 2^up in `width` limbs, from of fromWidth limbs; for up below 0, from must be
  // divisible by 2^-up.
  static void ScaledInto(ulong* to, slong width, const ulong* from, slong fromWidth, slong up) {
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
        out = mpn_lshift(to + whole, from, moved, bits);
      }
      if (whole + moved < width) {
        to[whole + moved] = out | (fill << bits);
        std::fill(to + whole + moved + 1, to + width, fill);
      }
      return;
    }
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
      to[moved - 1] |= (moved < left ? from[whole + moved] : fill) << (FLINT_BITS - bits);
    }
    std::fill(to + moved, to + width, fill);
  }

  // The additions of Horner's scheme for the shift by 1, on coefficients of `width` limbs, or
  // of width_ for 0: narrow numbers are added inline, where GMP's call would cost more than the
  // addition.
  template <slong width>
  void Shift() {
    const slong w = width == 0 ? width_ : width;
    ulong* const first = limbs_.get();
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
            carry = static_cast<ulong>(sum < from[k]) | static_cast<ulong>(with < sum);
            to[k] = with;
          }
          to[width - 1] += from[width - 1] + carry;
        }
      }
    }
  }

  slong length_ = 0;
  slong width_ = 1;
  std::unique_ptr<ulong[]> limbs_;
  std::size_t capacity_ = 0;
};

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

// The piece of the isolation that holds one zero of p: at x = (c + t) 2^e, or at -(c + t) 2^e
// for negative, p has the sign of the piece's polynomial at t times sign, for 0 < t <= 1; its
// whole coefficients are hi + lo, split as SplitPolynomial splits them. Near the zero it is far
// better scaled than p, whose Doubles lose a zero among close others to cancellation.
struct Piece {
  // Up to degree.
  Coefficients hi;
  Coefficients lo;
  Coefficients magnitude;
  int degree = 0;
  double c = 0;
  // 2^e and 2^-e.
  double up = 1;
  double down = 1;
  bool negative = false;
  int sign = 1;
};

// A zero between lo and hi, or at lo = hi, with a Double near it, and the piece that holds it
// where its polynomial has Doubles to offer.
struct Isolated {
  Rational lo;
  Rational hi;
  double guess;
  std::unique_ptr<const Piece> piece;
};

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

// The zeros of a polynomial q(x) whose zeros all lie below 2^bound in magnitude, on one side of 0
// at a time, from the interval (0, 1) of q(2^bound x) halved as long as Descartes' rule leaves
// more than one zero in a piece; below 0, the zeros of q(-x) stand for those of q at -x. Both
// sides share the memory of the halving.
class Halving {
 public:
  // pieces: whether to keep each zero's piece for the signs near it.
  Halving(slong bound, bool pieces) : bound_(bound), pieces_(pieces) {}

  // The zeros of q, which must not vanish at 0, above 0 (negative false) or below it, in
  // ascending magnitude; sign is that of p over that of q on that side.
  std::vector<Isolated> OnSide(const WholePolynomial& q, bool negative, int sign) {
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

 private:
  // q holds the piece (c, c + 1) 2^(bound - k) of the zeros as its own interval (0, 1), and
  // q(0) is not 0.
  void Isolate(const FixedWidth& q, const fmpz* c, slong k) {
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
    if (static_cast<slong>(found_.size() - before) >= inside && l.left.SignAtOne(room_) != 0)
      return;
    l.right.ShiftedByOne(l.left, false);
    if (l.right.Sign(0) == 0) {
      FoundAt(l.half.get(), k + 1);
      l.right.DropConstant();
    }
    Isolate(l.right, l.half.get(), k + 1);
  }

  // The polynomials of one depth of the halving, kept from piece to piece, so that their numbers
  // keep their memory.
  struct Level {
    FixedWidth left;
    FixedWidth right;
    Integer half;
  };

  Level& At(slong k) {
    while (static_cast<slong>(levels_.size()) <= k) levels_.push_back(std::make_unique<Level>());
    return *levels_[static_cast<std::size_t>(k)];
  }

  static const fmpz* One() {
    static const fmpz one = 1;
    return &one;
  }

  // The zero of q in its piece (c, c + 1) 2^(bound - k).
  void Found(const fmpz* c, slong k, const FixedWidth& q) {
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

  // The zero at c 2^(bound - k).
  void FoundAt(const fmpz* c, slong k) { Add(c, k, 0, 0); }

  // The zero lies in (c, c + width) 2^(bound - k), width 1, or at c 2^(bound - k), width 0;
  // t is where in the piece.
  Isolated& Add(const fmpz* c, slong k, ulong width, double t) {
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

  slong bound_;
  bool pieces_;
  bool negative_ = false;
  int sign_ = 1;
  std::vector<Isolated> found_;
  std::vector<std::unique_ptr<Level>> levels_;
  WholePolynomial scaled_;
  FixedWidth top_;
  FixedWidth test_;
  std::vector<ulong> room_;
  std::vector<ulong> otherRoom_;
  WholePolynomial local_;
  std::vector<double> rounded_;
};

// The Doubles in the order of their values as consecutive whole numbers; -0 is 0.
std::int64_t Key(double d) {
  const auto bits = std::bit_cast<std::int64_t>(d);
  return bits < 0 ? -(bits & std::numeric_limits<std::int64_t>::max()) : bits;
}

double FromKey(std::int64_t k) {
  return k < 0 ? -std::bit_cast<double>(-k) : std::bit_cast<double>(k);
}

// The Double at or below q (up false) or at or above it.
double Outward(const Rational& q, bool up) {
  const double d = q.ToDouble();
  if (std::isinf(d))
    return (d > 0) == up ? d : std::copysign(std::numeric_limits<double>::max(), d);
  const int c = fmpq_cmp(Rational(d).get(), q.get());
  if (up && c < 0) return std::nextafter(d, std::numeric_limits<double>::infinity());
  if (!up && c > 0) return std::nextafter(d, -std::numeric_limits<double>::infinity());
  return d;
}

// Whether a + b is a Double: the error term of Knuth's sum.
bool SumIsExact(double a, double b) {
  const double s = a + b;
  const double z = s - a;
  return (a - (s - z)) + (b - z) == 0;
}

// The sign of s at x where its filter has decided it.
std::optional<int> FilteredSign(const SplitPolynomial& s, double x) {
  const int d = s.Degree();
  const std::optional<double> v =
      s.Filtered(x, Horner(s.Rounded(), d, x), Horner(s.Magnitudes(), d, std::abs(x)));
  if (!v) return std::nullopt;
  return (*v > 0) - (*v < 0);
}

// The sign of p at a Double: from Horner's value or the compensated one where their error bounds
// decide it, as they mostly do beside a zero that no other lies close to, else exactly. p is split
// on the first question only, which a polynomial whose zeros all have their pieces seldom asks.
class SignsAtDoubles {
 public:
  explicit SignsAtDoubles(const Polynomial& p) : p_(p) {}
  std::optional<int> Filtered(double x) {
    if (!split_ && p_.Degree() <= PolynomT::kMaxGrad) split_.emplace(p_);
    return split_ ? FilteredSign(*split_, x) : std::nullopt;
  }
  const Polynomial& Exact() const { return p_; }

 private:
  const Polynomial& p_;
  std::optional<SplitPolynomial> split_;
};

// The signs of p near one isolated zero: the filter of SplitPolynomial on the polynomial of the
// zero's piece first, which near the zero keeps the digits that p's Doubles lose where other
// zeros lie close, then the same filter on p, and exact evaluation where neither decides.
class SignsNear {
 public:
  SignsNear(SignsAtDoubles& signs, const Isolated& z) : signs_(signs), piece_(z.piece.get()) {}

  int operator()(double x) const {
    if (const std::optional<double> t = Within(x); t && Inside(*t)) {
      // Where the piece's filter leaves the sign open, p's own, scaled far worse, would too.
      if (const std::optional<int> s = Local(*t)) return *s;
    } else if (const std::optional<int> s = signs_.Filtered(x)) {
      return *s;
    }
    return signs_.Exact().SignAt(x);
  }

  // The sign at mid, halfway between the Doubles a and b.
  int AtMidpoint(double a, double b, const Rational& mid) const {
    const std::optional<double> ta = Within(a);
    const std::optional<double> tb = Within(b);
    if (ta && tb && SumIsExact(*ta, *tb)) {
      // Halving is exact but below the normal Doubles, which the way back shows.
      const double t = (*ta + *tb) / 2;
      if (t * 2 == *ta + *tb && Inside(t))
        if (const std::optional<int> s = Local(t)) return *s;
    }
    return signs_.Exact().SignAt(mid);
  }

 private:
  // t of the piece at x, where it is a Double.
  std::optional<double> Within(double x) const {
    if (!piece_) return std::nullopt;
    const double y = piece_->negative ? -x : x;
    // Exact but where it underflows, which the way back shows.
    const double scaled = y * piece_->down;
    if (scaled * piece_->up != y) return std::nullopt;
    if (!SumIsExact(scaled, -piece_->c)) return std::nullopt;
    return scaled - piece_->c;
  }

  static bool Inside(double t) { return t > 0 && t <= 1; }

  // The sign at t of the piece, 0 < t <= 1, where its filter decides it.
  std::optional<int> Local(double t) const {
    const Piece& p = *piece_;
    const std::optional<double> v = Filtered(p.hi, p.lo, p.degree, t, Horner(p.hi, p.degree, t),
                                             Horner(p.magnitude, p.degree, t));
    if (!v) return std::nullopt;
    return ((*v > 0) - (*v < 0)) * p.sign;
  }

  SignsAtDoubles& signs_;
  const Piece* piece_;
};

// The zero z between the neighbouring Doubles that hold it; below is the sign of p just below z.
// Every Double strictly between the outward ends of z's interval lies within it, where the sign
// of p tells the side of z; the search starts from the guess and widens its steps away from it.
std::optional<RealZero> Narrowed(SignsAtDoubles& doubles, const Isolated& z, int below) {
  std::int64_t lo = Key(Outward(z.lo, false));
  std::int64_t hi = Key(Outward(z.hi, true));
  SignsNear signs(doubles, z);
  // -1 below z, 0 at z, 1 above.
  const auto side = [&signs, below](std::int64_t k) {
    const int s = signs(FromKey(k));
    return s == 0 ? 0 : (s == below ? -1 : 1);
  };
  std::optional<std::int64_t> at;
  if (lo == hi) at = lo;
  if (!at && hi - lo > 1) {
    const std::int64_t g = std::clamp(Key(z.guess), lo + 1, hi - 1);
    const int s = side(g);
    if (s == 0) at = g;
    (s < 0 ? lo : hi) = g;
    std::int64_t step = 1;
    while (!at && step < hi - lo) {
      const std::int64_t k = s < 0 ? lo + step : hi - step;
      const int t = side(k);
      if (t == 0) {
        at = k;
      } else if (t == s) {
        (s < 0 ? lo : hi) = k;
        // Doubled only while the bracket has room, so that the keys cannot overflow.
        step = step <= (hi - lo) / 2 ? 2 * step : hi - lo;
      } else {
        (s < 0 ? hi : lo) = k;
        break;
      }
    }
    while (!at && hi - lo > 1) {
      const std::int64_t m = lo + (hi - lo) / 2;
      const int t = side(m);
      if (t == 0) {
        at = m;
      } else {
        (t < 0 ? lo : hi) = m;
      }
    }
  }
  if (at) {
    const double x = FromKey(*at);
    if (!std::isfinite(x)) return std::nullopt;
    return RealZero{x, x, x, 0, nullptr};
  }
  const double a = FromKey(lo);
  const double b = FromKey(hi);
  if (!std::isfinite(a) || !std::isfinite(b)) return std::nullopt;
  // Where z's interval ends strictly between a and b, another zero may lie between them too, so
  // the part of the interval within [a, b] is kept as the bracket of z alone.
  RealZero r{0, a, b, below, nullptr};
  const Rational atA(a);
  const Rational atB(b);
  if (fmpq_cmp(z.lo.get(), atA.get()) > 0 || fmpq_cmp(z.hi.get(), atB.get()) < 0)
    r.within = std::make_shared<const std::pair<Rational, Rational>>(
        fmpq_cmp(z.lo.get(), atA.get()) > 0 ? z.lo : atA,
        fmpq_cmp(z.hi.get(), atB.get()) < 0 ? z.hi : atB);
  // The nearer end, by the side of z the midpoint lies on; at the midpoint itself, the even one.
  Rational mid;
  fmpq_add(mid.get(), atA.get(), atB.get());
  fmpq_div_2exp(mid.get(), mid.get(), 1);
  int fromMid = 0;
  if (r.within && fmpq_cmp(mid.get(), r.within->first.get()) <= 0) {
    fromMid = 1;
  } else if (r.within && fmpq_cmp(mid.get(), r.within->second.get()) >= 0) {
    fromMid = -1;
  } else {
    const int s = signs.AtMidpoint(a, b, mid);
    fromMid = s == 0 ? 0 : (s == below ? 1 : -1);
  }
  r.x = fromMid == 0 ? mid.ToDouble() : (fromMid > 0 ? b : a);
  return r;
}

}  // namespace

std::vector<RealZero> RealZeros(const Polynomial& p) {
  const int n = p.Degree();
  if (n < 1) return {};
  WholePolynomial q;
  fmpq_poly_get_numerator(q.get(), p.get());
  const bool zeroAtZero = fmpz_is_zero(q.Coefficients());
  if (zeroAtZero) fmpz_poly_shift_right(q.get(), q.get(), 1);
  std::vector<Isolated> zeros;
  std::vector<Isolated> above;
  if (q.Length() > 1) {
    Integer bound;
    _fmpz_poly_bound_roots(bound.get(), q.Coefficients(), q.Length());
    // Up to degree 2, exact signs cost less than splitting the pieces.
    Halving halving(static_cast<slong>(fmpz_bits(bound.get())), n > 2);
    // Where q is p's numerator over x, p has the opposite sign of q below 0.
    zeros = halving.OnSide(q, true, zeroAtZero ? -1 : 1);
    std::reverse(zeros.begin(), zeros.end());
    above = halving.OnSide(q, false, 1);
  }
  if (zeroAtZero) zeros.push_back({Rational(), Rational(), 0, nullptr});
  for (Isolated& z : above) zeros.push_back(std::move(z));
  // A simple zero changes the sign of p; below all of them it is that of the leading
  // coefficient times (-1)^n.
  int below = fmpz_sgn(p.get()->coeffs + n) * (n % 2 == 0 ? 1 : -1);
  std::vector<RealZero> narrowed;
  SignsAtDoubles signs(p);
  for (const Isolated& z : zeros) {
    if (const std::optional<RealZero> r = Narrowed(signs, z, below)) narrowed.push_back(*r);
    below = -below;
  }
  return narrowed;
}

}  // namespace exact
