#include "exact/RealZeros.h"

#include <flint/fmpz_poly.h>
#include <flint/fmpz_vec.h>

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
  explicit WholePolynomial(const fmpz_poly_struct* o) : WholePolynomial() { fmpz_poly_set(p_, o); }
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

// Descartes' bound on the number of positive zeros: how often the signs of the coefficients
// change, zeros skipped. Where it is 0 or 1, it is that number.
slong SignChanges(const WholePolynomial& q) {
  slong changes = 0;
  int last = 0;
  for (slong i = 0; i < q.Length(); ++i) {
    const int s = fmpz_sgn(q.Coefficients() + i);
    if (s == 0) continue;
    changes += last != 0 && s != last;
    last = s;
  }
  return changes;
}

// Divided by the largest power of two that divides every coefficient: the zeros stay, and the
// numbers that every later halving and shift work on shrink.
void WithoutCommonTwos(WholePolynomial& q) {
  flint_bitcnt_t twos = std::numeric_limits<flint_bitcnt_t>::max();
  for (slong i = 0; i < q.Length(); ++i)
    if (!fmpz_is_zero(q.Coefficients() + i)) twos = std::min(twos, fmpz_val2(q.Coefficients() + i));
  if (twos > 0 && twos != std::numeric_limits<flint_bitcnt_t>::max())
    _fmpz_vec_scalar_fdiv_q_2exp(q.Coefficients(), q.Coefficients(), q.Length(), twos);
}

// left := 2^n q(x / 2), which holds the left half of q's interval (0, 1) as its own, divided by
// the largest power of two that divides every coefficient.
void LeftHalf(const WholePolynomial& q, WholePolynomial& left) {
  const slong n = q.Length() - 1;
  flint_bitcnt_t twos = std::numeric_limits<flint_bitcnt_t>::max();
  for (slong i = 0; i <= n; ++i)
    if (!fmpz_is_zero(q.Coefficients() + i))
      twos = std::min(twos, fmpz_val2(q.Coefficients() + i) + static_cast<flint_bitcnt_t>(n - i));
  fmpz_poly_fit_length(left.get(), n + 1);
  _fmpz_poly_set_length(left.get(), n + 1);
  for (slong i = 0; i <= n; ++i) {
    const auto up = static_cast<flint_bitcnt_t>(n - i);
    if (up >= twos) {
      fmpz_mul_2exp(left.Coefficients() + i, q.Coefficients() + i, up - twos);
    } else {
      fmpz_fdiv_q_2exp(left.Coefficients() + i, q.Coefficients() + i, twos - up);
    }
  }
}

// A point near the one zero of q between 0 and 1, where q changes sign: bisection on q's
// coefficients rounded to Doubles. Only a guess, which the exact signs then confirm or correct;
// near its zero alone q is well scaled, so the guess mostly lands on the neighbouring Doubles.
double LocalGuess(const WholePolynomial& q) {
  const slong n = q.Length();
  const slong top = std::abs(_fmpz_vec_max_bits(q.Coefficients(), n));
  std::vector<double> c(static_cast<std::size_t>(n));
  for (slong i = 0; i < n; ++i) {
    slong e = 0;
    const double m = fmpz_get_d_2exp(&e, q.Coefficients() + i);
    c[static_cast<std::size_t>(i)] = std::ldexp(m, static_cast<int>(e - top));
  }
  const bool positiveAtZero = fmpz_sgn(q.Coefficients()) > 0;
  double a = 0;
  double b = 1;
  for (;;) {
    const double m = (a + b) / 2;
    if (!(a < m && m < b)) return m;
    double v = 0;
    for (slong i = n - 1; i >= 0; --i) v = v * m + c[static_cast<std::size_t>(i)];
    if (v == 0) return m;
    ((v > 0) == positiveAtZero ? a : b) = m;
  }
}

// A zero between lo and hi, or at lo = hi, with a Double near it.
struct Isolated {
  Rational lo;
  Rational hi;
  double guess;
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

// The positive zeros of a polynomial q(x) whose zeros all lie below 2^bound in magnitude, from
// the interval (0, 1) of q(2^bound x) halved as long as Descartes' rule leaves more than one
// zero in a piece; negative, the zeros of p(-x) stand for those of p at -x.
class Halving {
 public:
  Halving(slong bound, bool negative) : bound_(bound), negative_(negative) {}

