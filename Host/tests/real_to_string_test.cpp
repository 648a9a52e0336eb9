/*
 * Tests RealToString(value, digits before the point, decimals, exponent form, fill character)
 * through Text, which returns UTF-8. With -1 for both counts it prints the fewest decimals that
 * parse back to the same float. A given decimal count rounds, and exact ties go to even: 2.5 with
 * 0 gives "2", 1.25 with 1 gives "1.2". The digits before the point are filled with xchar after
 * the sign and never cut, and both counts are capped at 100.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "headless/test_facade.h"

namespace {

std::string Text(Real value, LONG vvor = -1, LONG nach = -1, Bool e = FALSE, UWORD xchar = '0') {
  return headless::Utf8(RealToString(value, vvor, nach, e, xchar));
}

TEST(RealToStringTest, DefaultDigitsAreTheFewestThatReadBack) {
  struct Case {
    Real value;
    const char* text;
  };
  const Case cases[] = {
      {0.5f, "0.5"},   {1.0f, "1"},        {0.1f, "0.1"}, {-2.25f, "-2.25"}, {1.0f / 3.0f, "0.33333334"},
      {100.0f, "100"}, {1e-5f, "0.00001"}, {0.0f, "0"},   {90.0f, "90"},     {-0.75f, "-0.75"},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(c.value), c.text) << c.value;
}

TEST(RealToStringTest, DefaultDigitsReadBackAndOneFewerDoesNot) {
  // The default text must read back to the exact float, and printing one decimal fewer with printf
  // must not, which shows that no shorter text would do.
  for (Real value : {2.0f / 3.0f, 123.456f, -9876.54321f, 0.007f, 3.14159265f, 1e-7f}) {
    const std::string text = Text(value);
    EXPECT_EQ(std::strtof(text.c_str(), nullptr), value) << text;
    // Every value here has a fraction, so its text must contain a point.
    const size_t point = text.find('.');
    ASSERT_NE(point, std::string::npos) << text;
    const int decimals = static_cast<int>(text.size() - point - 1);
    char shorter[64];
    std::snprintf(shorter, sizeof shorter, "%.*f", decimals - 1, static_cast<double>(value));
    EXPECT_NE(std::strtof(shorter, nullptr), value) << text << " could be " << shorter;
  }
}

TEST(RealToStringTest, AGivenNumberOfDecimals) {
  struct Case {
    Real value;
    LONG nach;
    const char* text;
  };
  const Case cases[] = {
      {0.5f, 7, "0.5000000"},    {1.0f / 3.0f, 7, "0.3333333"}, {2.0f / 3.0f, 7, "0.6666667"},
      {-2.25f, 7, "-2.2500000"}, {90.0f, 7, "90.0000000"},      {2.5f, 0, "2"},
      {1.25f, 1, "1.2"},         {-0.0625f, 3, "-0.062"},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(c.value, -1, c.nach), c.text) << c.value << " " << c.nach;
}

TEST(RealToStringTest, DigitsBeforeThePointAreFilled) {
  EXPECT_EQ(Text(5.5f, 3), "005.5");
  EXPECT_EQ(Text(-5.5f, 3), "-005.5");
  EXPECT_EQ(Text(5.5f, 3, -1, FALSE, ' '), "  5.5");
  // 1234 already has more than 2 digits, so nothing is filled or cut.
  EXPECT_EQ(Text(1234.5f, 2), "1234.5");
  EXPECT_EQ(Text(7.0f, 2, 2), "07.00");
}

TEST(RealToStringTest, ExponentForm) {
  EXPECT_EQ(Text(1500.0f, -1, -1, TRUE), "1.5e+03");
  EXPECT_EQ(Text(1500.0f, -1, 2, TRUE), "1.50e+03");
  EXPECT_EQ(Text(-0.00025f, -1, -1, TRUE), "-2.5e-04");
}

TEST(RealToStringTest, HugeDigitCountsAreCapped) {
  const std::string text = Text(0.5f, 100000, 100000);
  // 100 filled digits, the point and 100 decimals: a count of 100000 is capped at 100 on both
  // sides.
  EXPECT_EQ(text.size(), 100u + 1u + 100u);
  // Offset 98 straddles the point: the last two fill zeros, the point, the 5 and the first
  // trailing zero.
  EXPECT_EQ(text.substr(98, 5), "00.50");
}

}  // namespace
