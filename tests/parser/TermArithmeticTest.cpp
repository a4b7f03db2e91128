/*
 * Tests Potenzieren and Produkt, which take term texts and return their power or product as a term
 * text, clearing a flag on refusal. Each row holds the call as a closure, the expected text and
 * flag, and how many degree messages the per-test context must record. Further tests show the flag
 * is only ever cleared and that constant powers stay exact. Two seeded runs tie the arithmetic to
 * other code. The bracket chain's reading of "(f1)...(fn)" must match the text of repeated Produkt
 * calls, and a kept Arithmetic object must write what separate free calls write.
 */
#include "parser/TermArithmetic.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "ParserTestSupport.h"
#include "algebra/TextSemantics.h"
#include "parser/KlammernFinden.h"
#include "parser/ParseChain.h"
#include "parser/String2Poly.h"

namespace {

using parser_test::Bits;

// The degree message recorded when a partial result is replaced by the zero polynomial; rows count
// its copies.
const std::string kDegreeMessage =
    "Wegen Gradüberschreitung wird als Teilergebnis das Nullpolynom eingesetzt";

// call runs one arithmetic call with the flag passed in. degreeMessages is how many copies of
// kDegreeMessage the context must hold afterwards.
struct ArithmeticRow {
  const char* name;
  std::function<std::string(bool&)> call;
  std::string text;
  bool ok;
  int degreeMessages;
  friend void PrintTo(const ArithmeticRow& r, std::ostream* os) { *os << r.name; }
};

class TermArithmetic : public parser_test::ParserTest,
                       public ::testing::WithParamInterface<ArithmeticRow> {};

// ok starts true, so a false result shows the call cleared it. The message list must equal exactly
// that many copies, so any other message fails the row.
TEST_P(TermArithmetic, WritesTheResultAsTermText) {
  const ArithmeticRow& r = GetParam();
  bool ok = true;
  EXPECT_EQ(r.call(ok), r.text);
  EXPECT_EQ(ok, r.ok);
  EXPECT_EQ(context.messages, std::vector<std::string>(r.degreeMessages, kDegreeMessage));
}

// The texts are captured by value, so each row's closure owns its inputs after the helper returns.
auto Power(std::string t, std::int32_t n) {
  return [t, n](bool& ok) { return Parser::Potenzieren(t, n, ok); };
}

auto Product(std::string a, std::string b) {
  return [a, b](bool& ok) { return Parser::Produkt(a, b, ok); };
}

// 10^300; the product of two is 10^600, beyond the double range.
const std::string k300Digits = "1" + std::string(300, '0');

// Degree 42 already counts as beyond the product limit: x^21 squared and x^7 to the sixth both
// give "0" with one message. The message appears once, not once per step. A refused base to the
// power 0 still yields "1", with ok false. Constants go up to the 1000th power, and the 1001st is
// refused. In the rounded row, 0.1·0.2 and 0.1+0.2 are written as 0.02 and 0.3. A zero factor with
// x^42 gives no message.
INSTANTIATE_TEST_SUITE_P(
    PowersAndProducts, TermArithmetic,
    ::testing::Values(
        ArithmeticRow{"power_zero_is_one", Power("x+1", 0), "1", true, 0},
        ArithmeticRow{"power_one_keeps_the_text_in_brackets", Power("x+1", 1), "(x+1)", true, 0},
        ArithmeticRow{"square", Power("x+1", 2), "1  + 2x  + x^2  ", true, 0},
        ArithmeticRow{"square_up_to_degree_40", Power("x^20", 2), "x^40  ", true, 0},
        ArithmeticRow{"square_reaching_42", Power("x^21", 2), "0", true, 1},
        ArithmeticRow{"overflow_at_the_sixth_power_shows_once", Power("x^7", 6), "0", true, 1},
        ArithmeticRow{"huge_exponent_stops_at_zero", Power("x+1", 2147483647), "0", true, 1},
        ArithmeticRow{"refused_base", Power("2x3", 2), "0", false, 0},
        ArithmeticRow{"refused_base_to_the_power_zero", Power("2x3", 0), "1", false, 0},
        ArithmeticRow{"zero_base", Power("0", 5000), "0", true, 0},
        ArithmeticRow{"constant_to_the_1000th", Power("1", 1000), "1  ", true, 0},
        ArithmeticRow{"constant_beyond_1000", Power("1", 1001), "0", false, 0},
        ArithmeticRow{"constant_power_beyond_double_range", Power("10", 400), "0", false, 0},
        ArithmeticRow{"product", Product("x+1", "x-1"), "- 1  + x^2  ", true, 0},
        ArithmeticRow{"product_rounded_to_14_decimals", Product("x+0.1", "x+0.2"),
                      "0.02  + 0.3x  + x^2  ", true, 0},
        ArithmeticRow{"refused_factor_gives_zero_silently", Product("2x3", "x"), "0", false, 0},
        ArithmeticRow{"refused_right_factor", Product("x", "x0"), "0", false, 0},
        ArithmeticRow{"product_reaching_42", Product("x^21", "x^21"), "0", true, 1},
        ArithmeticRow{"zero_factor_without_message", Product("0", "x^42"), "0", true, 0},
        ArithmeticRow{"product_beyond_double_range", Product(k300Digits, k300Digits), "0", false,
                      0}),
    parser_test::RowName<ArithmeticRow>);

using TermArithmeticFlag = parser_test::ParserTest;

// ok starts false and stays false after two accepted calls, so these calls never set it to true.
TEST_F(TermArithmeticFlag, IsNeverSet) {
  bool ok = false;
  EXPECT_EQ(Parser::Produkt("x", "x", ok), "x^2  ");
  EXPECT_EQ(Parser::Potenzieren("x", 3, ok), "x^3  ");
  EXPECT_FALSE(ok);
}

// 2^1000 is exactly a double; reading the text back must give that value exactly, with ok
// untouched.
TEST_F(TermArithmeticFlag, ConstantPowersStayExact) {
  bool ok = true;
  EXPECT_EQ(text::Val(Parser::Potenzieren("2", 1000, ok)), std::ldexp(1.0, 1000));
  EXPECT_TRUE(ok);
}

// Factors whose products' term texts read back as themselves (whole numbers, binary fractions,
// numbers beyond 2^53) and factors whose products' texts are rounded (decimals, tiny numbers).
std::string Factor(std::mt19937& random) {
  // Factor degrees run from 1 to 3, so a chain of up to 16 factors can reach degree 48, past 42,
  // and the degree message is also exercised.
  static const std::vector<double> kNumbers{1,    2,    3,     7,      0.5,   0.25,  1.75,
                                            1e20, 1e-6, 0.1,   0.3,    1e-15, 1000,  0.001,
                                            1e7,  2.5,  0.125, 123.45, 1e-9,  1e300, 0.0625};
  std::uniform_int_distribution<std::size_t> number(0, kNumbers.size() - 1);
  std::uniform_int_distribution<int> degree(1, 3);
  std::uniform_int_distribution<int> sign(0, 1);
  PolynomT P;
  const int d = degree(random);
  for (int i = 0; i <= d; ++i) P.Koeff[i] = (sign(random) ? -1 : 1) * kNumbers[number(random)];
  return P.Term2String();
}

// The bracket rewriting of "(f1)(f2)...(fn)" multiplies each partial product by the next factor,
// the partial product as the rewriting holds it, without blanks; each product is read here from
// its text, as a fresh reading takes it.
TEST_F(TermArithmeticFlag, KeptPartialProductsGiveTheProductsOfTheirTexts) {
  // The fixed seed repeats the 400 chains. okRead stays false once any product in the chain clears
  // it.
  std::mt19937 random(20261212);
  std::uniform_int_distribution<int> count(2, 16);
  for (int n = 0; n < 400; ++n) {
    std::string typed;
    std::string partial;
    bool okRead = true;
    for (int k = count(random); k > 0; --k) {
      const std::string f = Parser::LeerzeichenKillen(Factor(random));
      typed += "(" + f + ")";
      partial =
          partial.empty() ? f : Parser::LeerzeichenKillen(Parser::Produkt(partial, f, okRead));
    }
    // The messages recorded while building the partial products are saved and cleared, so the
    // chain's own messages can be compared with them afterwards.
    SCOPED_TRACE(typed);
    const std::vector<std::string> messages = context.messages;
    context.messages.clear();

    PolynomT chained;
    bool okChained = false;
    Parser::ParseChain(typed, chained, okChained);
    PolynomT read;
    bool okText = false;
    Parser::String2Poly(read, partial, okText);
    // The chain accepts only if every product kept the flag and the final text reads. Coefficients
    // are compared only when it accepts.
    ASSERT_EQ(okChained, okRead && okText);
    if (okChained) {
      EXPECT_EQ(Bits(chained), Bits(read));
    }
    EXPECT_EQ(context.messages, messages);
    context.messages.clear();
  }
}

// The same for one arithmetic: every product of a kept result with the next factor is the
// product of the text.
TEST_F(TermArithmeticFlag, OneArithmeticWritesWhatSeparateProductsWrite) {
  // One Arithmetic object lives across a whole chain. Each product and each square of it must
  // equal a fresh free call on the same texts, so whatever the object keeps between calls cannot
  // change a result.
  std::mt19937 random(4711);
  std::uniform_int_distribution<int> count(2, 12);
  for (int n = 0; n < 400; ++n) {
    Parser::Arithmetic arithmetic;
    std::string kept = Parser::LeerzeichenKillen(Factor(random));
    for (int k = count(random); k > 0; --k) {
      const std::string f = Parser::LeerzeichenKillen(Factor(random));
      bool okKept = true;
      bool okFresh = true;
      const std::string product = arithmetic.Produkt(kept, f, okKept);
      ASSERT_EQ(product, Parser::Produkt(kept, f, okFresh)) << kept << " * " << f;
      ASSERT_EQ(okKept, okFresh);
      const std::string square =
          arithmetic.Potenzieren(Parser::LeerzeichenKillen(product), 2, okKept);
      ASSERT_EQ(square, Parser::Potenzieren(Parser::LeerzeichenKillen(product), 2, okFresh));
      kept = Parser::LeerzeichenKillen(product);
    }
  }
}

}  // namespace
