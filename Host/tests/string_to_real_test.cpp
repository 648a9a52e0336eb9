/*
 * Tests String::ToReal against the C library's strtof. The forms RealToString writes, with sign,
 * leading zeros, exponent and surrounding spaces, must read as strtof reads them, with the error
 * flag FALSE. Anything else gives 0 and TRUE, including out-of-range exponents, inf, nan, hex,
 * commas and non-ASCII digits. It also checks that only base 10 is accepted, and that values
 * printed with seven decimals read back as strtof reads printf's own seven-decimal text.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "c4d.h"

namespace {

// The value of the text as the C library reads it, for comparison.
Real LibraryValue(const char* text) { return std::strtof(text, nullptr); }

TEST(StringToRealTest, ReadsTheFormsThatRealToStringWrites) {
  for (const char* text : {"1.5", "-2.2500000", "005.5", "-005.5", "90", "0.3333333", "0.6666667", "1.5e+03",
                           "-2.5e-04", "+7.25", "  12.5 ", "0.0000000", "-0"}) {
    // The flag starts at -1 so the check shows ToReal really wrote FALSE.
    LONG error = -1;
    EXPECT_EQ(String(text).ToReal(&error), LibraryValue(text)) << text;
    EXPECT_EQ(error, FALSE) << text;
  }
}

TEST(StringToRealTest, AnythingElseGivesZeroAndAnError) {
  for (const char* text :
       {"", "   ", "abc", "1.5x", "1,5", "--1", "+-1", "+", "1 5", "1e39", "-1e39", "inf", "nan", "0x10", "*1.5*"}) {
    LONG error = -1;
    EXPECT_EQ(String(text).ToReal(&error), 0.0f) << text;
    EXPECT_EQ(error, TRUE) << text;
  }
  // A digit outside ASCII after '1' makes the whole text invalid; this call uses the overload
  // without an error pointer.
  UWORD wide[] = {'1', 0x0660};
  String arabicDigit;
  arabicDigit.SetUcBlock(wide, 2);
  EXPECT_EQ(arabicDigit.ToReal(), 0.0f);
}

TEST(StringToRealTest, OnlyBaseTenIsRead) {
  LONG error = -1;
  // The last argument is the base; 16 is refused with an error and only 10 reads the text.
  EXPECT_EQ(String("10").ToReal(&error, 0, 0, 16), 0.0f);
  EXPECT_EQ(error, TRUE);
  EXPECT_EQ(String("10").ToReal(&error, 0, 0, 10), 10.0f);
  EXPECT_EQ(error, FALSE);
}

TEST(StringToRealTest, SevenDecimalsReadBackAsThePrintedDecimalsDo) {
  for (Real value : {1.0f / 3.0f, -123.456789f, 0.00000004f, 1e-8f, 98765.4321f, -0.5f, 3.0e9f, 1.0f / 7.0f}) {
    char printed[128];
    // The reference text is printf's %.7f of the value widened to double.
    std::snprintf(printed, sizeof printed, "%.7f", static_cast<double>(value));
    LONG error = -1;
    // Whatever RealToString writes with 7 decimals must read back to the same float strtof gives
    // for printf's text.
    EXPECT_EQ(RealToString(value, -1, 7, FALSE, '0').ToReal(&error), LibraryValue(printed)) << printed;
    EXPECT_EQ(error, FALSE) << printed;
  }
}

}  // namespace
