/*
 * Tests the exact zero path. Polynomials are read from text by exact::ReadTerm or built by
 * recurrence, then passed to RealZeros, SquareFree and the Analyse functions Linearfaktoren,
 * Nullstellen, Faktornullstellen and Nullstellentext. Results are checked against decimal zeros,
 * multiplicities, merged zero sets and rounded zero texts. Brackets are checked by sign, and zero
 * counts against FLINT's own real-root count on a corpus. Helpers build products of (x - z) from
 * decimal strings, check ZeroSet contents, and check that each zero's bracket holds it alone.
 */
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include <flint/fmpz_poly.h>

#include "GeneratedPolynomials.h"
#include "RootsTestSupport.h"
#include "exact/function/Function.h"
#include "exact/function/Term.h"
#include "exact/zeros/RealZeros.h"
#include "exact/zeros/SquareFree.h"
#include "roots/ExakteNullstellen.h"

namespace {

using ExakteNullstellenTest = CoreTest;
using exact::Polynomial;
using Points = std::vector<double>;

// A refused text fails the test but still returns a default Polynomial, so the remaining cases
// run.
Polynomial Exakt(const std::string& text) {
  const std::optional<Polynomial> p = exact::ReadTerm(text);
  EXPECT_TRUE(p.has_value()) << "the reader refuses " << text;
  return p.value_or(Polynomial());
}

// The product of (x - z) over the decimal zeros.
std::string Produkt(const std::vector<std::string>& zeros) {
  // For {"1", "2"} this gives "(x-1)(x-2)", which the reader takes as a product of brackets side
  // by side.
  std::string text;
  for (const std::string& z : zeros) text += "(x-" + z + ")";
  return text;
}

// The Doubles nearest to the decimal zeros.
Points Doubles(const std::vector<std::string>& zeros) {
  Points points;
  // strtod gives the nearest double to each decimal; these are the values expected within each
  // case's tolerance.
  for (const std::string& z : zeros) points.push_back(std::strtod(z.c_str(), nullptr));
  return points;
}

Points Tschebyschow20Nullstellen() {
  Points points;
  // Angles fall as k falls, and cos decreases on [0, π], so the list ascends. k = 20 gives
  // cos(39π/40), about -0.997.
  for (int k = 20; k >= 1; --k) points.push_back(std::cos((2 * k - 1) * std::numbers::pi / 40));
  return points;
}

// The recurrence T_i = 2x·T_{i-1} - T_{i-2}, starting from T_0 = 1 and T_1 = x. Any n of 1 or less
// returns x.
Polynomial Tschebyschow(int n) {
  Polynomial prev = Polynomial::Constant(1);
  Polynomial t = Polynomial::X();
  for (int i = 2; i <= n; ++i) {
    Polynomial next = Polynomial::Constant(2) * Polynomial::X() * t - prev;
    prev = t;
    t = next;
  }
  return t;
}

// A tolerance of 0 asks for the exact double.
struct ZeroCase {
  const char* why;
  Polynomial p;
  Points expected;
  double tol;
};

// z[0] holds the count as a double, and the zeros follow from index 1. Every listed 0 must be +0.
void ExpectPoints(const ZeroSet& z, const Points& expected, double tol, const char* why) {
  EXPECT_EQ(z[0], static_cast<double>(z.count())) << why;
  ASSERT_EQ(z.count(), static_cast<int>(expected.size())) << why;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(z[i + 1], expected[i], tol) << why << ", point " << i + 1;
    EXPECT_FALSE(z[i + 1] == 0 && std::signbit(z[i + 1])) << why << ": negative zero";
  }
}

