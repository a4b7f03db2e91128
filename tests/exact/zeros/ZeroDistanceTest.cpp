/*
 * Checks exact::ZeroDistance and exact::Below on zeros, each given as a factor and one of its
 * isolated RealZeros. Compare gives the sign of (b - a) - d, FartherApart is true only where that
 * sign is 1, and with d of 0 Below orders the two zeros. The cases put zeros exactly d apart, or
 * within a hair of it, or between the same Doubles, where Double arithmetic cannot decide.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExactTestSupport.h"
#include "exact/zeros/RealZeros.h"
#include "exact/zeros/ZeroDistance.h"

namespace {

using exact::Polynomial;
using exact::RealZero;
using exact::ZeroOf;

// The distance of two zeros against d, each zero the index-th of its factor's.
TEST(ZeroDistanceTest, TheDistanceOfTwoZerosIsComparedExactly) {
  const struct {
    const char* why;
    const char* f;
    int a;
    const char* g;
    int b;
    const char* d;
    int sign;
  } cases[] = {
      {"rational zeros exactly 1e-5 apart, neither a Double", "(x-1.1)(x-1.10001)", 0,
       "(x-1.1)(x-1.10001)", 1, "0.00001", 0},
      {"a Double and a rational zero exactly 1e-5 apart", "(x-1)(x-1.00001)", 0, "(x-1)(x-1.00001)",
       1, "0.00001", 0},
      {"irrational zeros of two factors exactly 1e-5 apart", "x^2-2", 1, "(x-0.00001)^2-2", 1,
       "0.00001", 0},
      {"a hair more than 1e-5", "x^2-2", 1, "(x-0.0000100000000000000001)^2-2", 1, "0.00001", 1},
      {"a hair less than 1e-5", "x^2-2", 1, "(x-0.0000099999999999999999)^2-2", 1, "0.00001", -1},
      {"two zeros between the same Doubles, in order", "(x-0.1000000000000000001)(x^2+1)", 0,
       "x-0.1000000000000000002", 0, "0", 1},
      {"and the other way round", "x-0.1000000000000000002", 0, "(x-0.1000000000000000001)(x^2+1)",
       0, "0", -1},
      {"1e24 apart near 1e20 at one Double", "x^2-20000000000000000000000000000000000000000", 1,
       "x^2-20000000000000001000000000000000000000000", 1, "3535.5", 1},
      {"and not 3535.6", "x^2-20000000000000000000000000000000000000000", 1,
       "x^2-20000000000000001000000000000000000000000", 1, "3535.6", -1},
  };
  // a and b are the indexed zeros of f and g. For the last two cases b - a is about 3535.53, so d
  // = 3535.5 gives 1 and d = 3535.6 gives -1.
  for (const auto& c : cases) {
    const Polynomial f = Term(c.f);
    const Polynomial g = Term(c.g);
    const std::vector<RealZero> zf = exact::RealZeros(f);
    const std::vector<RealZero> zg = exact::RealZeros(g);
    // Both indices are checked before use, so zf and zg are never read out of range.
    ASSERT_LT(c.a, static_cast<int>(zf.size())) << c.why;
    ASSERT_LT(c.b, static_cast<int>(zg.size())) << c.why;
    const ZeroOf a{f, zf[c.a]};
    const ZeroOf b{g, zg[c.b]};
    exact::ZeroDistance d(c.d);
    EXPECT_EQ(d.Compare(a, b), c.sign) << c.why;
    EXPECT_EQ(d.FartherApart(a, b), c.sign > 0) << c.why;
    // Below is checked only where d is 0, in both argument orders: a below b exactly when the sign
    // is 1.
    if (std::string(c.d) == "0") {
      EXPECT_EQ(exact::Below(a, b), c.sign > 0) << c.why;
      EXPECT_EQ(exact::Below(b, a), c.sign < 0) << c.why;
    }
  }
}

// Below is strict: a copy of a zero is not below the zero. Two zeros between the same Doubles are
// still ordered.
TEST(ZeroDistanceTest, AZeroIsNotBelowItself) {
  const Polynomial f = Term("(x-0.1000000000000000001)(x-0.1000000000000000002)");
  const std::vector<RealZero> z = exact::RealZeros(f);
  ASSERT_EQ(z.size(), 2u);
  const RealZero copy = z[1];
  EXPECT_FALSE(exact::Below({f, z[1]}, {f, copy}));
  EXPECT_TRUE(exact::Below({f, z[0]}, {f, z[1]}));
  EXPECT_FALSE(exact::Below({f, z[1]}, {f, z[0]}));
}

}  // namespace
