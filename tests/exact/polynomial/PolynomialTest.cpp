/*
 * Checks that exact::Polynomial keeps its rational coefficients exact and answers exactly. The
 * tests cover decimal parsing, monic gcds, the quick coprime and square-free proofs, removing
 * shared factors, exact signs at Doubles and rationals, and rounding coefficients into a PolynomT.
 * Each table test builds polynomials from text with Term and streams the row's `why` into its
 * failure message.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "ExactTestSupport.h"
#include "exact/polynomial/Polynomial.h"

namespace {

using exact::Polynomial;

TEST(PolynomialTest, ADecimalRoundsToTheNearestDouble) {
  // strtod rounds correctly, so it is the reference. The rows hold decimals whose truncation
  // gives the Double below and decimals that lie exactly on or just beside a tie.
  const char* decimals[] = {
      "136.9",
      "0.1",
      ".5",
      "3.",
      "007.250",
      "0.3",
      "2.675",
      "1.00000000000000011102230246251565404236316680908203125",
      "1.000000000000000111022302462515654042363166809082031250000001",
      "1.0000000000000003330669073875469621270895004272460937500",
      "123456789012345678901234567890.123456789",
      "0.000000000000000000000000000000000000000000000000000000000123",
  };
  for (const char* d : decimals) {
    const Polynomial p = Polynomial::Decimal(d);
    // Comparing the coefficient's nearest Double with strtod's result checks the parser's
    // rounding, not just its digits.
    EXPECT_EQ(p.Coefficient(0).ToDouble(), std::strtod(d, nullptr)) << d;
  }
  EXPECT_EQ(Polynomial::Decimal("136.9").Coefficient(0).ToDouble(), 136.9);
  exact::Rational q;
  // 1369/10 as an exact rational, so equality fails if the coefficient were only the Double
  // closest to 136.9.
  fmpq_set_si(q.get(), 1369, 10);
  EXPECT_TRUE(fmpq_equal(Polynomial::Decimal("136.9").Coefficient(0).get(), q.get()))
      << "the decimal itself, not a Double";
}

// WithoutFactorsOfDividesOffEveryPowerOfTheSharedFactors reuses this struct, with `gcd` holding
// the expected remainder rather than a gcd.
struct GcdCase {
  const char* why;
  const char* a;
  const char* b;
  const char* gcd;
};

TEST(PolynomialTest, GcdIsTheMonicCommonFactor) {
  const GcdCase cases[] = {
      {"one shared linear factor", "(x-1)(x+2)", "(x-1)(x-3)", "x-1"},
      {"made monic", "2x-1", "4x^2-1", "x-0.5"},
      {"shared factor with decimal zeros and multiplicities", "(x-0.1)^2(x+3)", "(x-0.1)(x+3)^2",
       "(x-0.1)(x+3)"},
      {"coprime", "x^2+1", "x-1", "1"},
      {"0 and a polynomial", "0", "3x+6", "x+2"},
      {"both 0", "0", "0", "0"},
      {"a constant and 0", "5", "0", "1"},
      // 2^61 - 1 is the prime of the images that prove most pairs coprime.
      {"coprime, with images alike modulo 2^61 - 1", "x", "x+2305843009213693951", "1"},
      {"coprime, with a leading coefficient 2^61 - 1 divides", "2305843009213693951x+1", "x-1",
       "1"},
      {"sharing a factor, with a leading coefficient 2^61 - 1 divides",
       "(2305843009213693951x+1)(x-1)", "(x-1)(x+3)", "x-1"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Polynomial::Gcd(Term(c.a), Term(c.b)), Term(c.gcd)) << c.why;
}

struct ProofCase {
  const char* why;
  const char* a;
  const char* b;
  bool proved;
};

// The quick proofs never claim what is false; where the image modulo the prime 2^61 - 1 cannot
// tell, they claim nothing.
TEST(PolynomialTest, ProvedCoprimeClaimsOnlyWhatHolds) {
  // The proofs are not symmetric here: (5, 0) is proved coprime while (0, 5) is not. The last two
  // rows are coprime, yet the image modulo 2^61 - 1 cannot show it, so the expected answer is
  // false.
  const ProofCase cases[] = {
      {"coprime", "x^2+1", "x-1", true},
      {"coprime with decimals", "(x-0.1)(x+3)", "x-0.2", true},
      {"a nonzero constant", "5", "x", true},
      {"a nonzero constant and 0", "5", "0", true},
      {"a shared factor", "(x-0.1)(x+3)", "(x-0.1)^2", false},
      {"x and 0 share x", "x", "0", false},
      {"0 and a constant: left to the gcd", "0", "5", false},
      {"images alike", "x", "x+2305843009213693951", false},
      {"a leading coefficient the prime divides", "2305843009213693951x+1", "x-1", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Polynomial::ProvedCoprime(Term(c.a), Term(c.b)), c.proved) << c.why;
}

TEST(PolynomialTest, ProvedSquareFreeClaimsOnlyWhatHolds) {
  // `b` stays empty because ProvedSquareFree takes one polynomial. x^2 + (2^61 - 1) is
  // square-free, but modulo that prime it becomes x^2, so the proof must refuse.
  const ProofCase cases[] = {
      {"simple zeros", "x^3-x", "", true},
      {"decimal zeros close together", "(x-1)(x-1.00001)", "", true},
      {"a double zero", "(x-1)^2(x+2)", "", false},
      {"a square image", "x^2+2305843009213693951", "", false},
      {"a leading coefficient the prime divides", "2305843009213693951x^2-1", "", false},
      {"the zero polynomial", "0", "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Term(c.a).ProvedSquareFree(), c.proved) << c.why;
}

TEST(PolynomialTest, WithoutFactorsOfDividesOffEveryPowerOfTheSharedFactors) {
  // In the second row, 2(x-1)^3(x+2) loses every power of x-1 and keeps its factor 2, giving 2x+4.
  const GcdCase cases[] = {
      {"every power of the shared factor", "(x-1)^3(x+2)", "x-1", "x+2"},
      {"the constant stays", "2(x-1)^3(x+2)", "(x-1)(x+5)", "2x+4"},
      {"a higher power in the other", "(x-1)^2", "(x-1)^5", "1"},
      {"nothing shared", "x^2+1", "x-1", "x^2+1"},
      {"a constant", "5", "x", "5"},
      {"0 stays 0", "0", "x", "0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Term(c.a).WithoutFactorsOf(Term(c.b)), Term(c.gcd)) << c.why;
}

struct SignCase {
  const char* why;
  const char* p;
  double x;
  int sign;
};

TEST(PolynomialTest, SignAtIsTheExactSignAtTheDouble) {
  // Near 1, (x-1)^21 is too small for Doubles: at 1 + 2^-52 it is 2^-1092, below the smallest
  // subnormal 2^-1074. At 1 - 2^-53, the Double just below 1, it is -2^-1113. Only exact
  // evaluation finds these signs.
  const SignCase cases[] = {
      {"the Double sqrt(2) lies above sqrt(2)", "x^2-2", 1.4142135623730951, 1},
      {"its lower neighbour lies below", "x^2-2", 1.4142135623730949, -1},
      {"the Double 0.1 lies above 1/10", "x-0.1", 0.1, 1},
      {"a zero that is a Double", "x-0.5", 0.5, 0},
      {"an odd power of 2^-52 above its zero", "(x-1)^21", 1 + 0x1p-52, 1},
      {"an odd power of 2^-53 below its zero", "(x-1)^21", 1 - 0x1p-53, -1},
      {"the zero polynomial", "0", 3, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Term(c.p).SignAt(c.x), c.sign) << c.why;
}

TEST(PolynomialTest, SignAtARationalIsTheSignOfTheExactValue) {
  const struct {
    const char* why;
    const char* p;
    long numerator;
    long denominator;
    int sign;
  } cases[] = {
      {"on the zero 2.5 of 4x^2-25", "4x^2-25", 5, 2, 0},
      {"a third above the zero 1/3 of 3x-1, a decimal below", "x-0.333", 1, 3, 1},
      {"a negative point with an even power", "x^4-0.0625", -1, 2, 0},
      {"just outside that zero", "x^4-0.0625", -501, 1000, 1},
      {"decimals of the common denominator", "0.25x^3-0.125", 7, 10, -1},
      {"the zero polynomial", "0", 7, 3, 0},
      {"a constant", "-2", 7, 3, -1},
  };
  for (const auto& c : cases) {
    exact::Rational x;
    // fmpq_set_si takes an unsigned denominator; every row's denominator is positive, so the cast
    // keeps its value.
    fmpq_set_si(x.get(), c.numerator, static_cast<ulong>(c.denominator));
    EXPECT_EQ(Term(c.p).SignAt(x), c.sign) << c.why;
    // Cross-checks SignAt against the sign of the fully evaluated ValueAt.
    EXPECT_EQ(Term(c.p).SignAt(x), Term(c.p).ValueAt(x).Sign()) << c.why;
  }
}

struct RoundCase {
  const char* why;
  Polynomial p;
  bool rounded;
  std::vector<double> coefficients;
};

TEST(PolynomialTest, RoundIntoGivesTheNearestDoublesOrRefuses) {
  // 10^309 lies beyond the largest Double, about 1.8 * 10^308.
  const std::string beyond = "1" + std::string(309, '0');
  std::vector<double> x42(PolynomT::kMaxGrad + 1, 0.0);
  x42.back() = 1;
  const RoundCase cases[] = {
      {"each coefficient the nearest Double",
       Term("0.1(x-1369)(x+1)"),
       true,
       {-136.9, -136.8, 0.1}},
      {"the zero polynomial", Polynomial(), true, {}},
      {"degree 42 fits", Polynomial::X().Pow(42), true, x42},
      {"degree 43 does not", Polynomial::X().Pow(43), false, {}},
      {"a coefficient beyond the Double range", Term(beyond + "x+1"), false, {}},
      {"a negative one too", Term("1-" + beyond), false, {}},
  };
  for (const auto& c : cases) {
    PolynomT target;
    // 7 marks every slot, so a refusal that still wrote into the target shows up as a changed
    // entry.
    target.Koeff.fill(7);
    const bool rounded = c.p.RoundInto(target);
    EXPECT_EQ(rounded, c.rounded) << c.why;
    PolynomT expected;
    if (rounded) {
      // Slots past the listed coefficients keep whatever a fresh PolynomT holds.
      for (std::size_t i = 0; i < c.coefficients.size(); ++i) expected.Koeff[i] = c.coefficients[i];
    } else {
      expected.Koeff.fill(7);
    }
    EXPECT_EQ(target.Koeff, expected.Koeff) << c.why << (rounded ? "" : ": the target untouched");
  }
}

// Over the common denominator, unreduced, each coefficient rounds as its lowest terms do: products
// of decimals of every size, down to subnormal Doubles and 0.
TEST(PolynomialTest, RoundIntoRoundsEachCoefficientAsItsLowestTerms) {
  // A fixed seed makes the 300 random products the same on every run.
  std::mt19937 random(1369);
  std::uniform_int_distribution<int> digits(1, 30);
  // Up to 330 zeros after the point, so factors reach about 10^-331 and products of up to eight
  // factors fall to subnormal Doubles or to 0.
  std::uniform_int_distribution<int> point(0, 330);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> factors(1, 8);
  for (int n = 0; n < 300; ++n) {
    std::string term;
    for (int k = factors(random); k > 0; --k) {
      std::string number;
      for (int d = digits(random); d > 0; --d) number += static_cast<char>('0' + digit(random));
      const int p = point(random);
      // For example, p = 2 and digits "45" give the factor 0.0045.
      number = "0." + std::string(static_cast<std::size_t>(p), '0') + number;
      term += "(x" + std::string(digit(random) < 5 ? "-" : "+") + number + ")";
    }
    const Polynomial q = Term(term);
    PolynomT rounded;
    // At most eight linear factors keep the degree small, so a refusal here means a coefficient's
    // rounding failed.
    ASSERT_TRUE(q.RoundInto(rounded)) << term;
    // Comparing bit patterns also tells -0.0 from 0.0, which EXPECT_EQ on doubles would treat as
    // equal.
    for (int i = 0; i <= q.Degree(); ++i)
      EXPECT_EQ(std::bit_cast<std::uint64_t>(rounded.Koeff[i]),
                std::bit_cast<std::uint64_t>(q.Coefficient(i).ToDouble()))
          << term << " x^" << i;
  }
}

}  // namespace
