/*
 * Checks two predicates on n/d over [a;b]. OddAbout is expected true where n/d is odd about the
 * midpoint. RationalLogarithmsCancel is expected true only where d splits into rational factors
 * whose logarithms sum to zero, or where n is zero.
 */
#include "exact/integral/VanishingRest.h"

#include <gtest/gtest.h>

#include "ExactTestSupport.h"
#include "exact/function/Operations.h"

namespace {

TEST(VanishingRestTest, ARestIsZeroOnlyWhereItIsProvenZero) {
  struct Case {
    const char* why;
    const char* zaehler;
    const char* nenner;
    const char* a;
    const char* b;
    bool odd;
    bool cancel;
  };
  // Worked: 1/x + 1/(x-3) over [1;2] gives ln 2 + ln 1 - ln 1 - ln 2 = 0. x/(x^2+1) over [-5;5] is
  // odd, yet its cancel is expected false.
  const Case cases[] = {
      {"1/x + 1/(x-3), odd about 1.5", "2x-3", "x^2-3x", "1", "2", true, true},
      {"the same over [1; 2.5]", "2x-3", "x^2-3x", "1", "2.5", false, false},
      {"2 ln 2 - ln 4 without symmetry", "3x-4", "3x^2-2x", "1", "2", false, true},
      {"x/(x^2+1) over [-5; 5]", "x", "x^2+1", "-5", "5", true, false},
      {"x/(x^2+1) over [-5; 4]", "x", "x^2+1", "-5", "4", false, false},
      {"irrational zeros, odd", "x", "x^2-2", "-1", "1", true, false},
      {"irrational zeros, not odd", "1", "x^2-2", "-1", "1", false, false},
      {"no rest", "0", "x-5", "0", "1", true, true},
  };
  for (const auto& c : cases) {
    const exact::Polynomial n = Term(c.zaehler);
    const exact::Polynomial d = Term(c.nenner);
    const exact::Rational a = exact::ValueOf(c.a);
    const exact::Rational b = exact::ValueOf(c.b);
    EXPECT_EQ(exact::OddAbout(n, d, a, b), c.odd) << c.why;
    EXPECT_EQ(exact::RationalLogarithmsCancel(n, d, a, b), c.cancel) << c.why;
  }
}

}  // namespace
