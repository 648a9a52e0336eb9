#include "host/resources.h"

#include <gtest/gtest.h>

#include "host/string_codec.h"

namespace {

TEST(ResourcesTest, ParsesStringsWithEscapesAndComments) {
  std::map<LONG, String> strings;
  std::string error;
  ASSERT_TRUE(
      host::ParseStrings("# comment\n\n10001 \"plain\"\n  10002 \"say \\\"hi\\\" \\\\ \\n\"\r\n"
                         "10003 \"caf\xC3\xA9\"\n-4 \"\"\n",
                         &strings, &error))
      << error;
  EXPECT_EQ(host::ToUtf8(strings[10001]), "plain");
  EXPECT_EQ(host::ToUtf8(strings[10002]), "say \"hi\" \\ \n");
  // The two UTF-8 bytes for é become one character, at index 3.
  EXPECT_EQ(strings[10003].GetChr(3), 0xE9);
  EXPECT_EQ(strings[-4].GetLength(), 0);
}

TEST(ResourcesTest, RefusesMalformedLines) {
  for (const char* bad : {"abc \"x\"", "10001 x", "10001 \"open", "10001 \"a\" extra", "10001 \"\\q\"",
                          "10001 \"a\"\n10001 \"b\"", "10001 \"\xFF\"", "99999999999 \"a\""}) {
    std::map<LONG, String> strings;
    std::string error;
    EXPECT_FALSE(host::ParseStrings(bad, &strings, &error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

TEST(ResourcesTest, AMissingFolderFailsToLoad) {
  std::string error;
  EXPECT_EQ(host::LoadResource("/nonexistent/plugin", &error), nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(host::LoadResource(nullptr), nullptr);
  String text("kept");
  // A failed lookup leaves the output string as it was.
  EXPECT_FALSE(host::ResourceString(nullptr, 1, &text));
  EXPECT_TRUE(text == String("kept"));
}

}  // namespace
