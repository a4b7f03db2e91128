#include "exact/integral/DefiniteIntegral.h"

#include <acb.h>
#include <acb_poly.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "exact/integral/IntegralParts.h"
#include "exact/integral/Quadrature.h"
#include "exact/integral/VanishingRest.h"
#include "exact/zeros/RealZeros.h"

namespace exact {

// The precision of the first round of the zeros' search, with as many steps.
constexpr long kFirstRound = 64;
// The highest precision of a first search that only asks whether the zeros come apart cheaply: a
// few milliseconds unless they lie close together.
constexpr long kQuickRounds = 128;

// The zeros of a square-free polynomial as arb isolates them, the real ones with an imaginary
// part of exactly 0. Each Durand-Kerner step draws a cluster of m zeros together by about
// (m - 1) / m, so zeros 10^-300 apart take a thousand steps: each precision allows as many steps as
// it has bits, where arb's own search allows a few dozen and then doubles the precision, up to a
// quarter of a million bits for that pair.
class ComplexRoots {
 public:
  // The zeros to precision bits, searched at precisions up to limit; where they were searched for
  // before at a lower precision, the search goes on from there.
  ComplexRoots(const Polynomial& d, long precision, const ComplexRoots* before,
               long limit = std::numeric_limits<long>::max())
      : count_(std::max(d.Degree(), 0)), roots_(_acb_vec_init(count_)) {
    fmpz_poly_t whole;
    fmpz_poly_init(whole);
    fmpq_poly_get_numerator(whole, d.get());
    // A zero at 0 never gains relative accuracy, so it is taken out and set exactly.
    const slong searched = count_ > 0 && fmpz_is_zero(whole->coeffs) ? count_ - 1 : count_;
    if (searched < count_) fmpz_poly_shift_right(whole, whole, 1);
    acb_poly_t p;
    acb_poly_init(p);
    if (before) _acb_vec_set(roots_, before->roots_, count_);
    if (searched < count_) acb_zero(roots_ + searched);
    found_ = searched == 0;
    for (long working = before ? 2 * before->working_ : kFirstRound; !found_ && working <= limit;
         working *= 2) {
      working_ = working;
      acb_poly_set_fmpz_poly(p, whole, working);
      found_ = acb_poly_find_roots(roots_, p, working == kFirstRound ? nullptr : roots_, working,
                                   working) == searched &&
               AccurateTo(precision) && acb_poly_validate_real_roots(roots_, p, working);
    }
    for (slong i = 0; found_ && i < count_; ++i)
      if (arb_contains_zero(acb_imagref(roots_ + i))) arb_zero(acb_imagref(roots_ + i));
    acb_poly_clear(p);
    fmpz_poly_clear(whole);
  }
  ~ComplexRoots() { _acb_vec_clear(roots_, count_); }
  ComplexRoots(const ComplexRoots&) = delete;
  ComplexRoots& operator=(const ComplexRoots&) = delete;

  // Whether the zeros were found within the limit; otherwise they are only a start.
  bool Found() const { return found_; }
  slong count() const { return count_; }
  const acb_struct* operator[](slong i) const { return roots_ + i; }
  // Zeros close together are told apart only at a precision far beyond the one asked for, and
  // what was found then serves every precision up to that.
  bool AccurateTo(long precision) const {
    for (slong i = 0; i < count_; ++i)
      if (acb_rel_accuracy_bits(roots_ + i) < precision) return false;
    return true;
  }

