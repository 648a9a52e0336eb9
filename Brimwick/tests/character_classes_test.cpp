/*
 * Tests the global character classes. Each class must accept its listed members and reject its
 * near misses and character 0. Freeing the classes, or a failed allocation, leaves classes that
 * match nothing. Initialising twice must replace the first set of classes rather than add a
 * second.
 */
#include <gtest/gtest.h>

#include "foundation/CharacterClasses.h"
#include "host/memory_control.h"

namespace {

using Test = Bool (*)(UWORD);

// members must not be empty, because Present reads members[0].
struct ClassCase {
  const char* name;
  Test test;
  std::u16string members;
  std::u16string others;
};

// Members and near misses of each class.
const ClassCase kClasses[] = {
    {"letter", IsLetterChar, u"AZaz\u00AA\u00BA\u00C0\u00D6\u00D8\u00F6\u00F8\u00FF",
     u"09_.@\u00D7\u00F7\u00B5\u0100\u03B1"},
    {"digit", IsDigitChar, u"0123456789", u"a.\u0660"},
    {"hex digit", IsHexDigitChar, u"09AFaf", u"Gg"},
    {"pattern", IsPatternChar, u"*?[]|", u"()\\"},
    {"escape", IsEscapeChar, u"\\", u"/"},
    {"quote", IsQuoteChar, u"\"", u"'"},
    {"at", IsAtChar, u"@", u"$"},
    {"dollar", IsDollarChar, u"$", u"@"},
    {"bracket", IsBracketChar, u"(){}[]", u"<>"},
    {"dyadic operator", IsDyadicOperatorChar, u"&|+-*/\\^%", u"!~"},
    {"monadic operator", IsMonadicOperatorChar, u"!+-", u"&"},
    {"comparison", IsComparisonChar, u"<=>", u"!"},
    {"colon", IsColonChar, u":", u";"},
    {"separator", IsSeparatorChar, u",;", u":"},
    {"special", IsSpecialChar, u"'#~\u00B0\u00A7\u00B5", u"\"@"},
    {"control", IsControlChar, u"\u0001\u0009\u000B\u000C\u000E\u001F", u"\u000A\u000D \u007F"},
    {"name", IsNameChar, u"aZ_.09\u00E9", u"-$ "},
    {"number", IsNumberChar, u"0123456789.", u"a,"},
    {"white space", IsWhiteSpaceChar, u" \t\n\r", u"\u000B\u00A0"},
};

class CharacterClassesTest : public ::testing::Test {
 protected:
  // Resets allocation failure and frees the classes, so every test starts with no classes built.
  void TearDown() override {
    host::FailNthAllocation(0);
    FreeCharacterClasses();
  }

  // The classes that hold their first member.
  static int Present() {
    int present = 0;
    // Adds 1 for each class whose test accepts its first member, so with all 19 classes built the
    // count is 19.
    for (const ClassCase& c : kClasses) present += c.test(c.members[0]) ? 1 : 0;
    return present;
  }
};

TEST_F(CharacterClassesTest, EachClassHoldsItsCharactersAndNoOthers) {
  InitCharacterClasses();
  for (const ClassCase& c : kClasses) {
    for (char16_t member : c.members) EXPECT_TRUE(c.test(member)) << c.name << " " << int(member);
    for (char16_t other : c.others) EXPECT_FALSE(c.test(other)) << c.name << " " << int(other);
    // Character 0 belongs to no class.
    EXPECT_FALSE(c.test(0)) << c.name;
  }
}

TEST_F(CharacterClassesTest, FreedOrUnallocatedClassesMatchNothing) {
  InitCharacterClasses();
  EXPECT_EQ(Present(), 19);
  FreeCharacterClasses();
  EXPECT_EQ(Present(), 0);

  // The third allocation fails; only one class is lost and the other 18 are still built, so
  // initialisation carries on past a failed class.
  host::FailNthAllocation(3);
  InitCharacterClasses();
  EXPECT_EQ(Present(), 18) << "only the class whose String was not allocated is missing";
}

TEST_F(CharacterClassesTest, InitialisingAgainReplacesTheClasses) {
  const int64_t before = host::LiveAllocations();
  InitCharacterClasses();
  InitCharacterClasses();
  // After two initialisations there are 19 more live allocations, the same as after one, so the
  // second call released the first set.
  EXPECT_EQ(host::LiveAllocations(), before + 19);
  FreeCharacterClasses();
  EXPECT_EQ(host::LiveAllocations(), before);
}

}  // namespace
