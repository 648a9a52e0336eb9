// The foundation's text paths that keep standard containers, run with the
// n-th operator new failing for n = 1, 2, ... until a run meets no failure:
// each ends in its out-of-memory result, throws nothing and leaves nothing
// allocated.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/CharacterClasses.h"
#include "foundation/Parser.h"
#include "foundation/RegExprCompiler.h"
#include "foundation/UnicodeStrings.h"
#include "headless/failing_new.h"
#include "headless/test_facade.h"
#include "host/memory_control.h"
#include "host/string_codec.h"

namespace {

class OutOfMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override { InitCharacterClasses(); }
  void TearDown() override {
    headless::FailNthNew(0);
    FreeCharacterClasses();
    headless::ClearCaptures();
  }

  // Hands check the result of each run of call; an exception out of call or
  // host memory left behind fails the test.
  template <typename Call, typename Check>
  static void Sweep(const std::string& what, Call call, Check check) {
    for (int64_t n = 1;; ++n) {
      const int64_t live = host::LiveAllocations();
      headless::ClearCaptures();
      headless::FailNthNew(n);
      std::optional<decltype(call())> result;
      try {
        result.emplace(call());
      } catch (...) {
      }
      const bool failed = headless::NewFailed();
      headless::FailNthNew(0);
      ASSERT_TRUE(result) << what << ": an exception with operator new " << n << " failing";
      check(*result);
      EXPECT_EQ(host::LiveAllocations(), live) << what << ": memory left with operator new " << n << " failing";
      if (!failed) break;
    }
  }
};

TEST_F(OutOfMemoryTest, AParseEndsInTheMemoryErrorWithoutATree) {
  int memoryErrors = 0;
  Sweep(
      "parse",
      [] {
        auto error = static_cast<ParseCode>(-1);
        const OwnedParseTree tree = ParseExpression("(a | b) & !c & (d | !(e & f))", 1, &error);
        EXPECT_EQ(static_cast<bool>(tree), error == PARSE_OK);
        return error;
      },
      // A host string that found no memory stays empty, which may well make
      // the text fail to parse otherwise.
      [&](LONG error) { memoryErrors += error == PARSE_ERROR_MEMORY; });
  EXPECT_GT(memoryErrors, 0);
}

TEST_F(OutOfMemoryTest, ACaseChangeOrDecodingIsWholeOrEmpty) {
  struct Case {
    const char* name;
    String (*change)(const String&);
    const char* text;
    const char* whole;
  };
  const Case cases[] = {
      {"upper", ToUpperCase,
       "Stra\xc3\x9f"
       "e",
       "STRASSE"},
      {"lower", ToLowerCase,
       "Stra\xc3\x9f"
       "E",
       "stra\xc3\x9f"
       "e"},
      {"title", ToTitleCase, "  hello WORLD", "  Hello world"},
      {"escape", EscapePatternChars, "a[b]|c", "a\\[b\\]\\|c"},
      {"decode", [](const String& text) { return DecodeEscapes(text, FALSE, FALSE, nullptr); }, "A\\d00066", "AB"},
  };
  for (const Case& c : cases) {
    const String text = host::FromUtf8(c.text);
    Sweep(
        c.name, [&] { return c.change(text); },
        [&](const String& result) {
          const std::string utf8 = headless::Utf8(result);
          EXPECT_TRUE(utf8 == c.whole || utf8.empty()) << c.name << ": " << utf8;
        });
  }
}

TEST_F(OutOfMemoryTest, ACompilationGivesATreeOrShowsWhyNot) {
  const String pattern = DecodeEscapes(host::FromUtf8("x[rep|a*]y[alt|b|c]z"), FALSE, TRUE, nullptr);
  int memoryMessages = 0;
  Sweep(
      "compile",
      [&] {
        RegExprNode* tree = CompileRegExpr(pattern);
        const bool compiled = tree != nullptr;
        DeleteObj(tree);
        return compiled;
      },
      [&](bool compiled) {
        const std::vector<std::string> boxes = headless::MessageBoxText();
        if (!compiled) {
          EXPECT_FALSE(boxes.empty()) << "no tree without a message";
        }
        for (const std::string& box : boxes) memoryMessages += box == "No memory to create regular expression node!";
      });
  EXPECT_GT(memoryMessages, 0);
}

}  // namespace
