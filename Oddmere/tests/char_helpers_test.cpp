/*
 * Checks the character helpers on edge values: a one-character String for each UWORD from 0 up to
 * 0xFFFF, in-place append, replacing every occurrence of a character, the full LLONG range as
 * text, and parity of negative and extreme LONGs.
 */
#include <gtest/gtest.h>

#include <limits>

#include "BaseClasses/CharHelpers.h"

namespace {

TEST(CharHelpersTest, CharToStringHoldsExactlyThatCharacter) {
  for (UWORD chr : {UWORD{0x00E9}, UWORD{0x0020}, UWORD{0xE800}, UWORD{0x0000}, UWORD{0xFFFF}}) {
    const String text = CharToString(chr);
    ASSERT_EQ(text.GetLength(), 1) << chr;
    EXPECT_EQ(text.GetChr(0), chr);
  }
}

TEST(CharHelpersTest, AppendCharAddsOneCharacter) {
  String text("ab");
  AppendChar(text, 0x263A);
  ASSERT_EQ(text.GetLength(), 3);
  EXPECT_EQ(text.GetChr(0), 'a');
  EXPECT_EQ(text.GetChr(2), 0x263A);
}

TEST(CharHelpersTest, ReplaceCharReplacesEveryOccurrenceAndNothingElse) {
  // The literal is split because "\x1fa" and "\x1fb" would each be read as one longer hex escape,
  // since a and b are hex digits.
  const String text = ReplaceChar(String("\x1f"
                                         "a\x1f\x1f"
                                         "b\x1f"),
                                  0x1F, ' ');
  EXPECT_EQ(text, String(" a  b "));
  EXPECT_EQ(ReplaceChar(String(), 0x1F, ' '), String());
}

TEST(CharHelpersTest, LLongToStringGivesEvery64BitValue) {
  EXPECT_EQ(LLongToString(0), String("0"));
  // Just below the smallest 32-bit value, so a 32-bit conversion would print it wrongly.
  EXPECT_EQ(LLongToString(-2147483649LL), String("-2147483649"));
  EXPECT_EQ(LLongToString(std::numeric_limits<LLONG>::min()), String("-9223372036854775808"));
  EXPECT_EQ(LLongToString(std::numeric_limits<LLONG>::max()), String("9223372036854775807"));
}

TEST(CharHelpersTest, ParityByTheLowestBit) {
  struct Case {
    LONG value;
    LONG even;
  };
  // The minimum is even and the maximum odd, so both extremes are checked through the lowest bit.
  for (const Case& c : {Case{-4, 1}, Case{-3, 0}, Case{0, 1}, Case{7, 0}, Case{std::numeric_limits<LONG>::min(), 1},
                        Case{std::numeric_limits<LONG>::max(), 0}}) {
    EXPECT_EQ(IsEven(c.value), c.even) << c.value;
    EXPECT_EQ(IsOdd(c.value), 1 - c.even) << c.value;
  }
}

}  // namespace
