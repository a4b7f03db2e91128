#include "exact/zeros/ZeroDistance.h"

#include <cmath>
#include <utility>

namespace exact {
namespace {

Rational Sum(const Rational& a, const Rational& b) {
  Rational s;
  fmpq_add(s.get(), a.get(), b.get());
  return s;
}

Rational Difference(const Rational& a, const Rational& b) {
  Rational s;
  fmpq_sub(s.get(), a.get(), b.get());
  return s;
}

// A zero's bracket, narrowed by halvings with exact signs of its factor.
class Narrowing {
 public:
  explicit Narrowing(const ZeroOf& z)
      : factor_(z.factor), lo_(z.zero.Lo()), hi_(z.zero.Hi()), below_(z.zero.signAtLo) {}

  const Polynomial& Factor() const { return factor_; }
  const Rational& Lo() const { return lo_; }
  const Rational& Hi() const { return hi_; }
  bool IsExact() const { return below_ == 0 || fmpq_equal(lo_.get(), hi_.get()); }
  Rational Width() const { return Difference(hi_, lo_); }

  void Halve() {
    Rational mid = Sum(lo_, hi_);
    fmpq_div_2exp(mid.get(), mid.get(), 1);
    const int s = factor_.SignAt(mid);
    if (s == 0) {
      lo_ = mid;
      hi_ = mid;
    } else {
      (s == below_ ? lo_ : hi_) = mid;
    }
  }

  // Whether the zero lies in [lo, hi]: the bracket holds no other zero of the factor, so it does
  // where the bracket lies within [lo, hi], or the factor changes sign over the part of the
  // bracket within it or vanishes at an end of that part.
  bool Within(const Rational& lo, const Rational& hi) const {
    const bool fromLo = fmpq_cmp(lo.get(), lo_.get()) > 0;
    const bool toHi = fmpq_cmp(hi.get(), hi_.get()) < 0;
    if (!fromLo && !toHi) return true;
    const Rational& from = fromLo ? lo : lo_;
    const Rational& to = toHi ? hi : hi_;
    if (fmpq_cmp(from.get(), to.get()) > 0) return false;
    return factor_.SignAt(from) * factor_.SignAt(to) <= 0;
  }

  // Whether the divisor c of the factor vanishes at the zero.
  bool ZeroOf(const Polynomial& c) const {
    return !c.IsConstant() && c.SignAt(lo_) * c.SignAt(hi_) <= 0;
  }

 private:
  const Polynomial& factor_;
  Rational lo_;
  Rational hi_;
  int below_;
};

}  // namespace

ZeroDistance::ZeroDistance(std::string_view decimal)
    : exact_(Polynomial::Decimal(decimal).Coefficient(0)) {
  d_ = exact_.ToDouble();
}

const ZeroDistance::Shared& ZeroDistance::Split(const Polynomial& f, const Polynomial& g) {
  for (const Shared& s : shared_)
    if (s.f == &f && s.g == &g) return s;
  Polynomial shift;
  fmpq_poly_set_coeff_fmpq(shift.get(), 0, exact_.get());
  fmpq_poly_set_coeff_si(shift.get(), 1, 1);
  Polynomial shifted;
  fmpq_poly_compose(shifted.get(), g.get(), shift.get());
  Polynomial common = Polynomial::Gcd(f, shifted);
  Polynomial rest = f.Quotient(common);
  shared_.push_back({&f, &g, std::move(common), std::move(rest)});
  return shared_.back();
}

int ZeroDistance::Compare(const ZeroOf& a, const ZeroOf& b) {
  Narrowing na(a);
  Narrowing nb(b);
  bool equalSought = false;
  for (;;) {
    const int lower = Difference(Difference(nb.Lo(), na.Hi()), exact_).Sign();
    const int upper = Difference(Difference(nb.Hi(), na.Lo()), exact_).Sign();
    if (na.IsExact() && nb.IsExact()) return lower;
    // A zero that is no exact point lies strictly inside its bracket, so b - a - d lies strictly
    // between lower and upper.
    if (lower >= 0) return 1;
    if (upper <= 0) return -1;
    if (!equalSought) {
      // b - a = d where a + d is a zero of b's factor, and within b's bracket, which holds no
      // other: where a lies within that bracket less d.
      equalSought = true;
      if (na.Within(Difference(nb.Lo(), exact_), Difference(nb.Hi(), exact_))) {
        // Each zero of a's factor is one of the common part's or one of the rest's; the sign
        // test takes the one of lower degree.
        const Shared& s = Split(a.factor, b.factor);
        if (s.rest.Degree() < s.common.Degree() ? !na.ZeroOf(s.rest) : na.ZeroOf(s.common))
          return 0;
      }
    }
    (fmpq_cmp(na.Width().get(), nb.Width().get()) >= 0 ? na : nb).Halve();
  }
}

bool ZeroDistance::FartherApart(const ZeroOf& a, const ZeroOf& b) {
  // Each Double is its zero to within half a unit of its last place, the difference and d to
  // within half a unit of theirs.
  const double difference = b.zero.x - a.zero.x;
  const double margin =
      (std::abs(a.zero.x) + std::abs(b.zero.x) + std::abs(difference) + d_) * 0x1p-50;
  if (difference > d_ + margin) return true;
  if (difference < d_ - margin) return false;
  return Compare(a, b) > 0;
}

bool Below(const ZeroOf& a, const ZeroOf& b) {
  if (a.zero.x != b.zero.x) return a.zero.x < b.zero.x;
  if (&a.factor == &b.factor && a.zero.lo == b.zero.lo && a.zero.within == b.zero.within)
    return false;
  return ZeroDistance("0").Compare(a, b) > 0;
}

}  // namespace exact
