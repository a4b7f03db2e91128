#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExactTestSupport.h"
#include "exact/zeros/RealZeros.h"
#include "exact/zeros/RefinedZero.h"

namespace {

using exact::Polynomial;
using exact::Rational;
using exact::RealZero;

// The product of x^2 - c over the decimals c.
Polynomial Squares(const std::vector<std::string>& constants) {
  Polynomial p = Polynomial::Constant(1);
  for (const std::string& c : constants)
    p = p * (Polynomial::X() * Polynomial::X() - Polynomial::Decimal(c));
  return p;
}

// 2 + 10^-n as a decimal text.
std::string TwoAnd(int n) {
  return "2." + std::string(static_cast<std::size_t>(n - 1), '0') + "1";
}

// Every zero of each factor, narrowed to the bits of each row: the bracket stays within the one
// the isolation gave, the factor keeps the signs of either side of the zero at its ends, and it
// is as narrow as asked. Where two zeros lie closer than the bracket is wide, Newton's steps from
// its middle see one double zero and converge on neither, and halvings with exact signs must
// separate them first; where the factor's terms cancel to a part in 10^100 at the zero, the balls
// need that many bits more than the bracket.
TEST(RefinedZeroTest, ABracketNarrowsToTheBitsAskedForAroundItsZero) {
  struct Case {
    std::string why;
    Polynomial factor;
    long bits;
  };
  const Case cases[] = {
      {"sqrt(2) to 200 bits", Term("x^2-2"), 200},
      {"sqrt(2) to 20000 bits", Term("x^2-2"), 20000},
      {"a rational zero that no Double holds", Term("10x-1"), 300},
      {"zeros of a cluster 7e-8 apart",
       Squares({"2", "2.0000002", "2.0000004", "2.0000006", "2.0000008", "2.000001"}), 400},
      {"two zeros 3.5e-31 apart, closer than a Double", Squares({"2", TwoAnd(30)}), 300},
      {"two zeros 3.5e-101 apart", Squares({"2", TwoAnd(100)}), 600},
      {"the points of inflection of a quartic of 3000-digit coefficients",
       Term("12." + std::string(2999, '3') + "x^2-2." + std::string(2999, '4')), 9000},
      {"the critical points of (x-1)(x-2)...(x-20), where the terms cancel to 10^-15",
       [] {
         Polynomial p = Polynomial::Constant(1);
         for (long k = 1; k <= 20; ++k) p = p * (Polynomial::X() - Polynomial::Constant(k));
         return p.Derivative();
       }(),
       500},
  };
  for (const Case& c : cases) {
    const std::vector<RealZero> zeros = exact::RealZeros(c.factor);
    ASSERT_FALSE(zeros.empty()) << c.why;
    for (const RealZero& z : zeros) {
      const std::string why = c.why + ", at " + std::to_string(z.x);
      exact::RefinedZero r(c.factor, z);
      r.Narrow(c.bits);
      EXPECT_LE(fmpq_cmp(z.Lo().get(), r.Lo().get()), 0) << why;
      EXPECT_GE(fmpq_cmp(z.Hi().get(), r.Hi().get()), 0) << why;
      if (r.Exact()) {
        EXPECT_EQ(c.factor.SignAt(r.Lo()), 0) << why;
        continue;
      }
      ASSERT_NE(z.signAtLo, 0) << why;
      EXPECT_EQ(c.factor.SignAt(r.Lo()), z.signAtLo) << why;
      EXPECT_EQ(c.factor.SignAt(r.Hi()), -z.signAtLo) << why;
      Rational width;
      fmpq_sub(width.get(), r.Hi().get(), r.Lo().get());
      fmpq_mul_2exp(width.get(), width.get(), static_cast<ulong>(c.bits));
      Rational lo;
      Rational hi;
      fmpq_abs(lo.get(), r.Lo().get());
      fmpq_abs(hi.get(), r.Hi().get());
      EXPECT_LE(fmpq_cmp(width.get(), fmpq_cmp(lo.get(), hi.get()) > 0 ? lo.get() : hi.get()), 0)
          << why;
    }
  }
}

// Narrowing further goes on from the bracket narrowed before, and asking for fewer bits leaves
// it as it is.
TEST(RefinedZeroTest, NarrowingGoesOnFromTheBracketBefore) {
  const Polynomial factor = Term("x^2-2");
  const RealZero z = exact::RealZeros(factor).back();
  exact::RefinedZero r(factor, z);
  r.Narrow(300);
  const Rational lo = r.Lo();
  const Rational hi = r.Hi();
  r.Narrow(100);
  EXPECT_TRUE(fmpq_equal(lo.get(), r.Lo().get()) && fmpq_equal(hi.get(), r.Hi().get()));
  r.Narrow(1000);
  EXPECT_GE(fmpq_cmp(r.Lo().get(), lo.get()), 0);
  EXPECT_LE(fmpq_cmp(r.Hi().get(), hi.get()), 0);
  EXPECT_EQ(factor.SignAt(r.Lo()), -1);
  EXPECT_EQ(factor.SignAt(r.Hi()), 1);
}

}  // namespace