TEST_F(ExakteNullstellenTest, TheIsolationFindsEverySimpleZero) {
  const std::vector<std::string> cluster = {"1",     "1.001", "1.002", "1.003", "1.004",
                                            "1.005", "1.006", "1.007", "1.008", "1.009"};
  const std::vector<std::string> small = {"0.0098", "0.0099", "0.01", "0.0101", "0.0102"};
  const std::vector<std::string> large = {"999.998", "999.999", "1000", "1000.001", "1000.002"};
  const std::vector<std::string> apart = {"1", "1.00002"};
  std::vector<std::string> wilkinson;
  for (int j = 1; j <= 20; ++j) wilkinson.push_back(std::to_string(j));
  // Wilkinson's coefficients reach 20!, about 2.4e18, past 2^53, yet every zero must come out as
  // the exact integer. The last row puts two zeros 4e-11 apart just above 1.
  const ZeroCase cases[] = {
      {"ten zeros 0.001 apart", Exakt(Produkt(cluster)), Doubles(cluster), 1e-12},
      {"zeros 1e-4 apart near 0.01", Exakt(Produkt(small)), Doubles(small), 1e-13},
      {"zeros 0.001 apart near 1000", Exakt(Produkt(large)), Doubles(large), 2.3e-13},
      {"zeros 2e-5 apart stay two", Exakt(Produkt(apart)), Doubles(apart), 1e-13},
      {"Wilkinson's polynomial: its coefficients are no Doubles", Exakt(Produkt(wilkinson)),
       Doubles(wilkinson), 0},
      {"a zero on the upper coefficient bound", Exakt("x(x-4.3)"), {0, 4.3}, 1e-13},
      {"a zero on the lower coefficient bound", Exakt("x(x+4.3)"), {-4.3, 0}, 1e-13},
      {"a zero on the bound 2", Exakt("x(x-2)"), {0, 2}, 0},
      {"Chebyshev T20", Tschebyschow(20), Tschebyschow20Nullstellen(), 1e-12},
      {"x^2 - 2", Exakt("x^2-2"), {-std::sqrt(2.0), std::sqrt(2.0)}, 1e-13},
      {"no real zero", Exakt("x^4+x^2+1"), {}, 0},
      {"linear", Exakt("3x-1"), {1.0 / 3}, 0},
      {"a constant", Exakt("7"), {}, 0},
      {"zeros 3e-11 and 7e-11 above 1: D(1) is not snapped onto 1, where it vanishes nowhere",
       Exakt("(x-1.00000000003)(x-1.00000000007)(x+5)"),
       {-5, 1.00000000003, 1.00000000007},
       1e-13},
  };
  // Only each RealZero's x goes into the ZeroSet, in the order RealZeros returns them.
  for (const auto& c : cases) {
    ZeroSet z;
    std::vector<double> isolated;
    for (const exact::RealZero& r : exact::RealZeros(c.p)) isolated.push_back(r.x);
    z.assign(isolated);
    ExpectPoints(z, c.expected, c.tol, c.why);
  }
}

// expected lists each zero and its multiplicity in ascending order of zeros.
struct LinearfaktorCase {
  const char* why;
  const char* p;
  std::vector<Analyse::Linearfaktor> expected;
};

TEST_F(ExakteNullstellenTest, LinearfaktorenListEachZeroOnceWithItsMultiplicity) {
  // 3x^3 - 9x^2 + 12 = 3(x + 1)(x - 2)^2, so the content 3 is dropped. (x^2 - 1)^21 has degree 42
  // and multiplicity 21 at both ±1.
  const LinearfaktorCase cases[] = {
      {"three multiplicities", "(x-1)^3(x+2)(x-0.5)^2", {{-2, 1}, {0.5, 2}, {1, 3}}},
      {"a content and a double zero", "3x^3-9x^2+12", {{-1, 1}, {2, 2}}},
      {"a power of a quadratic", "(x^2-1)^21", {{-1, 21}, {1, 21}}},
      {"a triple zero beside a simple one 0.001 away",
       "(x-1.7)^3(x-1.701)",
       {{1.7, 3}, {1.701, 1}}},
      {"a factor without real zeros", "(x^2+1)^2(x-3)", {{3, 1}}},
      {"a constant", "4", {}},
  };
  for (const auto& c : cases) {
    const std::vector<Analyse::Linearfaktor> linear =
        Analyse::Linearfaktoren(exact::SquareFree(Exakt(c.p)));
    ASSERT_EQ(linear.size(), c.expected.size()) << c.why;
    for (std::size_t i = 0; i < linear.size(); ++i) {
      EXPECT_NEAR(linear[i].x, c.expected[i].x, 1e-13) << c.why << ", zero " << i;
      EXPECT_EQ(linear[i].vielfachheit, c.expected[i].vielfachheit) << c.why << ", zero " << i;
    }
  }
}