  // q holds the piece (c, c + 1) 2^(bound - k) of the zeros as its own interval (0, 1), and
  // q(0) is not 0.
  void Isolate(const WholePolynomial& q, const fmpz* c, slong k) {
    const slong changes = SignChanges(q);
    if (changes == 0) return;
    if (changes == 1) {
      // One positive zero at all: in the piece exactly where q changes sign across it.
      Integer atOne;
      _fmpz_vec_sum(atOne.get(), q.Coefficients(), q.Length());
      if (fmpz_sgn(atOne.get()) * fmpz_sgn(q.Coefficients()) < 0) Found(c, k, 1, LocalGuess(q));
      return;
    }
    Level& l = At(k);
    // The zeros of q in (0, 1) are those of (x + 1)^n q(1 / (x + 1)) above 0.
    fmpz_poly_reverse(l.test.get(), q.get(), q.Length());
    _fmpz_poly_taylor_shift(l.test.Coefficients(), One(), l.test.Length());
    const slong inside = SignChanges(l.test);
    if (inside == 0) return;
    if (inside == 1) {
      Found(c, k, 1, LocalGuess(q));
      return;
    }
    // 2^n q(x / 2) holds the left half, shifted by 1 the right half. inside bounds the zeros in
    // the piece, so where the left half and the midpoint hold that many, the right half holds
    // none and needs no shift: in a cluster, most pieces leave one half empty.
    LeftHalf(q, l.left);
    fmpz_mul_2exp(l.half.get(), c, 1);
    const std::size_t before = found_.size();
    Isolate(l.left, l.half.get(), k + 1);
    fmpz_add_ui(l.half.get(), l.half.get(), 1);
    _fmpz_vec_sum(l.atMidpoint.get(), l.left.Coefficients(), l.left.Length());
    if (static_cast<slong>(found_.size() - before) >= inside && !fmpz_is_zero(l.atMidpoint.get()))
      return;
    fmpz_poly_set(l.right.get(), l.left.get());
    _fmpz_poly_taylor_shift(l.right.Coefficients(), One(), l.right.Length());
    if (fmpz_is_zero(l.right.Coefficients())) {
      Found(l.half.get(), k + 1, 0, 0);
      fmpz_poly_shift_right(l.right.get(), l.right.get(), 1);
    }
    Isolate(l.right, l.half.get(), k + 1);
  }

  // Ascending in magnitude.
  std::vector<Isolated>& Zeros() { return found_; }

 private:
  // The polynomials of one depth of the halving, kept from piece to piece, so that their numbers
  // keep their memory.
  struct Level {
    WholePolynomial test;
    WholePolynomial left;
    WholePolynomial right;
    Integer half;
    Integer atMidpoint;
  };

  Level& At(slong k) {
    while (static_cast<slong>(levels_.size()) <= k) levels_.push_back(std::make_unique<Level>());
    return *levels_[static_cast<std::size_t>(k)];
  }

  static const fmpz* One() {
    static const fmpz one = 1;
    return &one;
  }

  // The zero lies in (c, c + width) 2^(bound - k), width 1, or at c 2^(bound - k), width 0;
  // t is where in the piece.
  void Found(const fmpz* c, slong k, ulong width, double t) {
    Rational at;
    fmpq_set_fmpz_frac(at.get(), c, One());
    Rational end = at;
    fmpz_add_ui(fmpq_numref(end.get()), fmpq_numref(end.get()), width);
    Rational guess;
    fmpq_add(guess.get(), at.get(), Rational(t).get());
    const slong e = bound_ - k;
    Rational lo = Scaled(at.get(), e);
    Rational hi = Scaled(end.get(), e);
    double g = Scaled(guess.get(), e).ToDouble();
    if (negative_) {
      fmpq_neg(lo.get(), lo.get());
      fmpq_neg(hi.get(), hi.get());
      std::swap(lo, hi);
      g = -g;
    }
    found_.push_back({std::move(lo), std::move(hi), g});
  }

