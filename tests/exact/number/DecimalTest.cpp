/*
 * Checks exact::Rounded in two forms. From an exact rational it yields a Decimal rounded once,
 * with halves going away from zero. From an arb ball it yields one only where every point of the
 * ball rounds to the same text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ExactTestSupport.h"
#include "exact/function/Operations.h"
#include "exact/number/Ball.h"
#include "exact/number/Decimal.h"

namespace {

TEST(DecimalTest, AnExactValueIsRoundedOnceHalvesAwayFromZero) {
  struct Case {
    const char* why;
    const char* value;
    int decimals;
    const char* text;
  };
  // Values come through ValueOf as exact decimals, so 2.895 is a true tie and rounds up to 2.90,
  // written 2.9, even though its nearest Double lies below the half.
  const Case cases[] = {
      {"a half up", "2.5", 0, "3"},
      {"a negative half away from zero", "-2.5", 0, "-3"},
      {"a quarter at one decimal", "0.25", 1, "0.3"},
      {"a negative quarter", "-0.25", 1, "-0.3"},
      {"2.895, whose Double lies below the half", "2.895", 2, "2.9"},
      {"5.485, whose Double lies below the half", "5.485", 2, "5.49"},
      {"0.1225, whose Double lies below the half", "0.1225", 3, "0.123"},
      {"a negative half of the last decimal", "-0.005", 2, "-0.01"},
      {"below the half rounds to 0", "0.004", 2, "0"},
      {"a negative value that rounds to 0 has no sign", "-0.004", 2, "0"},
      {"no trailing zeros", "1.5", 7, "1.5"},
      {"no point without decimals", "2.0000001", 6, "2"},
      {"every digit of a number beyond 16 of them", "574599708483.867262312155", 6,
       "574599708483.867262"},
      {"a whole number beyond the Doubles", "123456789012345678901.5", 0, "123456789012345678902"},
      {"0", "0", 3, "0"},
  };
  for (const Case& c : cases) {
    const exact::Decimal d = exact::Rounded(exact::ValueOf(c.value), c.decimals);
    EXPECT_EQ(d.Text(), c.text) << c.why;
    // The expected sign is read off the text: -1 for a leading minus, 0 for exactly "0", and 1
    // otherwise. So -0.004 rounded to 0 must carry sign 0.
    EXPECT_EQ(d.sign, c.text[0] == '-' ? -1 : std::string(c.text) == "0" ? 0 : 1) << c.why;
  }
  exact::Rational third;
  fmpq_set_si(third.get(), -2, 3);
  EXPECT_EQ(exact::Rounded(third, 0).Text(), "-1");
  EXPECT_EQ(exact::Rounded(third, 6).Text(), "-0.666667");
}

TEST(DecimalTest, ABallIsRoundedOnlyWhereAllItsPointsRoundAlike) {
  struct Case {
    const char* why;
    const char* mid;
    const char* radius;
    int decimals;
    const char* shown;  // nullptr: undecided
  };
  const Case cases[] = {
      {"inside one step", "0.333", "0.0001", 2, "0.33"},
      {"a point on a tie rounds away from zero", "0.125", "0", 2, "0.13"},
      {"a negative point on a tie", "-0.125", "0", 2, "-0.13"},
      {"holding a tie", "0.125", "0.000001", 2, nullptr},
      {"holding 0 within half a step", "0", "0.004", 2, "0"},
      {"reaching the tie below 0", "-0.004", "0.001", 2, nullptr},
      {"ending just below a tie", "2.4", "0.0999", 0, "2"},
  };
  for (const auto& c : cases) {
    exact::Ball b;
    exact::Ball r;
    // arb_set_str reads each decimal at 256 bits, and arb_add_error widens the ball by the radius.
    // Worked: 2.4 ± 0.0999 spans 2.3001 to 2.4999, all rounding to 2, while -0.004 ± 0.001 reaches
    // the tie at -0.005 and stays undecided.
    arb_set_str(b.get(), c.mid, 256);
    arb_set_str(r.get(), c.radius, 256);
    arb_add_error(b.get(), r.get());
    const std::optional<exact::Decimal> d = exact::Rounded(b.get(), c.decimals);
    if (c.shown == nullptr) {
      EXPECT_FALSE(d.has_value()) << c.why;
    } else {
      ASSERT_TRUE(d.has_value()) << c.why;
      EXPECT_EQ(d->Text(), c.shown) << c.why;
    }
  }
  exact::Ball unendlich;
  arb_pos_inf(unendlich.get());
  EXPECT_FALSE(exact::Rounded(unendlich.get(), 0).has_value()) << "no finite ball";
}

}  // namespace
