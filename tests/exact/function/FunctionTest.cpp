/*
 * Tests exact::Function, which holds a function's exact numerator and denominator beside the
 * RationalT whose Doubles were rounded from them. Describes tells whether a RationalT still holds
 * exactly those Doubles. DerivativeFactors gives the square-free factors of the numerator of f, f'
 * or f'' in lowest terms. CriticalFactors groups zeros by which of the three vanish there. Value
 * evaluates exactly and is empty at a pole. The generated test checks all of these against a
 * reference built only from the quotient rule and gcds.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CoreTest.h"
#include "ExactTestSupport.h"
#include "algebra/RationalT.h"
#include "exact/function/Function.h"
#include "exact/zeros/SquareFree.h"

namespace {

using exact::Function;
using exact::Polynomial;

using FunctionTest = CoreTest;

// The exact function of two term texts, made for f with their rounded Doubles.
Function Of(const char* numerator, const char* denominator, RationalT& f) {
  // Term records a failure itself if a text is refused.
  const Polynomial zl = Term(numerator);
  const Polynomial nn = Term(denominator);
  // Both terms must round into the RationalT's Doubles; the Function is then built for exactly
  // these Doubles.
  EXPECT_TRUE(zl.RoundInto(f.Zl) && nn.RoundInto(f.Nn));
  // Np is the denominator exponent that Describes also compares, as the Np = 2 step below shows.
  f.Np = 1;
  return Function(zl, nn, f);
}

TEST_F(FunctionTest, DescribesOnlyWhileTheDoublesAreUnchanged) {
  RationalT f;
  const Function e = Of("(x-0.1)(x+2)", "x^2+1", f);
  EXPECT_TRUE(e.Describes(f));

  RationalT copy;
  copy.KopieVon(f);
  EXPECT_TRUE(e.Describes(copy)) << "other storage, the same Doubles";

  f.Zl.Koeff[0] = std::nextafter(f.Zl.Koeff[0], 0.0);
  EXPECT_FALSE(e.Describes(f)) << "one numerator coefficient a unit off";
  f.Zl.KopieVon(copy.Zl);
  // Index 3 lies above the denominator's degree 2, so even a tiny entry there changes the
  // polynomial the Doubles describe.
  f.Nn.Koeff[3] = 1e-300;
  EXPECT_FALSE(e.Describes(f)) << "a denominator coefficient above the degree";
  f.Nn.KopieVon(copy.Nn);
  EXPECT_TRUE(e.Describes(f)) << "restored";
  f.Np = 2;
  EXPECT_FALSE(e.Describes(f)) << "a denominator exponent";
  f.Np = 1;
  f.Switch(copy);
  EXPECT_TRUE(e.Describes(f));
  f.Zl.Abl(copy.Zl);
  EXPECT_FALSE(e.Describes(f)) << "the derivative's numerator";
}

// One expected square-free factor and the power to which it divides the numerator.
struct Expected {
  const char* factor;
  int multiplicity;
};

// order 0 stands for f, 1 for f' and 2 for f''. factors follow DerivativeFactors' own order, by
// rising multiplicity.
struct DerivativeCase {
  const char* why;
  const char* numerator;
  const char* denominator;
  int order;
  std::vector<Expected> factors;
};

TEST_F(FunctionTest, DerivativeFactorsAreThoseOfTheNumeratorsInLowestTerms) {
  // Factors are compared as primitive polynomials with whole coefficients, so the constant of a
  // derivative drops out. 3(x-1)(x-3) is expected as x^2-4x+3, and 0.3x^2-0.3 as x^2-1. A zero or
  // constant numerator gives no factors.
  const DerivativeCase cases[] = {
      {"f' of 1/x^2 is -2/x^3: no zero at 0", "1", "x^2", 1, {}},
      {"f'' of 1/x^2 is 6/x^4", "1", "x^2", 2, {}},
      {"f of (x^2-1)/(x-1) has no zero at the gap 1", "x^2-1", "x-1", 0, {{"x+1", 1}}},
      {"its f' is the constant 1", "x^2-1", "x-1", 1, {}},
      {"a double zero of f", "(x-1)^2", "x+1", 0, {{"x-1", 2}}},
      {"f' of (x-1)^2/(x+1) is (x-1)(x+3)/(x+1)^2", "(x-1)^2", "x+1", 1, {{"(x-1)(x+3)", 1}}},
      {"f' of x^3", "x^3", "1", 1, {{"x", 2}}},
      {"f'' of x^3", "x^3", "1", 2, {{"x", 1}}},
      {"f' of x/(x^2+1)", "x", "x^2+1", 1, {{"x^2-1", 1}}},
      {"f'' of x/(x^2+1)", "x", "x^2+1", 2, {{"x^3-3x", 1}}},
      {"f' of 0.1x^3 - 0.3x: decimals made whole", "0.1x^3-0.3x", "1", 1, {{"x^2-1", 1}}},
      // The numerator of f' keeps every multiple zero of f with one multiplicity less, beside
      // factors of its own, some of the same multiplicity.
      {"f' of (x-1)^2(x-4) is 3(x-1)(x-3): inherited and own simple zeros in one factor",
       "(x-1)^2(x-4)",
       "1",
       1,
       {{"x^2-4x+3", 1}}},
      {"f' of (x-1)^3(x+1)^3 is 6x(x^2-1)^2", "(x-1)^3(x+1)^3", "1", 1, {{"x", 1}, {"x^2-1", 2}}},
      {"f'' of (x-1)^3(x+1)^3 is 6(x^2-1)(5x^2-1)", "(x-1)^3(x+1)^3", "1", 2, {{"5x^4-6x^2+1", 1}}},
      {"f' of x^4/(x-1)^2 is 2x^3(x-2)/(x-1)^3", "x^4", "(x-1)^2", 1, {{"x-2", 1}, {"x", 3}}},
      {"f'' of x^4/(x-1)^2", "x^4", "(x-1)^2", 2, {{"x^2-4x+6", 1}, {"x", 2}}},
      {"terms sharing the triple factor (x-1): f of (x-1)^3(x+2)/((x-1)(x+3)^2)",
       "(x-1)^3(x+2)",
       "(x-1)(x+3)^2",
       0,
       {{"x+2", 1}, {"x-1", 2}}},
      {"its f' is (x-1)(x^2+10x+13)/(x+3)^3",
       "(x-1)^3(x+2)",
       "(x-1)(x+3)^2",
       1,
       {{"x^3+9x^2+3x-13", 1}}},
      {"its f''", "(x-1)^3(x+2)", "(x-1)(x+3)^2", 2, {{"x+1", 1}}},
      {"the common factor divides the numerator off entirely",
       "(x-1)^2(x+2)",
       "(x-1)^3(x^2+1)",
       1,
       {{"2x^3+5x^2-4x+3", 1}}},
      {"and leaves a simple pole of f",
       "(x-1)^2(x+2)",
       "(x-1)^3(x^2+1)",
       2,
       {{"3x^5+9x^4-16x^3+18x^2-3x+1", 1}}},
      {"f' of the zero function", "0", "(x-1)^2", 1, {}},
      {"f'' of a line", "3x-1", "2", 2, {}},
  };
  for (const auto& c : cases) {
    RationalT f;
    const Function e = Of(c.numerator, c.denominator, f);
    const auto& factors = e.DerivativeFactors(c.order);
    // ASSERT stops the case when the counts differ, before the loop indexes past the shorter list.
    ASSERT_EQ(factors.size(), c.factors.size()) << c.why;
    for (std::size_t i = 0; i < factors.size(); ++i) {
      EXPECT_EQ(factors[i].factor, Term(c.factors[i].factor)) << c.why;
      EXPECT_EQ(factors[i].multiplicity, c.factors[i].multiplicity) << c.why;
    }
  }
}

TEST_F(FunctionTest, TermFactorsAreThoseOfTheTermsAsRead) {
  RationalT f;
  const Function e = Of("x^2-1", "x-1", f);
  // Index 0 is the numerator and 1 the denominator, as Numerator and Denominator confirm. x^2-1
  // comes back whole, with no split into x-1 and x+1.
  ASSERT_EQ(e.TermFactors(0).size(), 1u);
  EXPECT_EQ(e.TermFactors(0)[0].factor, Term("x^2-1")) << "not reduced by the common factor";
  ASSERT_EQ(e.TermFactors(1).size(), 1u);
  EXPECT_EQ(e.TermFactors(1)[0].factor, Term("x-1"));
  EXPECT_EQ(e.Numerator(), Term("x^2-1"));
  EXPECT_EQ(e.Denominator(), Term("x-1"));
}

// One row of critical factors, each with a bit mask of the derivatives that vanish at its zeros.
struct CriticalCase {
  const char* why;
  const char* numerator;
  const char* denominator;
  // The factor and the derivatives it is a zero of, bit i for the order i.
  std::vector<std::pair<const char*, unsigned>> factors;
};

TEST_F(FunctionTest, CriticalFactorsSplitTheZerosByWhatVanishesThere) {
  // For (x-1)^2(x-4): f' = 3(x-1)(x-3) and f'' = 6(x-2). So x-4 vanishes in f only (1), x-3 in f'
  // (2), x-1 in f and f' (3) and x-2 in f'' (4). Rows come in rising mask order. The decimal case
  // reduces in the same way: f' = 3x(x-0.5) and f'' = 6x-1.5, giving x and 4x-1.
  const CriticalCase cases[] = {
      {"a double zero is one of f'",
       "(x-1)^2(x-4)",
       "1",
       {{"x-4", 1}, {"x-3", 2}, {"x-1", 3}, {"x-2", 4}}},
      {"triple zeros are zeros of f, f' and f''",
       "(x-1)^3(x+1)^3",
       "1",
       {{"x", 2}, {"5x^2-1", 4}, {"x^2-1", 7}}},
      {"a simple zero of f that is one of f''",
       "x^3-x",
       "1",
       {{"x^2-1", 1}, {"3x^2-1", 2}, {"x", 5}}},
      {"a double zero of f' that is no zero of f", "x^3+1", "1", {{"x^3+1", 1}, {"x", 6}}},
      {"a fourfold zero", "x^4", "1", {{"x", 7}}},
      {"beside a double pole", "x^4", "(x-1)^2", {{"x-2", 2}, {"x^2-4x+6", 4}, {"x", 7}}},
      {"no zero of f", "1", "x^2+1", {{"x", 2}, {"3x^2-1", 4}}},
      {"terms sharing a factor",
       "(x-1)^3(x+2)",
       "(x-1)(x+3)^2",
       {{"x+2", 1}, {"x^2+10x+13", 2}, {"x-1", 3}, {"x+1", 4}}},
      {"the common factor of the terms is no zero",
       "(x^2-1)(x-1)",
       "x-1",
       {{"x^2-1", 1}, {"x", 2}}},
      {"decimals", "(x-0.5)^2(x+0.25)", "0.5", {{"4x+1", 1}, {"x", 2}, {"2x-1", 3}, {"4x-1", 4}}},
      {"the zero function", "0", "x-1", {}},
      {"a constant", "5", "3", {}},
  };
  for (const auto& c : cases) {
    RationalT f;
    const Function e = Of(c.numerator, c.denominator, f);
    std::vector<std::pair<Polynomial, unsigned>> expected;
    for (const auto& [factor, zeroOf] : c.factors) expected.emplace_back(Term(factor), zeroOf);
    const auto& factors = e.CriticalFactors();
    ASSERT_EQ(factors.size(), expected.size()) << c.why;
    for (std::size_t i = 0; i < factors.size(); ++i) {
      EXPECT_EQ(factors[i].factor.factor, expected[i].first) << c.why;
      // Every critical factor is square-free; the mask, not the multiplicity, records how deep the
      // zero is.
      EXPECT_EQ(factors[i].factor.multiplicity, 1) << c.why;
      EXPECT_EQ(factors[i].zeroOf, expected[i].second) << c.why;
    }
  }
}

struct ExactValueCase {
  const char* why;
  const char* numerator;
  const char* denominator;
  const char* x;
  // f, f' and f'' at x.
  std::array<const char*, 3> values;
};

TEST_F(FunctionTest, DerivativesOverMultiplePolesAndSharedFactorsAreExact) {
  // For x^4/(x-1)^2 at 3: f = 81/4, and f' = 2x^3(x-2)/(x-1)^3 = 54/8 = 27/4. At 1 in the gap case
  // the unreduced denominator vanishes, yet the values are those of the reduced function, since
  // the shared x-1 is removed first.
  const ExactValueCase cases[] = {
      {"a double pole", "x^4", "(x-1)^2", "3", {"81/4", "27/4", "27/8"}},
      {"between", "x^4", "(x-1)^2", "1/2", {"1/4", "3", "34"}},
      {"terms sharing a factor, the reduced denominator coprime to the rest",
       "(x-1)^2(x+2)",
       "(x-1)^3(x^2+1)",
       "-1/3",
       {"-9/8", "-351/160", "-4617/1600"}},
      {"at the removed gap", "(x-1)^3(x+2)", "(x-1)(x+3)^2", "1", {"0", "0", "3/8"}},
      {"a triple pole beside a double one without real zeros",
       "1",
       "(x^2+1)^2(x-0.5)^3",
       "0",
       {"-8", "-48", "-352"}},
  };
  for (const auto& c : cases) {
    RationalT f;
    const Function e = Of(c.numerator, c.denominator, f);
    exact::Rational x;
    // fmpq_set_str returns 0 when the text is a valid fraction, so a mistyped expectation fails
    // here rather than comparing against garbage.
    ASSERT_EQ(fmpq_set_str(x.get(), c.x, 10), 0);
    for (int i = 0; i < 3; ++i) {
      exact::Rational expected;
      ASSERT_EQ(fmpq_set_str(expected.get(), c.values[static_cast<std::size_t>(i)], 10), 0);
      const std::optional<exact::Rational> v = e.Value(i, x);
      ASSERT_TRUE(v.has_value()) << c.why << ", order " << i;
      EXPECT_TRUE(fmpq_equal(v->get(), expected.get())) << c.why << ", order " << i;
    }
  }
}

// f^(i) in lowest terms up to a constant the long way: the quotient rule and a gcd at every
// order.
std::array<std::pair<Polynomial, Polynomial>, 3> QuotientRule(const Polynomial& zaehler,
                                                              const Polynomial& nenner) {
  // d[0] holds f, d[1] f' and d[2] f'', each as a numerator and denominator pair.
  std::array<std::pair<Polynomial, Polynomial>, 3> d;
  Polynomial a = zaehler;
  Polynomial b = nenner;
  for (auto& q : d) {
    // Each pass first reduces by the gcd, then differentiates the reduced pair, so a common factor
    // never carries into the next order.
    const Polynomial g = Polynomial::Gcd(a, b);
    q = {a.Quotient(g), b.Quotient(g)};
    // (a/b)' = (a'b - ab')/b^2, formed from the reduced pair.
    a = q.first.Derivative() * q.second - q.first * q.second.Derivative();
    b = q.second * q.second;
  }
  return d;
}

// The zeros of the numerators in m and of no other, as a square-free factor, from gcds alone.
Polynomial Piece(const std::array<Polynomial, 3>& radical, unsigned m) {
  // Starts as the zero polynomial, so the first set bit takes that radical as it is.
  Polynomial p;
  for (unsigned i = 0; i < 3; ++i)
    if ((m >> i) & 1) p = p.IsZero() ? radical[i] : Polynomial::Gcd(p, radical[i]);
  for (unsigned i = 0; i < 3; ++i)
    if (!((m >> i) & 1)) p = p.WithoutFactorsOf(radical[i]);
  // Primitive brings the piece to the same whole-coefficient form that CriticalFactors returns.
  return p.Primitive();
}

TEST_F(FunctionTest, AgreesWithTheQuotientRuleAndGcdsOnGeneratedFunctions) {
  // Products of powers of factors with decimal zeros, zeros off the real line and long
  // coefficients, the terms sharing some of them: multiple zeros of f' at zeros of f, zeros of
  // f'' at simple zeros of f, poles of every order.
  const char* pieces[] = {"(x-1)",    "(x+1)",        "(x-0.5)",   "x",
                          "(x^2+1)",  "(x^2-2)",      "(x-0.001)", "(2x-3)",
                          "(0.3x+7)", "(x^2+x+1)",    "(x^3-x-1)", "(-x+4)",
                          "(x-1000)", "(x^2-0.0001)", "(x+0.25)",  "(5x^2-3x+0.1)",
                          "(x^3-3x)", "(x^2-3)",      "(x+1.5)",   "(x-123456.789)"};
  constexpr int kPieces = sizeof pieces / sizeof *pieces;
  // A linear congruential generator with a fixed seed, so every run builds the same 150 functions
  // and a failure can be reproduced.
  unsigned state = 12345;
  const auto next = [&state](unsigned n) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % n;
  };
  // A product of at most most pieces. Each piece gets an exponent from 0 to 3, written only when
  // above 1, so 0 and 1 both mean the first power. An empty product becomes the constant 3.
  const auto term = [&](unsigned most) {
    std::string t;
    for (unsigned k = next(most + 1); k > 0; --k) {
      t += pieces[next(kPieces)];
      if (const unsigned e = next(4); e > 1) t += "^" + std::to_string(e);
    }
    return t.empty() ? std::string("3") : t;
  };
  // The points are read as terms so that Coefficient(0) gives them as exact rationals, such as 3/4
  // for 0.75.
  const Polynomial xs[] = {Term("0"), Term("0.75"), Term("-2.5"), Term("1000.5")};
  for (int n = 0; n < 150; ++n) {
    std::string zaehler = term(4);
    std::string nenner = term(3);
    // One time in three both terms receive the same piece, each to its own power of 1 to 3, so
    // that cancellation and the poles left after it are tested.
    if (next(3) == 0) {
      const std::string shared = pieces[next(kPieces)];
      zaehler += shared + "^" + std::to_string(1 + next(3));
      nenner += shared + "^" + std::to_string(1 + next(3));
    }
    const std::string why = zaehler + " / " + nenner;
    RationalT f;
    const Function e = Of(zaehler.c_str(), nenner.c_str(), f);
    const auto reference = QuotientRule(Term(zaehler), Term(nenner));
    std::array<Polynomial, 3> radical;
    for (std::size_t i = 0; i < 3; ++i) {
      const auto expected = exact::SquareFree(reference[i].first);
      const auto& factors = e.DerivativeFactors(static_cast<int>(i));
      ASSERT_EQ(factors.size(), expected.size()) << why << ", order " << i;
      // radical collects each distinct square-free factor once, so its zeros are those of f^(i)
      // without multiplicity; Piece intersects these.
      radical[i] = Polynomial::Constant(1);
      for (std::size_t k = 0; k < factors.size(); ++k) {
        EXPECT_EQ(factors[k].factor, expected[k].factor) << why << ", order " << i;
        EXPECT_EQ(factors[k].multiplicity, expected[k].multiplicity) << why << ", order " << i;
        radical[i] = radical[i] * expected[k].factor;
      }
      for (const Polynomial& x : xs) {
        const exact::Rational at = x.Coefficient(0);
        const exact::Rational den = reference[i].second.ValueAt(at);
        const std::optional<exact::Rational> v = e.Value(static_cast<int>(i), at);
        // Value must be empty exactly where the reference's reduced denominator vanishes at the
        // point.
        ASSERT_EQ(v.has_value(), den.Sign() != 0) << why << ", order " << i;
        if (!v) continue;
        exact::Rational expected = reference[i].first.ValueAt(at);
        fmpq_div(expected.get(), expected.get(), den.get());
        EXPECT_TRUE(fmpq_equal(v->get(), expected.get())) << why << ", order " << i;
      }
    }
    std::vector<std::pair<Polynomial, unsigned>> expected;
    // Masks 1 to 7 in rising order match CriticalFactors' order. Mask 0 would mean zeros of none,
    // and a constant piece means no zero has that mask.
    for (unsigned m = 1; m <= 7; ++m)
      if (Polynomial p = Piece(radical, m); !p.IsConstant()) expected.emplace_back(p, m);
    const auto& critical = e.CriticalFactors();
    ASSERT_EQ(critical.size(), expected.size()) << why;
    for (std::size_t k = 0; k < critical.size(); ++k) {
      EXPECT_EQ(critical[k].factor.factor, expected[k].first) << why;
      EXPECT_EQ(critical[k].zeroOf, expected[k].second) << why;
    }
  }
}

struct ValueCase {
  const char* why;
  const char* numerator;
  const char* denominator;
  int order;
  double x;
  std::optional<double> value;
};

TEST_F(FunctionTest, ValueIsExactAndRoundedOnceAndEmptyAtAPole) {
  // The Double nearest 0.1 is not exactly 1/10, so x - 1/10 is a tiny nonzero number and the value
  // is finite. For the expanded (x-1)^3, f' = 3(x-1)^2 is exactly 3·2^-40 at 1+2^-20. 2^-70/2^1000
  // = 2^-1070 is subnormal yet exact.
  const ValueCase cases[] = {
      {"a pole", "1", "x", 0, 0.0, std::nullopt},
      {"a pole of f'", "1", "x^2", 1, 0.0, std::nullopt},
      {"a pole of f''", "x", "x-2", 2, 2.0, std::nullopt},
      {"a removable gap has the value of the reduced f", "x^2-1", "x-1", 0, 1.0, 2.0},
      {"a third, rounded once", "1", "3x", 0, 1.0, 1.0 / 3},
      {"f' of (x-1)^3 expanded, where Doubles cancel", "x^3-3x^2+3x-1", "1", 1, 1 + 0x1p-20,
       3 * 0x1p-40},
      {"next to a pole the Double 0.1 is no pole", "1", "x-0.1", 0, 0.1, 5 * 0x1p55},
      {"f'' of 1/x at 2", "1", "x", 2, 2.0, 0.25},
      {"a negative value over a negative denominator", "-(x-0.5)^3", "-x-3", 0, -0.25,
       -0.421875 / 2.75},
      {"at 0", "x+0.5", "0.3x^2+7", 0, 0.0, 0.5 / 7},
      {"a value below the smallest normal Double", "0.5^70", "2^1000", 0, 3.0, 0x1p-1070},
  };
  for (const auto& c : cases) {
    RationalT f;
    const Function e = Of(c.numerator, c.denominator, f);
    // Equality of optionals compares presence and the exact Double, so only one rounding of the
    // exact value can pass.
    EXPECT_EQ(e.Value(c.order, c.x), c.value) << c.why;
  }
}

}  // namespace