  slong bound_;
  bool negative_;
  std::vector<Isolated> found_;
  std::vector<std::unique_ptr<Level>> levels_;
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

// The sign of p at a Double: from Horner's value or the compensated one where their error bounds
// decide it, as they mostly do beside a zero that no other lies close to, else exactly.
class SignsAtDoubles {
 public:
  explicit SignsAtDoubles(const Polynomial& p) : p_(p) {
    if (p.Degree() <= PolynomT::kMaxGrad) split_.emplace(p);
  }
  int operator()(double x) const {
    if (split_) {
      const int d = split_->Degree();
      const std::optional<double> v = split_->Filtered(
          x, Horner(split_->Rounded(), d, x), Horner(split_->Magnitudes(), d, std::abs(x)));
      if (v) return (*v > 0) - (*v < 0);
    }
    return p_.SignAt(x);
  }

 private:
  const Polynomial& p_;
  std::optional<SplitPolynomial> split_;
};

// The zero z between the neighbouring Doubles that hold it; below is the sign of p just below z.
// Every Double strictly between the outward ends of z's interval lies within it, where the sign
// of p tells the side of z; the search starts from the guess and widens its steps away from it.
std::optional<RealZero> Narrowed(const Polynomial& p, const SignsAtDoubles& signs,
                                 const Isolated& z, int below) {
  std::int64_t lo = Key(Outward(z.lo, false));
  std::int64_t hi = Key(Outward(z.hi, true));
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
    const int s = p.SignAt(mid);
    fromMid = s == 0 ? 0 : (s == below ? 1 : -1);
  }
  r.x = fromMid == 0 ? mid.ToDouble() : (fromMid > 0 ? b : a);
  return r;
}

// The zeros of q, which must not vanish at 0, above 0 (negative false) or below it, in
// ascending magnitude.
std::vector<Isolated> OnSide(const WholePolynomial& q, slong bound, bool negative) {
  WholePolynomial scaled(q.get());
  for (slong i = 0; i < scaled.Length(); ++i) {
    if (negative && i % 2 == 1) fmpz_neg(scaled.Coefficients() + i, scaled.Coefficients() + i);
    fmpz_mul_2exp(scaled.Coefficients() + i, scaled.Coefficients() + i,
                  static_cast<flint_bitcnt_t>(bound * i));
  }
  WithoutCommonTwos(scaled);
  Halving h(bound, negative);
  Integer zero;
  h.Isolate(scaled, zero.get(), 0);
  return std::move(h.Zeros());
}

}  // namespace

std::vector<RealZero> RealZeros(const Polynomial& p) {
  const int n = p.Degree();
  if (n < 1) return {};
  WholePolynomial q;
  fmpq_poly_get_numerator(q.get(), p.get());
  std::vector<Isolated> zeros;
  const bool zeroAtZero = fmpz_is_zero(q.Coefficients());
  if (zeroAtZero) fmpz_poly_shift_right(q.get(), q.get(), 1);
  slong bits = 0;
  if (q.Length() > 1) {
    Integer bound;
    _fmpz_poly_bound_roots(bound.get(), q.Coefficients(), q.Length());
    bits = static_cast<slong>(fmpz_bits(bound.get()));
    zeros = OnSide(q, bits, true);
    std::reverse(zeros.begin(), zeros.end());
  }
  if (zeroAtZero) zeros.push_back({Rational(), Rational(), 0});
  if (q.Length() > 1)
    for (Isolated& z : OnSide(q, bits, false)) zeros.push_back(std::move(z));
  // A simple zero changes the sign of p; below all of them it is that of the leading
  // coefficient times (-1)^n.
  int below = fmpz_sgn(p.get()->coeffs + n) * (n % 2 == 0 ? 1 : -1);
  std::vector<RealZero> narrowed;
  const SignsAtDoubles signs(p);
  for (const Isolated& z : zeros) {
    if (const std::optional<RealZero> r = Narrowed(p, signs, z, below)) narrowed.push_back(*r);
    below = -below;
  }
  return narrowed;
}

}  // namespace exact
