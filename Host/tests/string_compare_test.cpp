#include <gtest/gtest.h>

#include "c4d.h"
#include "host/string_codec.h"

namespace {

struct CompareCase {
  const char* a;  // UTF-8
  const char* b;
  LONG mode;
  LONG expected;
};

TEST(StringCompareTest, OrdersByCodeUnitAndFoldsAsciiCaseInMode1) {
  const CompareCase cases[] = {
      {"", "", 0, 0},
      {"abc", "abc", 0, 0},
      {"abc", "abd", 0, -1},
      {"abd", "abc", 0, 1},
      {"ab", "abc", 0, -1},
      {"abc", "ab", 0, 1},
      {"", "a", 0, -1},
      {"Repeat", "repeat", 0, -1},
      {"Repeat", "repeat", 1, 0},
      {"REPEAT", "repeat", 1, 0},
      {"rep", "REPEAT", 1, -1},
      {"Z", "a", 0, -1},                // 'Z' is below 'a' as it stands...
      {"Z", "a", 1, 1},                 // ...and above it once case is ignored
      {"[", "a", 1, -1},                // punctuation between the cases is not folded
      {"\xC3\x89", "\xC3\xA9", 1, -1},  // É and é: only A-Z fold
      {"\xE2\x82\xAC", "a", 0, 1},      // units above U+00FF sort as unsigned
      {"Repeat", "repeat", 7, -1},
  };
  for (const CompareCase& c : cases) {
    EXPECT_EQ(host::FromUtf8(c.a).Compare(host::FromUtf8(c.b), c.mode), c.expected)
        << c.a << " / " << c.b << " mode " << c.mode;
  }
}

TEST(StringCompareTest, DefaultModeIsExact) {
  EXPECT_EQ(String("a").Compare(String("A")), 1);
  EXPECT_EQ(String("a").Compare(String("a")), 0);
}

}  // namespace
