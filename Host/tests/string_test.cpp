/*
 * Tests the host String class. 8-bit text reads as Latin-1 code units, positions outside the text
 * are ignored by reads, writes and SubStr, strings concatenate and compare, and LongToString
 * prints the bottom of the LONG range. It also tests the UTF-8 codec, which converts to and from
 * UTF-16 units, including surrogate pairs, and flags malformed input.
 */
#include <gtest/gtest.h>

#include <climits>

#include "c4d.h"
#include "host/string_codec.h"

namespace {

TEST(StringTest, EightBitTextIsLatin1) {
  // The bytes E9 and FF become units of the same value; they are not decoded as UTF-8.
  const String s("a\xE9\xFF");
  ASSERT_EQ(s.GetLength(), 3);
  EXPECT_EQ(s.GetChr(0), 'a');
  EXPECT_EQ(s.GetChr(1), 0xE9);
  EXPECT_EQ(s.GetChr(2), 0xFF);
  // A null pointer gives an empty string rather than failing.
  EXPECT_EQ(String(nullptr).GetLength(), 0);
}

TEST(StringTest, PositionsOutsideTheTextAreHarmless) {
  String s("abc");
  EXPECT_EQ(s.GetChr(-1), 0);
  EXPECT_EQ(s.GetChr(3), 0);
  // Writes at -1 or at the length are ignored and leave the text as it was.
  s.SetChr(3, 'x');
  s.SetChr(-1, 'x');
  EXPECT_TRUE(s == String("abc"));
  // A length that runs past the end is cut at the end, but a start outside the text gives an empty
  // string.
  EXPECT_TRUE(s.SubStr(1, 100) == String("bc"));
  EXPECT_TRUE(s.SubStr(3, 1) == String());
  EXPECT_TRUE(s.SubStr(-1, 2) == String());
}

TEST(StringTest, ConcatenatesAndCompares) {
  String s("ab");
  s += String("c");
  EXPECT_TRUE(s + "d" == String("abcd"));
  EXPECT_TRUE(String("x") != String("y"));
}

TEST(StringTest, LongToStringCoversTheRange) {
  EXPECT_TRUE(LongToString(0) == String("0"));
  EXPECT_TRUE(LongToString(-42) == String("-42"));
  // The most negative LONG has no positive counterpart within LONG, so printing it is checked
  // separately from -42.
  EXPECT_TRUE(LongToString(INT32_MIN) == String("-2147483648"));
}

TEST(StringCodecTest, Utf8RoundTripIncludingSurrogatePairs) {
  const std::string text = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // A é € 😀
  bool valid = false;
  const String s = host::FromUtf8(text, &valid);
  EXPECT_TRUE(valid);
  ASSERT_EQ(s.GetLength(), 5);
  // The emoji above U+FFFF becomes a high and a low surrogate unit, so 4 characters give length 5.
  EXPECT_EQ(s.GetChr(3), 0xD83D);
  EXPECT_EQ(s.GetChr(4), 0xDE00);
  EXPECT_EQ(host::ToUtf8(s), text);
}

TEST(StringCodecTest, MalformedUtf8IsFlagged) {
  // The cases are a cut two-byte sequence, a cut three-byte sequence, a byte that never appears in
  // UTF-8, an overlong two-byte form and a three-byte encoded surrogate.
  for (const std::string bad : {"\xC3", "\xE2\x82", "\xFF", "\xC0\xAF", "\xED\xA0\x80"}) {
    bool valid = true;
    host::FromUtf8(bad, &valid);
    // The size is printed instead of the text, because the text is not valid to print.
    EXPECT_FALSE(valid) << bad.size();
  }
}

}  // namespace
