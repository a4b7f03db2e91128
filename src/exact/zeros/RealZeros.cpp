#include "exact/zeros/RealZeros.h"

#include <flint/fmpq.h>
#include <flint/fmpq_poly.h>
#include <flint/fmpz.h>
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

#include "exact/number/Integer.h"
#include "exact/polynomial/SplitPolynomial.h"
#include "exact/polynomial/WholePolynomial.h"
#include "exact/zeros/Isolation.h"

namespace exact {
namespace {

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

// A point strictly between the zero e of the square-free p and every other zero of p, above e
// (up) or below it: e moved by a power of two below |W1| / (|W1| + max |Wk|) for the whole-number
// Taylor coefficients W of p at e, which by Cauchy's bound on the zeros of sum W_k y^(k - 1) is
// less than the distance of every other zero.
Rational Beside(const Polynomial& p, const Rational& e, bool up) {
  Polynomial shift = Polynomial::X();
  fmpq_poly_set_coeff_fmpq(shift.get(), 0, e.get());
  Polynomial taylor;
  fmpq_poly_compose(taylor.get(), p.get(), shift.get());
  const fmpz* w = taylor.get()->coeffs;
  const slong n = fmpq_poly_length(taylor.get());
  const auto slope = static_cast<slong>(fmpz_bits(w + 1));
  const slong rest = std::abs(_fmpz_vec_max_bits(w + 2, n - 2));
  Rational step;
  fmpq_one(step.get());
  fmpq_div_2exp(step.get(), step.get(),
                static_cast<flint_bitcnt_t>(std::max(slope, rest) + 2 - slope));
  if (!up) fmpq_neg(step.get(), step.get());
  Rational r;
  fmpq_add(r.get(), e.get(), step.get());
  return r;
}

// The zero z between the neighbouring Doubles that hold it; below is the sign of p just below z.
// Every Double strictly between the outward ends of z's interval lies within it, where the sign
// of p tells the side of z; the search starts from the guess and widens its steps away from it.
// An end of z's interval may be another zero of p, found there exactly (zeroAtLo, zeroAtHi);
// where no Double lies between it and z, z's bracket ends beside it instead, so that the bracket
// holds z alone and every sign at its ends tells a side of z.
std::optional<RealZero> Narrowed(SignsAtDoubles& doubles, const Isolated& z, int below,
                                 bool zeroAtLo, bool zeroAtHi) {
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
  const bool fromLo = fmpq_cmp(z.lo.get(), atA.get()) >= 0;
  const bool toHi = fmpq_cmp(z.hi.get(), atB.get()) <= 0;
  const bool besideLo = fromLo && zeroAtLo;
  const bool besideHi = toHi && zeroAtHi;
  if ((fromLo && !fmpq_equal(z.lo.get(), atA.get())) ||
      (toHi && !fmpq_equal(z.hi.get(), atB.get())) || besideLo || besideHi)
    r.within = std::make_shared<const std::pair<Rational, Rational>>(
        besideLo ? Beside(doubles.Exact(), z.lo, true) : (fromLo ? z.lo : atA),
        besideHi ? Beside(doubles.Exact(), z.hi, false) : (toHi ? z.hi : atB));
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
  // A zero found exactly at a halving point may end the interval of the next one.
  const auto at = [&zeros](std::size_t i, const Rational& end) {
    return i < zeros.size() && fmpq_equal(zeros[i].lo.get(), zeros[i].hi.get()) &&
           fmpq_equal(zeros[i].lo.get(), end.get());
  };
  for (std::size_t i = 0; i < zeros.size(); ++i) {
    const Isolated& z = zeros[i];
    if (const std::optional<RealZero> r =
            Narrowed(signs, z, below, i > 0 && at(i - 1, z.lo), at(i + 1, z.hi)))
      narrowed.push_back(*r);
    below = -below;
  }
  return narrowed;
}

}  // namespace exact
