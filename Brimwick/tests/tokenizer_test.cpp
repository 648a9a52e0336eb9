/*
 * Tests a tokenizer that cuts a String into tokens one call at a time. Each GetNextToken call
 * reads from *pos, moves it past the token, and reports a type and a status; once nothing but
 * white space is left, it reports TOKEN_END. The fixture builds the character classes before each
 * test and frees them after, because classification depends on them (the last test shows what
 * happens without them). Tokens drives that loop and collects status, type and text triples, which
 * Token compares and prints.
 */
#include "foundation/Tokenizer.h"

#include <gtest/gtest.h>

#include <ostream>

#include "foundation/CharacterClasses.h"
#include "headless/test_facade.h"
#include "host/string_codec.h"

namespace {

struct Token {
  LONG status;
  LONG type;
  std::string text;
  bool operator==(const Token& other) const {
    return status == other.status && type == other.type && text == other.text;
  }
};

// Lets gtest print a mismatching token as {status, type, "text"} instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Token& token) {
  return out << "{" << token.status << ", " << token.type << ", \"" << token.text << "\"}";
}

class TokenizerTest : public ::testing::Test {
 protected:
  void SetUp() override { InitCharacterClasses(); }
  void TearDown() override { FreeCharacterClasses(); }

  // Every token of the text up to the end; the position afterwards in *end.
  static std::vector<Token> Tokens(const std::string& utf8, LONG* end = nullptr) {
    const String text = host::FromUtf8(utf8);
    std::vector<Token> tokens;
    LONG pos = 0, type = -1, status = -1;
    // The 100-call guard turns a tokenizer that never reports TOKEN_END into a failing test
    // instead of a hang.
    for (int guard = 0; guard < 100; ++guard) {
      const String token = GetNextToken(text, &pos, &type, &status);
      // The end call must give an empty token of type TOKEN_NONE, and it is not collected, so the
      // list holds only real tokens.
      if (status == TOKEN_END) {
        EXPECT_EQ(type, TOKEN_NONE);
        EXPECT_EQ(token.GetLength(), 0);
        break;
      }
      // The text goes back to UTF-8 so the cases can be written as narrow literals.
      tokens.push_back({status, type, headless::Utf8(token)});
    }
    if (end) *end = pos;
    return tokens;
  }
};

TEST_F(TokenizerTest, CutsTextIntoTokens) {
  struct Case {
    std::string text;
    std::vector<Token> tokens;
  };
  // The quoted cases keep the text between the quotes as written, an escaping backslash included,
  // and an empty pair still gives one token with empty text. A lone $ or @ becomes an error token
  // of its own, while control characters give error tokens with empty text.
  const Case cases[] = {
      {"a.b_1", {{0, TOKEN_NAME, "a.b_1"}}},
      {"_a", {{1, TOKEN_ERROR_CHARACTER, "_"}, {0, TOKEN_NAME, "a"}}},
      {"1.5x", {{0, TOKEN_NUMBER, "1.5x"}}},
      {".", {{0, TOKEN_NUMBER, "."}}},
      {"\xC3\xA9t\xC3\xA9", {{0, TOKEN_NAME, "\xC3\xA9t\xC3\xA9"}}},
      {"<= == <=> <", {{0, 8, "<="}, {0, 8, "=="}, {0, 8, "<=>"}, {0, 8, "<"}}},
      {"+-!&", {{0, 7, "+"}, {0, 7, "-"}, {0, 7, "!"}, {0, 7, "&"}}},
      {"a\tb", {{0, TOKEN_NAME, "a"}, {0, TOKEN_NAME, "b"}}},
      {"\"a b\"", {{0, TOKEN_QUOTED_NAME, "a b"}}},
      {"\"a\\\"b\"c", {{0, TOKEN_QUOTED_NAME, "a\\\"b"}, {0, TOKEN_NAME, "c"}}},
      {"\"\"", {{0, TOKEN_QUOTED_NAME, ""}}},
      {"$x $ x", {{0, TOKEN_DOLLAR_NAME, "$x"}, {1, TOKEN_ERROR_DOLLAR, "$"}, {0, TOKEN_NAME, "x"}}},
      {"@n1 @", {{0, TOKEN_AT_NAME, "@n1"}, {1, TOKEN_ERROR_AT, "@"}}},
      {"a:(b),c;[d]{}",
       {{0, 0, "a"},
        {0, 5, ":"},
        {0, 6, "("},
        {0, 0, "b"},
        {0, 6, ")"},
        {0, 9, ","},
        {0, 0, "c"},
        {0, 9, ";"},
        {0, 6, "["},
        {0, 0, "d"},
        {0, 6, "]"},
        {0, 6, "{"},
        {0, 6, "}"}}},
      {"'#~\xC2\xB5", {{1, 1, "'"}, {1, 1, "#"}, {1, 1, "~"}, {1, 1, "\xC2\xB5"}}},
      {"a\x01"
       "b\x1F",
       {{0, 0, "a"}, {1, TOKEN_ERROR_CONTROL, ""}, {0, 0, "b"}, {1, TOKEN_ERROR_CONTROL, ""}}},
      {"? \xCE\xB1 \xC3\x97", {{1, 0, "?"}, {1, 0, "\xCE\xB1"}, {1, 0, "\xC3\x97"}}},
  };
  // The source text is attached to each failure so the failing case can be found.
  for (const Case& c : cases) EXPECT_EQ(Tokens(c.text), c.tokens) << c.text;
}

