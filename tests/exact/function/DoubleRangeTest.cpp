/*
 * Checks how the range checks decide whether Doubles can carry a function given by exact
 * polynomials read from term texts. RangeOf gives the first OutOfRange reason for one term or for
 * a numerator and denominator. The zero and asymptote checks look for real zeros, or a quotient's
 * coefficients, beyond the Double range. HasNumberBeyondDoubles judges the raw text alone. Each
 * table pairs a reason string, printed on failure, with a case built from kLargest and runs of
 * zeros so that it sits just inside or just outside a bound.
 */
#include <gtest/gtest.h>

#include <string>

#include "CoreTest.h"
#include "ExactTestSupport.h"
#include "exact/function/DoubleRange.h"
#include "exact/zeros/ZerosBeyondDoubles.h"

namespace {

using exact::OutOfRange;
using exact::Polynomial;
using DoubleRangeTest = CoreTest;

// A run of n zero digits, to pad a number to an exact size; "1" + Zeros(308) writes 10^308.
std::string Zeros(std::size_t n) {
  return std::string(n, '0');
}

// The largest Double, 1.7976931348623157·10^308, with all its 309 digits.
const std::string kLargest =
    "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955863"
    "27668781715404589535143824642343213268894641827684675467035375169860499105765512820762454900"
    "90389328944075868508455133942304583236903222948165808559332123348274797826204144723168738177"
    "180919299881250404026184124858368";

// Each case expects one reason, so a term that fails in several ways shows which check comes
// first: the 309-digit coefficient 222…2 is beyond the largest Double, which has 309 digits too.
TEST_F(DoubleRangeTest, TellsWhatTheDoublesCannotCarry) {
  struct Case {
    const char* why;
    std::string term;
    OutOfRange expected;
  };
  // The pairs bracket each bound. 10^-10 as a leading coefficient is taken for 0, while 10^-9 is
  // not. 5·10^-311 is subnormal, while 5·10^-308 is at the smallest normal order. 10^200x -
  // 10^-200 has its zero at 10^-400, below the normal range, while 10^150x - 10^-150 has it at
  // 10^-300. 10^-9x - 10^308 has its zero at 10^317. (10^200x+1)^2 holds no large number in its
  // text, yet expands to 10^400x^2.
  const Case cases[] = {
      {"a coefficient of 309 digits", "x-" + std::string(309, '2'), OutOfRange::kLargeCoefficient},
      {"the largest Double itself", "x-" + kLargest, OutOfRange::kNo},
      {"a coefficient beyond the range only multiplied out", "(1" + Zeros(200) + "x+1)^2",
       OutOfRange::kLargeCoefficient},
      {"a coefficient whose Double is 0", "0." + Zeros(400) + "1x-1", OutOfRange::kTinyCoefficient},
      {"a coefficient below the leading one whose Double is 0", "x^2+0." + Zeros(400) + "1x",
       OutOfRange::kTinyCoefficient},
      {"a subnormal coefficient, whose zero bisection misses", "x+0." + Zeros(310) + "5",
       OutOfRange::kTinyCoefficient},
      {"a coefficient at the smallest normal Double's order", "x+0." + Zeros(307) + "5",
       OutOfRange::kNo},
      {"a leading coefficient the zero test takes for 0", "0.0000000001x^2+x",
       OutOfRange::kTinyLeadingCoefficient},
      {"a constant the zero test takes for 0", "0.0000000001", OutOfRange::kTinyLeadingCoefficient},
      {"a leading coefficient at the zero test", "0.000000001x^2+x", OutOfRange::kNo},
      {"small coefficients below the leading one", "(x-0.001)^4", OutOfRange::kNo},
      {"a zero beyond the largest Double", "0.000000001x-1" + Zeros(308), OutOfRange::kLargeZero},
      {"a zero below the negative largest Double", "0.000000001x+1" + Zeros(308),
       OutOfRange::kLargeZero},
      {"one of two zeros beyond, counted by Sturm", "(x-1)(0.000000001x-1" + Zeros(308) + ")",
       OutOfRange::kLargeZero},
      {"a bound beyond the range, the zero 10^308 within", "x-1" + Zeros(308), OutOfRange::kNo},
      {"a zero below the smallest normal Double", "1" + Zeros(200) + "x-0." + Zeros(199) + "1",
       OutOfRange::kTinyZero},
      {"a zero near 10^-300 within", "1" + Zeros(150) + "x-0." + Zeros(149) + "1", OutOfRange::kNo},
      {"zeros at 0 are carried", "x^3", OutOfRange::kNo},
      {"the zero polynomial", "0", OutOfRange::kNo},
  };
  // Term itself records a failure if the reader refuses a text, so a refused case shows up beside
  // the range failure rather than as a silent zero polynomial.
  for (const auto& c : cases) EXPECT_EQ(exact::RangeOf(Term(c.term)), c.expected) << c.why;
  // Both terms fail here, and the numerator's large coefficient is what RangeOf reports.
  EXPECT_EQ(exact::RangeOf(Term("x-" + std::string(309, '2')), Term("0.0000000001x")),
            OutOfRange::kLargeCoefficient)
      << "the numerator first";
  // With a numerator that fits, the denominator's leading coefficient 10^-10 decides the result.
  EXPECT_EQ(exact::RangeOf(Term("x"), Term("0.0000000001x")), OutOfRange::kTinyLeadingCoefficient);
}

TEST_F(DoubleRangeTest, FindsRealZerosNoDoublePlaces) {
  struct Case {
    const char* why;
    std::string term;
    bool above, below;
  };
  // A bound on the zeros that lies beyond the range is not enough on its own: (x-10^308)(x-1) has
  // both zeros within. A square counts its zero once. Zeros at 0 count as neither too large nor
  // too small. 0.000000001x^2+10^308 has no real zero at all.
  const Case cases[] = {
      {"a linear zero at 10^317", "0.000000001x-1" + Zeros(308), true, false},
      {"the largest Double is a Double", "x-" + kLargest, false, false},
      {"just above the largest Double", "x-" + kLargest + ".5", true, false},
      {"a double zero above", "(0.000000001x-1" + Zeros(308) + ")^2", true, false},
      {"two zeros within a bound beyond, counted by Sturm", "(x-1" + Zeros(308) + ")(x-1)", false,
       false},
      {"only complex zeros of that magnitude", "0.000000001x^2+1" + Zeros(308), false, false},
      {"a zero at 10^-400 and one at 1", "(x-1)(1" + Zeros(200) + "x-0." + Zeros(199) + "1)", false,
       true},
      {"a zero at -10^-400", "1" + Zeros(200) + "x+0." + Zeros(199) + "1", false, true},
      {"zeros at 0", "x^5-x^4", false, false},
      {"a constant", "7", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(exact::HasZeroAboveDoubles(Term(c.term)), c.above) << c.why;
    EXPECT_EQ(exact::HasZeroBelowDoubles(Term(c.term)), c.below) << c.why;
  }
}

// Looks at the polynomial part of numerator divided by denominator, the asymptote for large |x|.
TEST_F(DoubleRangeTest, FindsAnAsymptoteBeyondTheDoubles) {
  struct Case {
    const char* why;
    std::string numerator, denominator;
    bool beyond;
  };
  // x^3 divided by x+10^307 gives x^2 - 10^307x + 10^614, whose constant term is beyond the
  // Doubles. x^2 divided by it gives x - 10^307, which fits.
  const Case cases[] = {
      {"x^3 / (x + 10^307) has 10^614 in its asymptote", "x^3", "x+1" + Zeros(307), true},
      {"x^2 / (x + 10^307) has -10^307", "x^2", "x+1" + Zeros(307), false},
      {"a constant denominator has no asymptote", "x^3", "1", false},
      {"a numerator of lower degree has the asymptote 0", "x", "x^2+1" + Zeros(307), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(exact::HasAsymptoteBeyondDoubles(Term(c.numerator), Term(c.denominator)), c.beyond)
        << c.why;
}

// Works on the text before any arithmetic, so a number that later cancels still counts.
TEST_F(DoubleRangeTest, FindsANumberBeyondTheDoublesInATermText) {
  struct Case {
    const char* why;
    std::string term;
    bool beyond;
  };
  // Only digits before the point count, and leading zeros are skipped. Digits after a comma are
  // treated like decimals.
  const Case cases[] = {
      {"310 digits before the point", "x-1" + Zeros(309), true},
      {"one that cancels", "1" + Zeros(309) + "x-1" + Zeros(309) + "x+x", true},
      {"the largest Double", kLargest + "x", false},
      {"the largest Double's digits with a comma and decimals", kLargest + ",9x", false},
      {"309 digits above it", std::string(309, '9'), true},
      {"leading zeros do not count", Zeros(400) + "1", false},
      {"decimals do not count", "0." + std::string(400, '9') + "+." + std::string(400, '9'), false},
  };
  for (const auto& c : cases) EXPECT_EQ(exact::HasNumberBeyondDoubles(c.term), c.beyond) << c.why;
}

}  // namespace
