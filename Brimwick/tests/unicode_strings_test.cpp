/*
 * Tests case mapping, number parsing, escape decoding and quoting of 16-bit strings. The case
 * functions go through CaseRangeTable, rows of first..last ranges with a type, ended by a
 * CASE_RANGE_END row. The first test checks the table's shape, and the next check characters and
 * whole strings against it. The escape tests cover ParseNumber, ReadEscapedChar and DecodeEscapes,
 * which report errors through an optional LONG*, and pattern characters that can turn into private
 * marks. Texts are built from u16string and read back as units, so marks and lone units compare
 * exactly.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>

#include "foundation/CaseRangeTable.h"
#include "foundation/CharacterClasses.h"
#include "foundation/UnicodeStrings.h"
#include "unicode_test_text.h"

namespace {

using unicode_test::Text;
using unicode_test::Units;

class UnicodeStringsTest : public ::testing::Test {
 protected:
  void SetUp() override { InitCharacterClasses(); }
  void TearDown() override { FreeCharacterClasses(); }
};

// expectedFirst is the unit after the previous row. A row that starts elsewhere must match the
// next listed gap: the gap {0x0557, 0x0560} means a row ended at 0x0556 and the next begins at
// 0x0561. Otherwise the table starts at 0 and ends at 0x10F6 after 181 rows.
TEST(CaseRangeTableTest, RowsAscendWithoutOverlapAndLeaveOnlyTheThreeGaps) {
  struct Gap {
    UWORD first;
    UWORD last;
  };
  const Gap expectedGaps[] = {{0x04CD, 0x04CD}, {0x0557, 0x0560}, {0x10C6, 0x10CF}};
  size_t gaps = 0;
  LONG rows = 0;
  LONG expectedFirst = 0;
  // The loop relies on the CASE_RANGE_END row to stop.
  for (const CaseRange* row = CaseRangeTable; row->type != CASE_RANGE_END; ++row, ++rows) {
    // Relies on the range types being numbered from CASE_RANGE_NONE up to CASE_RANGE_IPA.
    ASSERT_GE(row->type, CASE_RANGE_NONE);
    ASSERT_LE(row->type, CASE_RANGE_IPA);
    ASSERT_LE(row->first, row->last);
    if (row->first != expectedFirst) {
      ASSERT_LT(gaps, std::size(expectedGaps)) << "row " << rows;
      EXPECT_EQ(expectedFirst, expectedGaps[gaps].first);
      EXPECT_EQ(row->first, expectedGaps[gaps].last + 1);
      ++gaps;
    }
    expectedFirst = row->last + 1;
  }
  EXPECT_EQ(rows, 181);
  EXPECT_EQ(gaps, std::size(expectedGaps));
  EXPECT_EQ(expectedFirst, 0x10F7);
}

// One unit with what ToUpperChar, ToLowerChar and GetCharCase must return for it.
struct CharCase {
  UWORD c;
  UWORD upper;
  UWORD lower;
  LONG charCase;
};

TEST(UnicodeCharTest, MapsThroughTheRangeTable) {
  // A character with no counterpart maps to itself in both directions. The digraphs 0x01C5 and
  // 0x01CB map both ways yet report no case.
  const CharCase cases[] = {
      {'a', 'A', 'a', CHAR_CASE_LOWER},
      {'Z', 'Z', 'z', CHAR_CASE_UPPER},
      {'5', '5', '5', CHAR_CASE_NONE},
      {0x00D7, 0x00D7, 0x00D7, CHAR_CASE_NONE},   // multiplication sign between the letters
      {0x00DF, 0x00DF, 0x00DF, CHAR_CASE_LOWER},  // sharp s has no single upper character
      {0x00FF, 0x0178, 0x00FF, CHAR_CASE_LOWER},
      {0x0178, 0x0178, 0x00FF, CHAR_CASE_UPPER},
      {0x0100, 0x0100, 0x0101, CHAR_CASE_UPPER},  // pairs, upper on even
      {0x0101, 0x0100, 0x0101, CHAR_CASE_LOWER},
      {0x0139, 0x0139, 0x013A, CHAR_CASE_UPPER},  // pairs, upper on odd
      {0x013A, 0x0139, 0x013A, CHAR_CASE_LOWER},
      {0x0130, 0x0130, 'i', CHAR_CASE_UPPER},
      {0x0131, 'I', 0x0131, CHAR_CASE_LOWER},
      {0x01C4, 0x01C4, 0x01C6, CHAR_CASE_UPPER},
      {0x01C5, 0x01C4, 0x01C6, CHAR_CASE_NONE},  // title-case digraph
      {0x01CB, 0x01CA, 0x01CC, CHAR_CASE_NONE},
      {0x0197, 0x0197, 0x026A, CHAR_CASE_UPPER},
      {0x0268, 0x0197, 0x0268, CHAR_CASE_LOWER},
      {0x026A, 0x0197, 0x026A, CHAR_CASE_LOWER},
      {0x0250, 0x0250, 0x0250, CHAR_CASE_LOWER},  // IPA without an upper counterpart
      {0x0274, 0x0274, 0x0274, CHAR_CASE_NONE},
      {0x0386, 0x0386, 0x03AC, CHAR_CASE_UPPER},
      {0x0388, 0x0388, 0x03AD, CHAR_CASE_UPPER},
      {0x038E, 0x038E, 0x03CD, CHAR_CASE_UPPER},
      {0x03C2, 0x03A3, 0x03C2, CHAR_CASE_LOWER},
      {0x0401, 0x0401, 0x0451, CHAR_CASE_UPPER},
      {0x044F, 0x042F, 0x044F, CHAR_CASE_LOWER},
      {0x0531, 0x0531, 0x0561, CHAR_CASE_UPPER},
      {0x10A0, 0x10A0, 0x10D0, CHAR_CASE_UPPER},
      {0x10F5, 0x10C5, 0x10F5, CHAR_CASE_LOWER},
      {0x10F6, 0x10F6, 0x10F6, CHAR_CASE_LOWER},
      // Left without case by the table, in a gap, or beyond its end.
      {0x01F4, 0x01F4, 0x01F4, CHAR_CASE_NONE},
      {0x04D0, 0x04D0, 0x04D0, CHAR_CASE_NONE},
      {0x04CD, 0x04CD, 0x04CD, CHAR_CASE_NONE},
      {0x0558, 0x0558, 0x0558, CHAR_CASE_NONE},
      {0x10F7, 0x10F7, 0x10F7, CHAR_CASE_NONE},
      {0xFF21, 0xFF21, 0xFF21, CHAR_CASE_NONE},
      {0xFFFF, 0xFFFF, 0xFFFF, CHAR_CASE_NONE},
  };
  for (const CharCase& c : cases) {
    // std::hex prints the unit in hex on failure so it matches the table's notation.
    EXPECT_EQ(ToUpperChar(c.c), c.upper) << std::hex << c.c;
    EXPECT_EQ(ToLowerChar(c.c), c.lower) << std::hex << c.c;
    EXPECT_EQ(GetCharCase(c.c), c.charCase) << std::hex << c.c;
  }
}

// Only 0-9, A-F and a-f have values; any other unit, including one past ASCII, gives -1.
TEST(UnicodeCharTest, HexDigitValues) {
  const std::pair<UWORD, LONG> cases[] = {{'0', 0},  {'9', 9},  {'A', 10}, {'F', 15}, {'a', 10},
                                          {'f', 15}, {'G', -1}, {'g', -1}, {' ', -1}, {0xFF10, -1}};
  for (const auto& c : cases) EXPECT_EQ(HexDigitValue(c.first), c.second) << c.first;
}

struct StringCase {
  std::u16string text;
  std::u16string expected;
};

// Upper case can lengthen a text: sharp s becomes "SS", so six units give seven. Lower case leaves
// sharp s alone, and the digraph 0x01C5 goes up to 0x01C4 and down to 0x01C6.
TEST_F(UnicodeStringsTest, UpperAndLowerCase) {
  const StringCase upper[] = {
      {u"", u""},
      {u"stra\u00DFe", u"STRASSE"},
      {u"\u00FF\u0131", u"\u0178I"},
      {u"\u01C5\u0268x1", u"\u01C4\u0197X1"},
  };
  for (const StringCase& c : upper) EXPECT_EQ(Units(ToUpperCase(Text(c.text))), c.expected);
  const StringCase lower[] = {
      {u"", u""},
      {u"STRA\u00DFE", u"stra\u00DFe"},
      {u"\u0130\u0197\u01C5\u10A0", u"i\u026A\u01C6\u10D0"},
  };
  for (const StringCase& c : lower) EXPECT_EQ(Units(ToLowerCase(Text(c.text))), c.expected);
}

// Uncased units before the first cased one, the digraph included, stay as they are. Everything
// after it is lowered, so "  hello WORLD" becomes "  Hello world". A leading sharp s counts as
// cased and is raised to two letters.
TEST_F(UnicodeStringsTest, TitleCaseRaisesOnlyTheFirstCasedCharacterOfTheText) {
  const StringCase cases[] = {
      {u"", u""},
      {u"  hello WORLD", u"  Hello world"},
      {u"12ab", u"12Ab"},
      {u"\u00DFx", u"SSx"},
      {u"\u01C5a", u"\u01C5A"},  // the digraph counts as uncased
      {u"-- \u0101\u0100", u"-- \u0100\u0101"},
      {u"123", u"123"},
  };
  for (const StringCase& c : cases) EXPECT_EQ(Units(ToTitleCase(Text(c.text))), c.expected);
}

struct NumberCase {
  const char* digits;
  Bool hex;
  UWORD value;
  LONG error;
};

// Leading zeros are fine (00066 gives 66) and the value must fit 16 bits: 65535 passes, 65536 is
// too large. A sign is a bad digit, hex takes either letter case, and every failure returns 0.
TEST_F(UnicodeStringsTest, ParseNumber) {
  const NumberCase cases[] = {
      {"", FALSE, 0, ESCAPE_NO_DIGITS},
      {"", TRUE, 0, ESCAPE_NO_DIGITS},
      {"00066", FALSE, 66, ESCAPE_OK},
      {"65535", FALSE, 65535, ESCAPE_OK},
      {"65536", FALSE, 0, ESCAPE_NUMBER_TOO_LARGE},
      {"99999999999999999999", FALSE, 0, ESCAPE_NUMBER_TOO_LARGE},
      {"12a45", FALSE, 0, ESCAPE_BAD_DECIMAL_DIGIT},
      {"-1", FALSE, 0, ESCAPE_BAD_DECIMAL_DIGIT},
      {"00e9", TRUE, 0xE9, ESCAPE_OK},
      {"FFFF", TRUE, 0xFFFF, ESCAPE_OK},
      {"10000", TRUE, 0, ESCAPE_NUMBER_TOO_LARGE},
      {"12G4", TRUE, 0, ESCAPE_BAD_HEX_DIGIT},
  };
  for (const NumberCase& c : cases) {
    LONG error = -1;
    EXPECT_EQ(ParseNumber(String(c.digits), c.hex, &error), c.value) << c.digits;
    EXPECT_EQ(error, c.error) << c.digits;
  }
  // The error pointer may be null.
  EXPECT_EQ(ParseNumber(String("42"), FALSE, nullptr), 42);
}

struct DecodeCase {
  std::u16string text;
  Bool anyCharacter;
  Bool markPatternChars;
  std::u16string expected;
  LONG error;
};

TEST_F(UnicodeStringsTest, DecodeEscapes) {
  const DecodeCase cases[] = {
      {u"", FALSE, FALSE, u"", ESCAPE_OK},
      {u"A\\d00066", FALSE, FALSE, u"AB", ESCAPE_OK},
      {u"\\u00e9", FALSE, FALSE, u"\u00E9", ESCAPE_OK},
      {u"\\u00E9", FALSE, FALSE, u"\u00E9", ESCAPE_OK},
      {u"\\\\\\\"\\q\\D\\U", FALSE, FALSE, u"\\\"qDU", ESCAPE_OK},
      {u"ab\\", FALSE, FALSE, u"ab", ESCAPE_TRAILING_BACKSLASH},
      {u"\\d123", FALSE, FALSE, u"", ESCAPE_TOO_FEW_DIGITS},
      {u"x\\u12", FALSE, FALSE, u"x", ESCAPE_TOO_FEW_DIGITS},
      {u"\\d12a45", FALSE, FALSE, u"", ESCAPE_BAD_DECIMAL_DIGIT},
      {u"\\u12G4", FALSE, FALSE, u"", ESCAPE_BAD_HEX_DIGIT},
      {u"\\d70000", FALSE, FALSE, u"", ESCAPE_NUMBER_TOO_LARGE},
      // Only printable characters unless anyCharacter.
      {u"\\n", FALSE, FALSE, u"", ESCAPE_CHAR_NOT_ALLOWED},
      {u"\u007F", FALSE, FALSE, u"", ESCAPE_CHAR_NOT_ALLOWED},
      {u"\uFFFF", FALSE, FALSE, u"", ESCAPE_CHAR_NOT_ALLOWED},
      {u"\uFFFE", FALSE, FALSE, u"", ESCAPE_CHAR_NOT_ALLOWED},
      {u"x\u0085", FALSE, FALSE, u"x", ESCAPE_CHAR_NOT_ALLOWED},
      {u"\\d00031", FALSE, FALSE, u"", ESCAPE_CHAR_NOT_ALLOWED},
      {u"\\u009f", FALSE, FALSE, u"", ESCAPE_CHAR_NOT_ALLOWED},
      {u"\u00A0\uFFFD ~", FALSE, FALSE, u"\u00A0\uFFFD ~", ESCAPE_OK},
      {u"\\a\\b\\f\\n\\r\\t\\v\u007F", TRUE, FALSE, u"\a\b\f\n\r\t\v\u007F", ESCAPE_OK},
      {u"a\\d00000b", TRUE, FALSE, u"a", ESCAPE_CHAR_NOT_ALLOWED},
      // Unescaped pattern characters become marks only when asked to.
      {u"a*b", FALSE, TRUE, u"a\uE801b", ESCAPE_OK},
      {u"?*[|]", FALSE, TRUE, u"\uE800\uE801\uE802\uE803\uE804", ESCAPE_OK},
      {u"a\\*b", FALSE, TRUE, u"a*b", ESCAPE_OK},
      {u"a*b", FALSE, FALSE, u"a*b", ESCAPE_OK},
      {u"a\\*b", FALSE, FALSE, u"a*b", ESCAPE_OK},
      {u"\uE801", FALSE, FALSE, u"\uE801", ESCAPE_OK},
  };
  for (const DecodeCase& c : cases) {
    LONG error = -1;
    const String decoded = DecodeEscapes(Text(c.text), c.anyCharacter, c.markPatternChars, &error);
    EXPECT_EQ(Units(decoded), c.expected) << unicode_test::Utf8(c.text);
    EXPECT_EQ(error, c.error) << unicode_test::Utf8(c.text);
  }
  EXPECT_EQ(Units(DecodeEscapes(String("ab\\"), FALSE, FALSE, nullptr)), u"ab");
}

// Each call returns one character and moves pos past the whole escape. "\d00066" is 7 units and
// gives 'B'; with TRUE as the fourth argument, '?' comes back as REGEXPR_MARK_ANYCHAR at 8, and
// "\t" ends at 10.
TEST_F(UnicodeStringsTest, ReadEscapedCharStepsOverOneCharacterOrEscape) {
  const String text = Text(u"\\d00066?\\t");
  LONG pos = 0;
  LONG error = -1;
  EXPECT_EQ(ReadEscapedChar(text, &pos, text.GetLength(), TRUE, &error), 'B');
  EXPECT_EQ(pos, 7);
  EXPECT_EQ(ReadEscapedChar(text, &pos, text.GetLength(), TRUE, &error), REGEXPR_MARK_ANYCHAR);
  EXPECT_EQ(pos, 8);
  EXPECT_EQ(ReadEscapedChar(text, &pos, text.GetLength(), TRUE, &error), '\t');
  EXPECT_EQ(pos, 10);
  EXPECT_EQ(error, ESCAPE_OK);
}

// The length caps how far digits are read. With 4, only "\d00" is visible, so too few digits; a
// length past the text is clipped to the text.
TEST_F(UnicodeStringsTest, ReadEscapedCharNeverReadsBeyondTheGivenLengthOrTheText) {
  struct Case {
    const char* text;
    LONG length;
    LONG error;
  };
  const Case cases[] = {
      {"\\d00066", 4, ESCAPE_TOO_FEW_DIGITS},  // digits beyond length
      {"\\d12", 100, ESCAPE_TOO_FEW_DIGITS},   // a length beyond the text
      {"\\u0041", 99, ESCAPE_OK},
      {"\\", 50, ESCAPE_TRAILING_BACKSLASH},
  };
  for (const Case& c : cases) {
    LONG pos = 0;
    LONG error = -1;
    ReadEscapedChar(String(c.text), &pos, c.length, FALSE, &error);
    EXPECT_EQ(error, c.error) << c.text << " " << c.length;
  }
}

TEST_F(UnicodeStringsTest, EscapedPatternCharsDecodeBackUnmarked) {
  EXPECT_EQ(Units(EscapePatternChars(String("a[b]|c"))), u"a\\[b\\]\\|c");
  const std::u16string all = u"\"*?[\\]|x\u00E9";
  const String escaped = EscapePatternChars(Text(all));
  EXPECT_EQ(Units(escaped), u"\\\"\\*\\?\\[\\\\\\]\\|x\u00E9");
  LONG error = -1;
  EXPECT_EQ(Units(DecodeEscapes(escaped, FALSE, TRUE, &error)), all);
  EXPECT_EQ(error, ESCAPE_OK);
}

// A pair is stripped only when the text starts and ends with a quote and holds at least two units,
// so a lone quote stays. Inner escaped quotes are kept as written, and AddQuotes wraps without
// escaping inner quotes.
TEST_F(UnicodeStringsTest, QuotesAreAddedAndStrippedAsTheyStand) {
  const StringCase strip[] = {
      {u"\"\"", u""}, {u"\"", u"\""}, {u"\"abc", u"\"abc"}, {u"abc\"", u"abc\""}, {u"\"a\\\"b\"", u"a\\\"b"},
      {u"", u""},
  };
  for (const StringCase& c : strip)
    EXPECT_EQ(Units(StripQuotes(Text(c.text))), c.expected) << unicode_test::Utf8(c.text);
  EXPECT_EQ(Units(AddQuotes(String())), u"\"\"");
  EXPECT_EQ(Units(AddQuotes(String("a\"b"))), u"\"a\"b\"");
}

}  // namespace