TEST_F(TokenizerTest, EndsAtTheEndOfTheText) {
  // Every text is empty or ends in white space, so pos landing on text.size() shows that trailing
  // white space is used up before TOKEN_END.
  for (const std::string text : {"", " ", " \t\r\n ", "a  "}) {
    LONG end = -1;
    Tokens(text, &end);
    EXPECT_EQ(end, static_cast<LONG>(text.size())) << '"' << text << '"';
  }
}

TEST_F(TokenizerTest, AnUnendedQuoteTakesTheRestOfTheText) {
  // A quote with no closing one yields TOKEN_ERROR with TOKEN_ERROR_QUOTE, carrying everything
  // after the quote, a trailing backslash included, and leaves pos at the end.
  for (const auto& [text, read] : {std::pair<std::string, std::string>{"\"abc", "abc"},
                                   {"x \"a b\\\"", "a b\\\""},
                                   {"\"ab\\", "ab\\"},
                                   {"\"", ""}}) {
    LONG end = -1;
    const std::vector<Token> tokens = Tokens(text, &end);
    ASSERT_FALSE(tokens.empty()) << text;
    EXPECT_EQ(tokens.back(), (Token{TOKEN_ERROR, TOKEN_ERROR_QUOTE, read})) << text;
    EXPECT_EQ(end, static_cast<LONG>(text.size())) << text;
  }
}

// With -7 the read starts at 0, and pos stops right after "ab" at 2, before the space. A position
// of 1000 gives TOKEN_END and leaves pos unchanged.
TEST_F(TokenizerTest, ANegativePositionCountsAsZeroAndAFarOneIsTheEnd) {
  const String text("ab cd");
  LONG pos = -7, type = -1, status = -1;
  EXPECT_EQ(headless::Utf8(GetNextToken(text, &pos, &type, &status)), "ab");
  EXPECT_EQ(status, TOKEN_OK);
  EXPECT_EQ(pos, 2);

  pos = 1000;
  EXPECT_EQ(GetNextToken(text, &pos, &type, &status).GetLength(), 0);
  EXPECT_EQ(status, TOKEN_END);
  EXPECT_EQ(type, TOKEN_NONE);
  EXPECT_EQ(pos, 1000);
}

// The optional fifth argument receives where the token starts, counted in 16-bit units. The quote
// is at 3, its content takes units 4 and 5, the closing quote is at 6, and the space and newline
// are at 7 and 8, so the stray character starts at 9. Two spaces follow, so the end call reports
// 12, the text's length.
TEST_F(TokenizerTest, TheStartOfATokenIsPastTheWhiteSpaceBeforeIt) {
  const String text = host::FromUtf8(" a\t\"\xF0\x9F\x98\x80\" \n~  ");
  std::vector<LONG> starts;
  LONG pos = 0, type = -1, status = -1;
  for (int guard = 0; guard < 10 && status != TOKEN_END; ++guard) {
    LONG start = -1;
    GetNextToken(text, &pos, &type, &status, &start);
    starts.push_back(start);
  }
  EXPECT_EQ(starts, (std::vector<LONG>{1, 3, 9, 12})) << "name, quoted name of two units, error, end";
}

// With the classes freed, each character, the space included, comes back alone as status 1, type
// 0.
TEST_F(TokenizerTest, WithoutItsClassesEveryCharacterIsAStrayOne) {
  FreeCharacterClasses();
  EXPECT_EQ(Tokens("a 1"), (std::vector<Token>{{1, 0, "a"}, {1, 0, " "}, {1, 0, "1"}}));
}

}  // namespace
