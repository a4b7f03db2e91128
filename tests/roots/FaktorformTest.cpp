/*
 * Checks the factor-form text of polynomials by comparing whole strings, blanks included. The
 * Double route calls PolynomT::Faktorform on polynomials built from factor lists at a given number
 * of decimals. One case lets the square-free gcd overflow. The exact route parses a term and
 * passes it, together with its exact square-free decomposition, to Analyse::Faktorform. All tests
 * share the fixture's kontext: the exact test sets its Stellenzahl and clears its messages for
 * each case.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "RootsTestSupport.h"
#include "exact/zeros/SquareFree.h"
#include "parser/ParseChain.h"
#include "roots/Faktorform.h"

namespace {

using FaktorformTest = CoreTest;

// Each case is run on its own polynomial, and Faktorform must leave that polynomial's coefficients
// as they were.
TEST_F(FaktorformTest, FactorForms) {
  // Coefficients run from the constant term up, so these factors are x-2, 1+x+x^2 and x^2-3, with
  // real zeros -1.73, 1.73 and 2; the same start is checked at 1, 0 and 6 decimals.
  const Factors start = {{-2, 1}, {1, 1, 1}, {-3, 0, 1}};
  // Each case holds a reason, a factor list, a decimal count and the expected text. Worked
  // example: {12, 0, -9, 3} is 3x^3-9x^2+12 = 3(x+1)(x-2)^2, so it gives the two zero factors
  // followed by the constant 3.
  const ProductTextCase cases[] = {
      {"zero polynomial", {{0}}, 1, "0"},
      {"constant: its display term text", {{-3}}, 1, "- 3  "},
      {"degree 1 starts with one blank", {{-1, 1}}, 1, " ( x-1)"},
      {"negative zero written with plus", {{2.5, 1}}, 1, " ( x + 2.5)"},
      {"multiplicity and constant behind", {{12, 0, -9, 3}}, 1, " ( x + 1) * ( x-2)^2 * 3"},
      {"rest exactly 1 adds nothing", {{-1, 1}, {-2, 1}, {-3, 1}}, 1, " ( x-1) * ( x-2) * ( x-3)"},
      {"zero 0 written x", {{0, 2}}, 1, " x * 2"},
      {"x^2", {{0, 0, 1}}, 1, " x^2"},
      {"square-free rest in front", {{-1, 1}, {1, 0, 1}}, 1, "(1  + x^2  ) * ( x-1)"},
      {"negative constant rest in front", {{2, -2}}, 1, "2 (- 1  ) * ( x-1)"},
      {"positive constant rest behind", {{-1, 0.5}}, 1, " ( x-2) * 0.5"},
      {"rest 1.5", {{-1.5, 1.5}}, 1, " ( x-1) * 1.5"},
      {"no real zero: the product text alone", {{1, 0, 1}}, 1, "(1  + x^2  )"},
      {"numerator of the start function", start, 1,
       "(1  + x  + x^2  ) * ( x + 1.7) * ( x-1.7) * ( x-2)"},
      {"denominator of the start function",
       {{4, 1}, {1, 0, 1}, {1, 0, 1}},
       1,
       "(1  + x^2  )^2 * ( x + 4)"},
      {"zeros alike at the result rounding stay apart",
       {{-1, 1}, {-1.001, 1}},
       1,
       " ( x-1) * ( x-1)"},
      {"slightly negative zero that rounds to 0 is x", {{0.04, 1}, {-1, 1}}, 1, " x * ( x-1)"},
      {"zeros kept for the sign change are divided off once",
       {{-200003, 0, 100001}},
       1,
       " ( x + 1.4) * ( x-1.4) * 100001"},
      {"whole-number divisor 0 is skipped",
       {{0.4}, {1, 0, 1}, {1, 0, 1}},
       1,
       "(0.4  + 0.4x^2  )(1  + x^2  )"},
      {"whole numbers", start, 0, "(1  + x  + x^2  ) * ( x + 2) * ( x-2) * ( x-2)"},
      {"zero that rounds to 0 at no decimals", {{-0.4, 1}}, 0, " x"},
      {"two decimals", {{-1.234, 1}, {2.5, 1}, {2.5, 1}}, 2, " ( x + 2.5)^2 * ( x-1.23)"},
      {"unequal factor texts of the rest",
       {{-1, 1}, {2}, {1.25, 0, 1}, {1.25, 0, 1}},
       2,
       "(1.25  + x^2  )(2.5  + 2x^2  ) * ( x-1)"},
      {"six decimals", start, 6, "(1  + x  + x^2  ) * ( x + 1.732051) * ( x-1.732051) * ( x-2)"},
      {"within 5e-5 of a whole number", {{-1.00004, 1}}, 6, " ( x-1)"},
      {"beyond 5e-5", {{-1.0001, 1}}, 6, " ( x-1.0001)"},
      {"points between clustered zeros divide nothing off and write no factor",
       {{-1.0001, 1}, {-1.0005, 1}, {-1.0005, 1}},
       4,
       " ( x-1.0001) * ( x-1.0005)^2"},
      {"triple zeros",
       {{-4.3, 1}, {-2, 1}, {-2, 1}, {-2, 1}, {3.5, 1}, {3.5, 1}, {3.5, 1}},
       1,
       " ( x + 3.5)^3 * ( x-2)^3 * ( x-4.3)"},
  };
  for (const auto& c : cases) {
    PolynomT p;
    // SetzeFall applies the case to both kontext and p, so the decimal count of one case does not
    // carry over to the next.
    SetzeFall(kontext, p, c);
    // A copy taken before the call, so the receiver can be checked afterwards.
    PolynomT before;
    before.KopieVon(p);
    EXPECT_EQ(p.Faktorform(), c.text) << c.why;
    EXPECT_EQ(p.Koeff, before.Koeff) << c.why << ": receiver changed";
  }
}

// 3 + 1e160 x^2 + 1e160 x^4 has only positive terms, so it has no real zero. Only the opening of
// the text and the closing parenthesis are checked, not how 1e160 is written.
TEST_F(FaktorformTest, EndsWhenTheSquareFreeGcdOverflows) {
  // The gcd of P and P' leaves the Double range; P has no real zero, so the text is P's own.
  PolynomT p;
  Setze(p, {3, 0, 1e160, 0, 1e160});
  const std::string text = p.Faktorform();
  EXPECT_EQ(text.substr(0, 6), "(3  + ");
  EXPECT_EQ(text.back(), ')');
}

// The factor form on the exact square-free decomposition, as the evaluation run writes it for terms
// it read exactly.
TEST_F(FaktorformTest, ExactFactorForms) {
  // term is parsed as text; stellenzahl is the decimal count for that case; form is the expected
  // text.
  struct Case {
    const char* why;
    const char* term;
    std::int32_t stellenzahl;
    std::string form;
  };
  // Worked example: x^2-6.25 has zeros ±2.5, which become ±3 at 0 decimals. (x-2.5)(x-2.500001)
  // gives two factors that are written alike at one decimal and told apart at six.
  const Case cases[] = {
      {"a content and a double zero", "3x^3-9x^2+12", 1, " ( x + 1) * ( x-2)^2 * 3"},
      {"zeros 1e-6 apart are two factors, written alike at one decimal", "(x-2.5)(x-2.500001)", 1,
       " ( x-2.5) * ( x-2.5)"},
      {"and told apart at six", "(x-2.5)(x-2.500001)", 6, " ( x-2.5) * ( x-2.500001)"},
      {"a rest of degree 42 without real zeros", "x^42+1", 1, "(1  + x^42  )"},
      {"a rest beside a multiple zero", "(x-2)^3(x^2+1)", 1, "(1  + x^2  ) * ( x-2)^3"},
      {"a negative rest", "-2x+2", 1, "2 (- 1  ) * ( x-1)"},
      {"zeros on the halves rounded away from zero", "x^2-6.25", 0, " ( x + 3) * ( x-3)"},
      {"a zero on a boundary of two decimals", "(x-2.895)(x-5.485)", 2, " ( x-2.9) * ( x-5.49)"},
      {"no snapping to a whole number", "x-1.00004", 6, " ( x-1.00004)"},
      {"an exact rest beside a rational zero", "(x-2.5)(x^2-0.9x+1.25)", 1,
       "(1.3  - 0.9x  + x^2  ) * ( x-2.5)"},
      {"an exact rest beside irrational zeros", "(x^2-2)(x^2-0.9x+1.45)", 1,
       "(1.5  - 0.9x  + x^2  ) * ( x + 1.4) * ( x-1.4)"},
      {"a negative tie in the rest", "(x-1)(x^2-0.05x+1)", 1, "(1  - 0.1x  + x^2  ) * ( x-1)"},
      {"exact rests of several levels", "(x-1.5)^2(x^2+0.45)^2(x^2+0.25)", 1,
       "(0.1  + 0.7x^2  + x^4  )(0.5  + x^2  ) * ( x-1.5)^2"},
      {"zeros 1e-13 apart, one on a whole number, are two factors", "x^2+0.0000000000001x", 7,
       " x * x"},
      {"a rest whose factor has irrational coefficients", "x^3-2", 1,
       "(1.6  + 1.3x  + x^2  ) * ( x-1.3)"},
      {"a zero 1e-17 above the zero -1/4, closer than the next Double",
       "(4x+1)(x+0.24999999999999999)", 1, " ( x + 0.3) * ( x + 0.2) * 4"},
      {"the same in two factors", "(4x+1)^2(x+0.24999999999999999)", 1,
       " ( x + 0.3)^2 * ( x + 0.2) * 16"},
      {"irrational zeros 2e-17 beside -1/4 and 1/4, with a rest",
       "(x+0.25)(x^2-0.06249999999999999)(x^2+1)", 1,
       "(1  + x^2  ) * ( x + 0.3) * ( x + 0.2) * ( x-0.2)"},
  };
  for (const auto& c : cases) {
    // Set on every case, because kontext outlives the loop.
    kontext.Stellenzahl = c.stellenzahl;
    kontext.messages.clear();
    // An empty optional means the term did not parse; ASSERT then ends the test.
    const std::optional<exact::Polynomial> e = Parser::ExactTerm(c.term);
    ASSERT_TRUE(e) << c.why;
    EXPECT_EQ(Analyse::Faktorform(*e, exact::SquareFree(*e)), c.form) << c.why;
    EXPECT_TRUE(kontext.messages.empty()) << c.why;
  }
}

}  // namespace
