/*
 * Checks exact::Rounded on RealZero brackets built by hand, whose fields are given in the order x,
 * lo, hi, signAtLo, within. The decimal text must follow the exact zero rather than its Double
 * where the zero lies at or near a rounding boundary, such as the half 2.5.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ExactTestSupport.h"
#include "exact/function/Operations.h"
#include "exact/zeros/RoundedZero.h"

namespace {

using exact::RealZero;

TEST(RoundedZeroTest, AZeroIsRoundedOnTheSideOfTheBoundaryItLiesOn) {
  const double below = std::nextafter(2.5, 0.0);
  const double above = std::nextafter(2.5, 3.0);
  struct Case {
    const char* why;
    const char* p;
    RealZero z;
    int decimals;
    const char* text;
  };
  // Halves round away from zero, so 2.5 gives "3" and -2.5 gives "-3". The zero 2.4999999999999999
  // gives "2", although its Double x is 2.5.
  const Case cases[] = {
      {"the Double below the zero 2.5, bracketing it",
       "4x^2-25",
       {below, below, above, -1, {}},
       0,
       "3"},
      {"the zero 2.5 found exactly", "4x^2-25", {2.5, 2.5, 2.5, 0, {}}, 0, "3"},
      {"and at one decimal", "4x^2-25", {below, below, above, -1, {}}, 1, "2.5"},
      {"the negative zero -2.5 rounds away from zero",
       "4x^2-25",
       {-2.5, std::nextafter(-2.5, -3.0), std::nextafter(-2.5, 0.0), 1, {}},
       0,
       "-3"},
      {"a zero just below the half, whose Double is the half",
       "x-2.4999999999999999",
       {2.5, below, above, -1, {}},
       0,
       "2"},
      {"a zero just above the half", "x-2.5000000000000001", {2.5, below, above, -1, {}}, 0, "3"},
      {"an irrational zero far from every boundary",
       "x^2-2",
       {1.4142135623730951, 1.414213562373095, 1.4142135623730954, -1, {}},
       6,
       "1.414214"},
      {"a bracket over many boundaries",
       "x-123456789012345678.5",
       {123456789012345680.0, 123456789012345664.0, 123456789012345696.0, -1, {}},
       0,
       "123456789012345679"},
      {"-0.05 at one decimal",
       "20x+1",
       {-0.05, -0.05000000000000001, -0.04999999999999999, -1, {}},
       1,
       "-0.1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(exact::Rounded(Term(c.p), c.z, c.decimals).Text(), c.text) << c.why;
  // A bracket to the Double range's end still holds one zero.
  EXPECT_EQ(
      exact::Rounded(Term("x-7"), {7, 0, std::numeric_limits<double>::max(), -1, {}}, 2).Text(),
      "7");
}

}  // namespace