// Zeros 1e-6 apart come out as one point, the upper one, whether they come from two square-free
// factors or one.
TEST_F(ExakteNullstellenTest, NullstellenMergesZerosCloserThanTheMergeDistance) {
  const struct {
    const char* why;
    const char* p;
    Points expected;
  } cases[] = {
      {"zeros of two factors 1e-6 apart: the upper stays", "(x-1)^2(x-1.000001)", {1.000001}},
      {"zeros of one factor 1e-6 apart", "(x-1)(x-1.000001)", {1.000001}},
      {"zeros further apart stay", "(x+1)^2(x-1)", {-1, 1}},
  };
  for (const auto& c : cases) {
    ZeroSet z;
    Analyse::Nullstellen(exact::SquareFree(Exakt(c.p)), z);
    ExpectPoints(z, c.expected, 1e-13, c.why);
  }
}

TEST_F(ExakteNullstellenTest, AFactorAboveDegree42ListsNoZeros) {
  // The window analyses 1/(x^23 + x + 1) after its degree-sum message. The numerator of f'' in
  // lowest terms, 552x^44 - 414x^22 - 506x^21 + 2, is one square-free factor of degree 44, more
  // than the root finder holds; the Doubles' f'' overflows to the zero polynomial there as well.
  RationalT f;
  // Both polynomials must round into f's doubles before the exact function can be built beside
  // them.
  const Polynomial zaehler = Exakt("1");
  const Polynomial nenner = Exakt("x^23+x+1");
  ASSERT_TRUE(zaehler.RoundInto(f.Zl) && nenner.RoundInto(f.Nn));
  const exact::Function e(zaehler, nenner, f);
  // Exactly one square-free factor, of degree 44; Linearfaktoren lists nothing for it.
  ASSERT_EQ(e.DerivativeFactors(2).size(), 1u);
  EXPECT_EQ(e.DerivativeFactors(2)[0].factor.Degree(), 44);
  EXPECT_TRUE(Analyse::Linearfaktoren(e.DerivativeFactors(2)).empty());
}

// Each zero's bracket holds it and no other, so the sign of the factor at a point of the bracket
// tells on which side of the zero the point lies.
void ExpectIsolated(const Polynomial& p, const std::vector<exact::RealZero>& zeros,
                    const std::string& why) {
  // When lo equals hi, the zero is exact, so the sign there is 0. Otherwise the signs at the ends
  // differ. signAtLo must match the sign at lo, and each bracket must lie strictly above the one
  // before.
  for (std::size_t i = 0; i < zeros.size(); ++i) {
    const exact::RealZero& z = zeros[i];
    EXPECT_TRUE(std::isfinite(z.x)) << why << ": " << z.x;
    EXPECT_TRUE(z.lo <= z.x && z.x <= z.hi) << why << ": " << z.x;
    if (z.lo == z.hi) {
      EXPECT_EQ(p.SignAt(z.x), 0) << why << ": " << z.x;
    } else {
      EXPECT_LT(p.SignAt(z.lo) * p.SignAt(z.hi), 0) << why << ": " << z.x;
    }
    EXPECT_EQ(z.signAtLo, p.SignAt(z.lo)) << why << ": " << z.x;
    if (i > 0) {
      EXPECT_LT(zeros[i - 1].hi, z.lo) << why << ": " << z.x;
    }
  }
}

TEST_F(ExakteNullstellenTest, EveryZeroComesWithABracketThatHoldsItAlone) {
  // 0.333… with 400 threes, an exact rational that no double holds.
  const std::string threes = "0." + std::string(400, '3');
  const struct {
    Polynomial p;
    std::size_t zeros;
  } cases[] = {
      {Exakt("(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)(x-7)"), 7},
      {Exakt(Produkt({"1.001", "1.002", "1.003", "1.004"})), 4},
      {Tschebyschow(20), 20},
      {Exakt("x^2-2"), 2},
      {Exakt("3x-1"), 1},
      {Exakt("4x^2-25"), 2},
      {Exakt("x(x-4.3)"), 2},
      {Exakt("(x-2)(x-" + threes + ")(x+" + threes + ")"), 3},
      {Exakt("x-123456789012345678.5"), 1},
      // The zero -1e-13 is not snapped onto the zero 0.
      {Exakt("x^2+0.0000000000001x"), 2},
      // Brackets that reach the largest Double, whose midpoints overflowed to infinity.
      {Exakt("(x-1)(x-15" + std::string(307, '0') + ")"), 2},
      {Exakt("(x+1)(x+15" + std::string(307, '0') + ")"), 2},
  };
  // The count and the brackets are checked for each case.
  for (const auto& [p, count] : cases) {
    const std::vector<exact::RealZero> zeros = exact::RealZeros(p);
    EXPECT_EQ(zeros.size(), count);
    ExpectIsolated(p, zeros, std::to_string(count) + " zeros");
  }
}

