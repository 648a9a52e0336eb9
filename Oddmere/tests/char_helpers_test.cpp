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

TEST(CharHelpersTest, ParityByTheLowestBit) {
  struct Case {
    LONG value;
    LONG even;
  };
  for (const Case& c : {Case{-4, 1}, Case{-3, 0}, Case{0, 1}, Case{7, 0}, Case{std::numeric_limits<LONG>::min(), 1},
                        Case{std::numeric_limits<LONG>::max(), 0}}) {
    EXPECT_EQ(IsEven(c.value), c.even) << c.value;
    EXPECT_EQ(IsOdd(c.value), 1 - c.even) << c.value;
  }
}

}  // namespace
