/*
 * Tests the term reader String2Poly and its two text steps. Table rows give a text and either the
 * coefficients it must yield or a refusal. Each target is prefilled with the untouched value, so a
 * refusal that writes anything is caught. State tests check that the reader resets the context's
 * wzaehler counter and sets the flag itself, and that Whilekontrolle counts its calls from that
 * reset. A seeded run of 20000 texts requires String2Poly to match StepwiseString2Poly bit for
 * bit. Further tables cover FehlzeichenKillen and ZeichenReduzieren on their own.
 */
#include "parser/String2Poly.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "ParserTestSupport.h"

namespace {

using parser_test::Bits;
using parser_test::Coefficients;
using parser_test::kRefused;
using parser_test::Power;
using parser_test::Reading;

// One table row. PrintTo makes gtest print only the name, so failure reports stay short even for
// the rows with hundreds of digits.
struct ReadRow {
  const char* name;
  std::string text;
  Reading expected;
  friend void PrintTo(const ReadRow& r, std::ostream* os) { *os << r.name; }
};

// ParserTest gives each row a fresh CoreContext; the parameter interface adds the row.
class String2PolyRead : public parser_test::ParserTest,
                        public ::testing::WithParamInterface<ReadRow> {};

// ok starts false, so a row expecting acceptance fails unless the reader sets it. ExpectReading
// then checks every coefficient up to kMaxGrad: those past the expected list must be 0, and after
// a refusal all must still hold kUntouched.
TEST_P(String2PolyRead, ReadsOrRefuses) {
  PolynomT P;
  parser_test::FillUntouched(P);
  bool ok = false;
  Parser::String2Poly(P, GetParam().text, ok);
  parser_test::ExpectReading(P, ok, GetParam().expected);
}

// These are 10^400, beyond the largest double (about 1.8e308), and 10^308, still inside; the rows
// below use them for the double-range edge.
const std::string k400Digits = "1" + std::string(400, '0');
const std::string k308Digits = "1" + std::string(308, '0');

// The worked cases follow from the rows. In "x^12x" the powers side by side add, 12 + 1 = 13, and
// "3x^2x" gives 3x^3. "2---3" reads as 2 - 3 = -1. The "sum_beyond_double_range" row adds 10^308 +
// 10^308, which leaves the double range, so it is refused, while 10^308 alone reads. The rows
// after the inline comment pin what the steps produce on texts outside the term language, as they
// stand.
INSTANTIATE_TEST_SUITE_P(
    BracketFreeTerms, String2PolyRead,
    ::testing::Values(
        ReadRow{"empty_text_is_zero", "", Coefficients{}}, ReadRow{"x", "x", Coefficients{0, 1}},
        ReadRow{"minus_x", "-x", Coefficients{0, -1}},
        ReadRow{"square_minus_one", "x^2-1", Coefficients{-1, 0, 1}},
        ReadRow{"decimal_coefficient", "1.5x", Coefficients{0, 1.5}},
        ReadRow{"worked_example_with_blanks", "2x^2 - x + 3", Coefficients{3, -1, 2}},
        ReadRow{"highest_power", "x^42", Power(42)},
        ReadRow{"one_digit_power_is_not_a_prefix", "x^4", Power(4)},
        ReadRow{"powers_side_by_side_add_up", "x^12x", Power(13)},
        ReadRow{"coefficient_before_powers", "3x^2x", Power(3, 3)},
        ReadRow{"power_produced_by_the_first_pass", "x^1^2", Power(2)},
        ReadRow{"explicit_product", "2*x", Coefficients{0, 2}},
        ReadRow{"plus_plus", "2++3", Coefficients{5}},
        ReadRow{"minus_minus", "2--3", Coefficients{5}},
        ReadRow{"plus_minus", "2+-3", Coefficients{-1}},
        ReadRow{"minus_plus", "2-+3", Coefficients{-1}},
        ReadRow{"three_minus", "2---3", Coefficients{-1}},
        ReadRow{"trailing_minus_reads_as_zero", "3-", Coefficients{3}},
        ReadRow{"plus_after_caret", "x^+2", Power(2)}, ReadRow{"caret_twice", "x^^2", Power(2)},
        ReadRow{"brackets_are_filtered_away", "(x+1)", Coefficients{1, 1}},
        ReadRow{"upper_case_x", "X^2+X", Coefficients{0, 1, 1}},
        ReadRow{"term_text_with_blanks", "- 1  + 2.5x  - x^3  ", Coefficients{-1, 2.5, 0, -1}},
        // Outside the term language the steps read what they read; the parse chain refuses these.
        ReadRow{"power_beyond_42_partly_rewritten", "x^43", Power(5)},
        ReadRow{"power_zero_left_as_it_is", "x^0", Power(3)},
        ReadRow{"caret_after_a_number_ignored", "2^3", Coefficients{2}},
        ReadRow{"x_before_digit", "2x3", kRefused}, ReadRow{"x_before_zero", "x0", kRefused},
        ReadRow{"upper_case_x_before_digit", "X2", kRefused},
        ReadRow{"digit_test_sees_the_text_before_blanks_drop", "x 2", Power(2)},
        ReadRow{"sixty_letters_x", "x^30x^30", kRefused},
        ReadRow{"forty_three_letters_x", "x^42x", kRefused},
        ReadRow{"literal_beyond_double_range", k400Digits + "x", kRefused},
        ReadRow{"sum_beyond_double_range", k308Digits + "+" + k308Digits, kRefused},
        ReadRow{"largest_literals_still_read", k308Digits, Coefficients{1e308}}),
    parser_test::RowName<ReadRow>);

using String2PolyState = parser_test::ParserTest;

// wzaehler is set to 17 beforehand, so reading 0 afterwards shows the reader resets it rather than
// leaving it alone.
TEST_F(String2PolyState, ResetsTheCounterAndSetsTheFlagItself) {
  context.wzaehler = 17;
  PolynomT P;
  bool ok = false;
  Parser::String2Poly(P, "x", ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(context.wzaehler, 0);
}

// The empty text is read only to reset the counter. 500 calls keep ok true and the 501st clears
// it, with the counter at 501, so each call adds exactly one.
TEST_F(String2PolyState, WhilekontrolleRefusesFromThe501stCall) {
  PolynomT P;
  bool ok = false;
  Parser::String2Poly(P, "", ok);
  for (int i = 0; i < 500; ++i) Parser::Whilekontrolle(ok);
  EXPECT_TRUE(ok);
  Parser::Whilekontrolle(ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(context.wzaehler, 501);
}

// Texts near the form of a term text, and past its edges: signs in runs, blanks inside numbers
// and powers, exponents with a leading 0 or beyond 42, "*", an upper-case X, a second point.
std::string Scrambled(std::mt19937& random) {
  // Pieces chosen to hit the edges: runs of signs, blanks, "43" and "04", "*", "X", ",", "e" and a
  // second point.
  static const std::array<const char*, 30> kPieces{
      "x",  "X", "x^", "^",  "2", "0",  "42", "43", "10", "04",  "1",  "7", "9",   ".",  "5.",
      ".5", "+", "-",  "--", " ", "  ", "*",  "3x", "x2", "1.5", "00", ",", "x^1", "^^", "e"};
  std::uniform_int_distribution<std::size_t> piece(0, kPieces.size() - 1);
  // Zero to twelve pieces, so the empty text is drawn as well.
  std::uniform_int_distribution<int> count(0, 12);
  std::string t;
  for (int n = count(random); n > 0; --n) t += kPieces[piece(random)];
  return t;
}

// Term texts as the algebra writes them, of coefficients whose texts differ in kind.
std::string TermText(std::mt19937& random) {
  // The highest index is drawn first; every lower coefficient is then filled, each by one of seven
  // kinds, with kinds 5 and 6 both landing in the default case.
  std::uniform_int_distribution<int> degree(0, PolynomT::kMaxGrad);
  std::uniform_int_distribution<int> kind(0, 6);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  // Exponents down to -320 give values in the subnormal range. Because unit stays below 1 in
  // magnitude, values stay below 10^308 at the top.
  std::uniform_int_distribution<int> exponent(-320, 308);
  PolynomT P;
  for (int i = degree(random); i >= 0; --i) {
    switch (kind(random)) {
      case 0:
        // Whole numbers up to ±1000.
        P.Koeff[i] = std::round(unit(random) * 1000);
        break;
      case 1:
        P.Koeff[i] = unit(random) < 0 ? -1.0 : 1.0;
        break;
      case 2:
        // Values of any magnitude within the chosen exponents.
        P.Koeff[i] = unit(random) * std::pow(10.0, exponent(random));
        break;
      case 3:
        // Values near 1e-15, which a text with a limited number of decimals may shorten or drop.
        P.Koeff[i] = unit(random) * 1e-15;
        break;
      case 4:
        P.Koeff[i] = 0.0;
        break;
      default:
        P.Koeff[i] = unit(random) * 100;
    }
  }
  // The text is written as the algebra writes term texts, blanks included.
  return P.Term2String();
}

// The fixed seed makes every run read the same 20000 texts. Odd rounds take scrambled texts and
// even rounds take term texts. Setting wzaehler to 5 before each read makes the reset check
// meaningful in every round. Both targets are prefilled, so a partial write by one reader and not
// the other shows up in Bits, which also tells 0 from -0.
TEST_F(String2PolyState, EveryTextIsReadAsItsStepsReadIt) {
  std::mt19937 random(20261212);
  for (int n = 0; n < 20000; ++n) {
    const std::string t = n % 2 ? Scrambled(random) : TermText(random);
    SCOPED_TRACE(t);
    PolynomT read;
    PolynomT stepwise;
    parser_test::FillUntouched(read);
    parser_test::FillUntouched(stepwise);
    bool readOk = false;
    bool stepwiseOk = false;
    context.wzaehler = 5;
    Parser::String2Poly(read, t, readOk);
    EXPECT_EQ(context.wzaehler, 0);
    Parser::StepwiseString2Poly(stepwise, t, stepwiseOk);
    ASSERT_EQ(readOk, stepwiseOk);
    ASSERT_EQ(Bits(read), Bits(stepwise));
  }
}

// A text and what FehlzeichenKillen must keep of it.
struct FilterRow {
  const char* name;
  std::string text;
  std::string kept;
  friend void PrintTo(const FilterRow& r, std::ostream* os) { *os << r.name; }
};

class FehlzeichenKillenRow : public ::testing::TestWithParam<FilterRow> {};

TEST_P(FehlzeichenKillenRow, KeepsTheTermCharacters) {
  EXPECT_EQ(Parser::FehlzeichenKillen(GetParam().text), GetParam().kept);
}

// In the first row, blanks, "y", the comma, the slash and the brackets are dropped, while digits,
// "+", "*", "^" and "x" stay, so "1,5" becomes "15". The control row shows tab, newline, DEL and
// non-ASCII bytes all dropped.
INSTANTIATE_TEST_SUITE_P(Filter, FehlzeichenKillenRow,
                         ::testing::Values(FilterRow{"blanks_letters_comma_slash_brackets",
                                                     "2 y + 1,5*x^2/(x)", "2+15*x^2x"},
                                           FilterRow{"upper_case_x_passes", "X^2", "X^2"},
                                           FilterRow{"control_and_unicode_bytes",
                                                     "x\t\xc2\xb2\n+\x7f"
                                                     "1",
                                                     "x+1"},
                                           FilterRow{"empty", "", ""}),
                         parser_test::RowName<FilterRow>);

// A text, the sought piece, its replacement, and the expected result of ZeichenReduzieren.
struct ReduceRow {
  const char* name;
  std::string text;
  std::string sought;
  std::string replacement;
  std::string result;
  friend void PrintTo(const ReduceRow& r, std::ostream* os) { *os << r.name; }
};

class ZeichenReduzierenRow : public ::testing::TestWithParam<ReduceRow> {};

// The call is made on the row's strings directly; the result is compared as a whole text.
TEST_P(ZeichenReduzierenRow, ReplacesUntilGone) {
  const ReduceRow& r = GetParam();
  EXPECT_EQ(Parser::ZeichenReduzieren(r.text, r.sought, r.replacement), r.result);
}

// Replacement repeats until the sought piece is gone, including occurrences it creates: "aaab"
// goes to "aab", then "ab", then "b". In "2---3" the first "--" becomes "+", giving "2+-3", where
// no "--" is left. In "1+x^2^2+x^2", turning the first "x^2" into "xx" leaves "xx^2", whose "x^2"
// becomes "xxx". Matching ignores case, and an empty sought piece changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Replacement, ZeichenReduzierenRow,
    ::testing::Values(ReduceRow{"run_collapses", "2+++3", "++", "+", "2+3"},
                      ReduceRow{"minus_pairs", "2---3", "--", "+", "2+-3"},
                      ReduceRow{"new_occurrence_left_of_the_last", "aaab", "ab", "b", "b"},
                      ReduceRow{"replacement_meets_the_next_sign", "x+-+-", "+-", "-", "x--"},
                      ReduceRow{"letter_case_ignored", "X^2+x^2", "x^2", "xx", "xx+xx"},
                      ReduceRow{"deletion", "2*x*3", "*", "", "2x3"},
                      ReduceRow{"absent", "x+1", "--", "+", "x+1"},
                      ReduceRow{"replacement_completes_the_next_power", "1+x^2^2+x^2", "x^2", "xx",
                                "1+xxx+xx"},
                      ReduceRow{"occurrences_far_apart", "x^3" + std::string(200, '1') + "X^3+x^3",
                                "x^3", "xxx", "xxx" + std::string(200, '1') + "xxx+xxx"},
                      ReduceRow{"empty_sought_changes_nothing", "x", "", "y", "x"}),
    parser_test::RowName<ReduceRow>);

}  // namespace