// The number of real zeros of a square-free p, by FLINT's own count on its whole numbers.
long RealZeroCount(const Polynomial& p) {
  // The numerator is p scaled to whole coefficients, with the same zeros. FLINT counts its
  // distinct real roots, which for a square-free p is the count of its real zeros.
  fmpz_poly_t whole;
  fmpz_poly_init(whole);
  fmpq_poly_get_numerator(whole, p.get());
  const long count = fmpz_poly_num_real_roots(whole);
  fmpz_poly_clear(whole);
  return count;
}

// The polynomials of the comparison corpus read as exact ones: each square-free factor's zeros,
// as the evaluation run keeps them with the factor, are all its real zeros, each bracketed alone.
TEST_F(ExakteNullstellenTest, EverySquareFreeFactorOfTheCorpusHasAllItsZerosIsolated) {
  // The count guards against a corpus that yields too few factors to mean anything.
  int factors = 0;
  for (const auto& g : ComparisonCorpus()) {
    PolynomT p;
    Setze(p, g);
    for (const exact::SquareFreeFactor& f : exact::SquareFree(Polynomial::Of(p))) {
      const std::vector<exact::RealZero>& zeros = Analyse::Faktornullstellen(f);
      EXPECT_EQ(static_cast<long>(zeros.size()), RealZeroCount(f.factor)) << g.name;
      ExpectIsolated(f.factor, zeros, g.name);
      ++factors;
    }
  }
  EXPECT_GE(factors, 300);
}

// A zero set lists every zero rounded once at the result rounding, also where its Double lies on
// the other side of a boundary, and also for factors whose whole-number coefficients leave the
// Double range.
TEST_F(ExakteNullstellenTest, NullstellentextRoundsEveryZeroExactly) {
  // Decimals of 309 digits, which the whole-number coefficients carry past the double range.
  const std::string threes = "0." + std::string(309, '3');
  const std::string ones = "0." + std::string(309, '1');
  const struct {
    const char* why;
    std::string p;
    std::int32_t stellenzahl;
    const char* text;
  } cases[] = {
      {"zeros on the halves, multiplied out", "x^2-6.25", 0, "-3  ,  3"},
      {"a quarter at one decimal", "(x-0.25)(x+1)", 1, "-1  ,  0.3"},
      {"a triple zero on a boundary", "(x-2.895)^3(x+5.485)^2", 2, "-5.49  ,  2.9"},
      {"a zero that rounds to 0", "x+0.04", 1, "0"},
      {"no snapping to a whole number", "x-1.00004", 6, "1.00004"},
      {"309 threes", "x-" + threes, 6, "0.333333"},
      {"309 ones", "x+" + ones, 6, "-0.111111"},
      {"400 threes beside 2", "(x-2)(x-0." + std::string(400, '3') + ")", 6, "0.333333  ,  2"},
      {"a zero 1e-17 above the zero -1/4, the upper one listed", "(4x+1)(x+0.24999999999999999)", 1,
       "-0.2"},
      {"the same in two factors", "(4x+1)^2(x+0.24999999999999999)", 1, "-0.2"},
      {"irrational zeros 2e-17 beside -1/4 and 1/4", "(x-0.25)(x^2-0.06249999999999999)", 1,
       "-0.2  ,  0.3"},
  };
  // kontext.Stellenzahl sets the decimals for each row. ±2.5 round to ±3 at 0 decimals, and 2.895
  // rounds to 2.90, written "2.9". -0.04 becomes "0", not "-0". The zeros -0.25 and
  // -0.24999999999999999 come out as the single entry "-0.2".
  for (const auto& c : cases) {
    kontext.Stellenzahl = c.stellenzahl;
    EXPECT_EQ(Analyse::Nullstellentext(exact::SquareFree(Exakt(c.p))), c.text) << c.why;
  }
}

}  // namespace
