#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ExactTestSupport.h"
#include "exact/function/Operations.h"
#include "exact/number/Decimal.h"
#include "exact/value/Enclosure.h"
#include "exact/value/RoundedValue.h"
#include "exact/zeros/RealZeros.h"

namespace {

using exact::Polynomial;
using exact::Rational;
using exact::RealZero;

// (x - 1)(x - 2)...(x - 20): its coefficients reach 20!, and at its critical points the terms of
// it and its derivatives cancel to a part in 10^15 and more.
Polynomial TwentyWholeFactors() {
  Polynomial p = Polynomial::Constant(1);
  for (long k = 1; k <= 20; ++k) p = p * (Polynomial::X() - Polynomial::Constant(k));
  return p;
}

// p at the zero z of the square-free factor, to far within 10^-60: p at the low end of z's
// bracket halved 300 times with exact signs.
Rational ValueAtZero(const Polynomial& p, const Polynomial& factor, const RealZero& z) {
  Rational lo(z.lo);
  Rational hi(z.hi);
  for (int k = 0; k < 300; ++k) {
    Rational mid;
    fmpq_add(mid.get(), lo.get(), hi.get());
    fmpq_div_2exp(mid.get(), mid.get(), 1);
    const int s = factor.SignAt(mid);
    if (s == 0) return p.ValueAt(mid);
    (s == z.signAtLo ? lo : hi) = mid;
  }
  return p.ValueAt(lo);
}

Rational AtX(const Polynomial& p, const Polynomial& q, double x) {
  Rational v;
  EXPECT_TRUE(Polynomial::QuotientAt(p, q, x, v.get()));
  return v;
}

// Where a function, its derivatives and a quotient are worked out at the critical points of the
// twenty whole factors, as the value table does.
struct Cell {
  std::string why;
  Polynomial p;
  Polynomial q;
  Polynomial factor;
  RealZero z;
};

std::vector<Cell> CellsAtCriticalPoints() {
  const Polynomial f = TwentyWholeFactors();
  const std::array<Polynomial, 3> d = {f, f.Derivative(), f.Derivative().Derivative()};
  // Coefficients with denominators, which the bounds carry apart from the whole numbers.
  const Polynomial q = Term("0.5x^2-x+1.5");
  std::vector<Cell> cells;
  for (int order = 1; order <= 2; ++order) {
    const Polynomial& factor = d[static_cast<std::size_t>(order)];
    for (const RealZero& z : exact::RealZeros(factor)) {
      for (int i = 0; i <= 2; ++i) {
        if (i == order) continue;
        const std::string why = "derivative " + std::to_string(i) + " at a zero of derivative " +
                                std::to_string(order) + " near " + std::to_string(z.x);
        cells.push_back({why, d[static_cast<std::size_t>(i)], Polynomial::Constant(1), factor, z});
        Polynomial third = d[static_cast<std::size_t>(i)];
        fmpq_poly_scalar_div_si(third.get(), third.get(), 3);
        cells.push_back({why + ", a third of it over 0.5x^2-x+1.5", third, q, factor, z});
      }
    }
  }
  return cells;
}

// The bounds, also with the Newton step that a narrow enough pair of bounds leaves out, hold the
// value at the zero itself, and are narrow: a far smaller part of it than the Doubles could hold,
// where the value moves by hundreds over the bracket.
TEST(EnclosureTest, BoundsAtAZeroHoldItsValueWhereTheTermsCancel) {
  const std::vector<Cell> cells = CellsAtCriticalPoints();
  ASSERT_EQ(cells.size(), 2u * 2u * (19u + 18u));
  const Rational slack = exact::ValueOf("0." + std::string(59, '0') + "1");
  const Rational width = exact::ValueOf("0.000001");
  for (const Cell& c : cells) {
    const Rational exact = ValueAtZero(c.p, c.factor, c.z);
    Rational at = ValueAtZero(c.q, c.factor, c.z);
    Rational value;
    fmpq_div(value.get(), exact.get(), at.get());
    const Rational atX = AtX(c.p, c.q, c.z.x);
    for (const bool early : {false, true}) {
      std::optional<exact::Bounds> b = exact::QuotientBoundsAtZero(
          c.p, c.q, c.factor, c.z, atX,
          [early](const std::optional<exact::Bounds>&) { return early; });
      ASSERT_TRUE(b) << c.why;
      fmpq_canonicalise(b->lower.get());
      fmpq_canonicalise(b->upper.get());
      // The value lies within the slack of the bounds.
      Rational below;
      Rational above;
      fmpq_sub(below.get(), b->lower.get(), slack.get());
      fmpq_add(above.get(), b->upper.get(), slack.get());
      EXPECT_LE(fmpq_cmp(below.get(), value.get()), 0) << c.why << (early ? ", early" : "");
      EXPECT_GE(fmpq_cmp(above.get(), value.get()), 0) << c.why << (early ? ", early" : "");
      if (early) continue;
      Rational spread;
      fmpq_sub(spread.get(), b->upper.get(), b->lower.get());
      EXPECT_LT(fmpq_cmp(spread.get(), width.get()), 0) << c.why;
    }
  }
}

// The value at each critical point moved to just beside the rounding boundary nearest to it, by
// 10^-(d + 3) and by 10^-(d + 15) of either sign, and onto it exactly: each rounds to its side
// of the boundary, and the tie away from zero, with the exact value at z.x given or not.
TEST(EnclosureTest, ValuesBesideABoundaryAtCriticalPointsRoundToTheirSide) {
  const std::vector<Cell> cells = CellsAtCriticalPoints();
  for (const Cell& c : cells) {
    if (c.q.Degree() > 0) continue;
    const Rational exact = ValueAtZero(c.p, c.factor, c.z);
    for (const int d : {1, 4}) {
      // The boundary b = (k + 1/2) 10^-d next to the value, k = floor(value 10^d).
      const Rational scale = exact::ValueOf("1" + std::string(static_cast<std::size_t>(d), '0'));
      Rational b;
      fmpq_mul(b.get(), exact.get(), scale.get());
      fmpz_fdiv_q(fmpq_numref(b.get()), fmpq_numref(b.get()), fmpq_denref(b.get()));
      fmpz_one(fmpq_denref(b.get()));
      fmpq_add(b.get(), b.get(), exact::ValueOf("0.5").get());
      fmpq_div(b.get(), b.get(), scale.get());
      for (const int e : {3, 15, 0}) {
        for (const int sign : {-1, 1}) {
          if (e == 0 && sign < 0) continue;
          Rational move;
          if (e > 0) {
            move =
                exact::ValueOf("0." + std::string(static_cast<std::size_t>(d + e - 1), '0') + "1");
            fmpq_mul_si(move.get(), move.get(), sign);
          }
          Rational target;
          fmpq_add(target.get(), b.get(), move.get());
          // On the boundary exactly, the value is b wherever the factor vanishes; beside it, the
          // constant moves the value at the zero to b + move within 10^-60.
          Polynomial p;
          if (e == 0) {
            p = c.factor * Term("x^2+1");
          } else {
            p = c.p;
            Rational shift;
            fmpq_sub(shift.get(), target.get(), exact.get());
            Polynomial constant;
            fmpq_poly_set_fmpq(constant.get(), shift.get());
            p = p + constant;
          }
          if (e == 0) {
            Polynomial constant;
            fmpq_poly_set_fmpq(constant.get(), target.get());
            p = p + constant;
          }
          const std::string text = exact::Rounded(target, d).Text();
          const std::string why = c.why + ", d " + std::to_string(d) + ", e " + std::to_string(e) +
                                  ", sign " + std::to_string(sign);
          const Rational atX = AtX(p, c.q, c.z.x);
          const double near = atX.ToDouble();
          const std::optional<exact::Decimal> given =
              exact::Rounded(p, c.q, c.factor, c.z, atX, near, d);
          const std::optional<exact::Decimal> alone =
              exact::Rounded(p, c.q, c.factor, c.z, near, d);
          ASSERT_TRUE(given && alone) << why;
          EXPECT_EQ(given->Text(), text) << why;
          EXPECT_EQ(alone->Text(), text) << why;
        }
      }
    }
  }
}

// The Doubles' bounds over a bracket hold every value there, or there are none: also where a
// denominator lies beyond the Doubles while the whole-number coefficients do not.
TEST(EnclosureTest, BoundsNearHoldTheValuesOverTheBracketOrAreNone) {
  // 2^1019 x + 1 over 2^1030, and x + 1 over 2^10.
  const auto power = [](long e) {
    Rational r;
    fmpq_one(r.get());
    if (e >= 0) {
      fmpq_mul_2exp(r.get(), r.get(), static_cast<flint_bitcnt_t>(e));
    } else {
      fmpq_div_2exp(r.get(), r.get(), static_cast<flint_bitcnt_t>(-e));
    }
    return r;
  };
  Polynomial wide;
  fmpq_poly_set_coeff_fmpq(wide.get(), 1, power(-11).get());
  fmpq_poly_set_coeff_fmpq(wide.get(), 0, power(-1030).get());
  Polynomial bottom = Term("x+1");
  fmpq_poly_scalar_mul_fmpq(bottom.get(), bottom.get(), power(-10).get());
  const Polynomial one = Polynomial::Constant(1);
  const struct {
    const char* why;
    Polynomial p;
    Polynomial q;
    bool withinTheDoubles;
  } cases[] = {
      {"the numerator's denominator beyond the Doubles", wide, one, false},
      {"both beyond them", wide, wide, false},
      {"the denominator's denominator beyond them", one, wide, false},
      {"both within them", Term("0.001x+0.5"), bottom, true},
  };
  const RealZero z{0.25, 0.25, 0.5, -1, {}};
  for (const auto& c : cases) {
    const double near = AtX(c.p, c.q, z.x).ToDouble();
    const std::optional<exact::Bounds> b = exact::QuotientBoundsNear(c.p, c.q, z, near);
    EXPECT_TRUE(b || !c.withinTheDoubles) << c.why;
    if (!b) continue;
    for (const Rational& x : {z.Lo(), z.Hi()}) {
      Rational v = c.p.ValueAt(x);
      fmpq_div(v.get(), v.get(), c.q.ValueAt(x).get());
      EXPECT_LE(fmpq_cmp(b->lower.get(), v.get()), 0) << c.why;
      EXPECT_GE(fmpq_cmp(b->upper.get(), v.get()), 0) << c.why;
    }
  }
}

}  // namespace