 private:
  slong count_;
  acb_ptr roots_;
  // The precision of the last round.
  long working_ = 0;
  bool found_ = false;
};

namespace {

long Bits(const Rational& q) {
  return static_cast<long>(fmpz_bits(fmpq_numref(q.get())) + fmpz_bits(fmpq_denref(q.get())));
}

long Bits(const Polynomial& p) {
  long bits = 0;
  for (int i = 0; i <= p.Degree(); ++i) bits = std::max(bits, Bits(p.Coefficient(i)));
  return bits;
}

// q(b) - q(a) for a fraction q whose denominator vanishes at neither bound.
void AddDifference(Rational& sum, const Polynomial& n, const Polynomial& d, const Rational& a,
                   const Rational& b) {
  Rational va = n.ValueAt(a);
  Rational vb = n.ValueAt(b);
  fmpq_div(va.get(), va.get(), d.ValueAt(a).get());
  fmpq_div(vb.get(), vb.get(), d.ValueAt(b).get());
  fmpq_add(sum.get(), sum.get(), vb.get());
  fmpq_sub(sum.get(), sum.get(), va.get());
}

// The largest real zero of the square-free d in the closed interval [lo; hi], decided exactly.
// The isolation leaves out zeros beyond the largest Double, so where a bound lies beyond it, the
// zeros are those of d(2^k x) with both bounds scaled within, and the zero found is scaled back.
std::optional<Pole> LargestPoleIn(const Polynomial& d, const Rational& lo, const Rational& hi) {
  const auto magnitude = [](const Rational& q) {
    return static_cast<long>(fmpz_bits(fmpq_numref(q.get()))) -
           static_cast<long>(fmpz_bits(fmpq_denref(q.get())));
  };
  const long k = std::max(0L, std::max(magnitude(lo), magnitude(hi)) - 1000);
  Polynomial scaled = d;
  Rational l = lo;
  Rational h = hi;
  if (k > 0) {
    Rational factor;
    fmpq_one(factor.get());
    fmpq_mul_2exp(factor.get(), factor.get(), static_cast<flint_bitcnt_t>(k));
    fmpq_poly_rescale(scaled.get(), d.get(), factor.get());
    fmpq_div_2exp(l.get(), lo.get(), static_cast<flint_bitcnt_t>(k));
    fmpq_div_2exp(h.get(), hi.get(), static_cast<flint_bitcnt_t>(k));
  }
  const std::vector<RealZero> zeros = RealZeros(scaled);
  for (auto z = zeros.rbegin(); z != zeros.rend(); ++z) {
    if (Side(scaled, *z, h) > 0) continue;
    if (Side(scaled, *z, l) < 0) return std::nullopt;
    Pole pole{d, *z};
    if (k > 0) {
      const auto e = static_cast<int>(k);
      pole.zero.x = std::ldexp(z->x, e);
      pole.zero.lo = std::ldexp(z->lo, e);
      pole.zero.hi = std::ldexp(z->hi, e);
      auto within = std::make_shared<std::pair<Rational, Rational>>(z->Lo(), z->Hi());
      fmpq_mul_2exp(within->first.get(), within->first.get(), static_cast<flint_bitcnt_t>(k));
      fmpq_mul_2exp(within->second.get(), within->second.get(), static_cast<flint_bitcnt_t>(k));
      pole.zero.within = std::move(within);
    }
    return pole;
  }
  return std::nullopt;
}

}  // namespace

DefiniteIntegral::OrPole DefiniteIntegral::Of(const Polynomial& n, const Polynomial& d,
                                              const Rational& a, const Rational& b) {
  const Polynomial common = Polynomial::Gcd(n, d);
  const Polynomial numerator = n.Quotient(common);
  const Polynomial denominator = d.Quotient(common);
  OrPole result;
  DefiniteIntegral integral;
  if (fmpq_equal(a.get(), b.get()) && denominator.SignAt(a) != 0) {
    result.integral = integral;
    return result;
  }
  const IntegralParts parts = SplitIntegral(numerator, denominator);
  const bool ascending = fmpq_cmp(a.get(), b.get()) < 0;
  if (std::optional<Pole> pole =
          LargestPoleIn(parts.logDenominator, ascending ? a : b, ascending ? b : a)) {
    result.pole = std::move(*pole);
    return result;
  }
  integral.a_ = a;
  integral.b_ = b;
  const Rational pa = parts.polynomial.ValueAt(a);
  const Rational pb = parts.polynomial.ValueAt(b);
  fmpq_sub(integral.rational_.get(), pb.get(), pa.get());
  for (const IntegralParts::Fraction& f : parts.fractions)
    AddDifference(integral.rational_, f.numerator, f.denominator, a, b);
  if (!OddAbout(parts.logNumerator, parts.logDenominator, a, b)) {
    integral.logNumerator_ = parts.logNumerator;
    integral.logDenominator_ = parts.logDenominator;
    const long bits =
        std::max({Bits(parts.logNumerator), Bits(parts.logDenominator), Bits(a), Bits(b)});
    integral.maxPrecision_ = std::max(kMaxPrecision, 4 * bits);
    integral.roots_ =
        std::make_shared<const ComplexRoots>(parts.logDenominator, 0, nullptr, kQuickRounds);
    integral.quadrature_ = !integral.roots_->Found();
    integral.Rest(128 + std::max(Bits(a), Bits(b)));
  }
  result.integral = std::move(integral);
  return result;
}

const Ball& DefiniteIntegral::Rest(long precision) const {
  if (precision <= precision_) return rest_;
  // Beside a pole a hair beyond a bound, the quadrature fails for want of precision and succeeds
  // at a higher one, still cheaper than the zeros.
  for (long p = precision; quadrature_ && p <= kQuadraturePrecision; p *= 2) {
    if (QuadratureOf(rest_, logNumerator_, logDenominator_, a_, b_, p)) {
      precision_ = p;
      return rest_;
    }
  }
  quadrature_ = false;
  precision_ = precision;
  if (!roots_->Found() || !roots_->AccurateTo(precision))
    roots_ = std::make_shared<const ComplexRoots>(logDenominator_, precision, roots_.get());
  const ComplexRoots& roots = *roots_;
  acb_poly_t n;
  acb_poly_t dd;
  acb_poly_init(n);
  acb_poly_init(dd);
  acb_poly_set_fmpq_poly(n, logNumerator_.get(), precision);
  acb_poly_set_fmpq_poly(dd, logDenominator_.Derivative().get(), precision);
  acb_t a, b, residue, d, la, lb;
  acb_init(a);
  acb_init(b);
  acb_init(residue);
  acb_init(d);
  acb_init(la);
  acb_init(lb);
  arb_set_fmpq(acb_realref(a), a_.get(), precision);
  arb_set_fmpq(acb_realref(b), b_.get(), precision);
  arb_zero(rest_.get());
  // The antiderivative is the sum of residue * log(x - r) over the zeros r. At a real zero the
  // ratio (b - r) / (a - r) is positive, since no zero lies between the bounds; a complex pair
  // adds twice the real part of its upper zero's term, and x - r never meets the logarithm's cut.
  for (slong i = 0; i < roots.count(); ++i) {
    const acb_struct* r = roots[i];
    const bool real = arb_is_zero(acb_imagref(r));
    if (!real && arb_is_negative(acb_imagref(r))) continue;
    if (!real && !arb_is_positive(acb_imagref(r))) {
      arb_indeterminate(rest_.get());
      break;
    }
    acb_poly_evaluate(residue, n, r, precision);
    acb_poly_evaluate(d, dd, r, precision);
    acb_div(residue, residue, d, precision);
    acb_sub(la, a, r, precision);
    acb_sub(lb, b, r, precision);
    if (real) {
      arb_div(acb_realref(lb), acb_realref(lb), acb_realref(la), precision);
      arb_log(acb_realref(lb), acb_realref(lb), precision);
      arb_addmul(rest_.get(), acb_realref(residue), acb_realref(lb), precision);
    } else {
      acb_log(la, la, precision);
      acb_log(lb, lb, precision);
      acb_sub(lb, lb, la, precision);
      acb_mul(lb, lb, residue, precision);
      arb_mul_2exp_si(acb_realref(lb), acb_realref(lb), 1);
      arb_add(rest_.get(), rest_.get(), acb_realref(lb), precision);
    }
  }
  acb_clear(a);
  acb_clear(b);
  acb_clear(residue);
  acb_clear(d);
  acb_clear(la);
  acb_clear(lb);
  acb_poly_clear(n);
  acb_poly_clear(dd);
  return rest_;
}

Ball DefiniteIntegral::Enclosure(long precision) const {
  Ball t;
  arb_set_fmpq(t.get(), rational_.get(), precision);
  arb_add(t.get(), t.get(), Rest(precision).get(), precision);
  return t;
}

Decimal DefiniteIntegral::Rounded(int decimals) const {
  if (logNumerator_.IsZero()) return exact::Rounded(rational_, decimals);
  long precision = std::max(precision_, 128L);
  if (std::optional<Decimal> d = exact::Rounded(Enclosure(precision).get(), decimals)) return *d;
  // Only a rest of exactly 0 puts the value on a boundary; where the zeros are rational, their
  // logarithms tell.
  if (RationalLogarithmsCancel(logNumerator_, logDenominator_, a_, b_))
    return exact::Rounded(rational_, decimals);
  while (precision < maxPrecision_) {
    precision *= 2;
    if (std::optional<Decimal> d = exact::Rounded(Enclosure(precision).get(), decimals)) return *d;
  }
  if (arb_contains_zero(rest_.get())) return exact::Rounded(rational_, decimals);
  Ball midpoint;
  arb_set_arf(midpoint.get(), arb_midref(Enclosure(precision_).get()));
  return exact::Rounded(midpoint.get(), decimals).value_or(Decimal{});
}

bool DefiniteIntegral::BeyondDoubles() const {
  if (logNumerator_.IsZero()) return !std::isfinite(rational_.ToDouble());
  // Poles a hair apart leave the residues' balls infinite at a low precision, not the value.
  for (long precision = std::max(precision_, 128L);; precision *= 2) {
    const Ball t = Enclosure(precision);
    if (arb_is_finite(t.get()) || precision >= maxPrecision_)
      return !std::isfinite(arf_get_d(arb_midref(t.get()), ARF_RND_NEAR));
  }
}

}  // namespace exact
