/*
 * Tests the pattern compiler: CompileRegExpr, which turns a marked pattern into a tree of nodes or
 * reports errors in message boxes, and the two splitters it is built on, SplitRegExprText and
 * SplitRegExprGroup. Patterns are written with plain ? * [ | ] and converted by Marked into the
 * marks the compiler reads. The fixture counts live allocations in SetUp and requires the same
 * count in TearDown, so every tree a test receives must be deleted. CompileAndDump compiles,
 * prints the tree to the console and deletes it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/CharacterClasses.h"
#include "foundation/RegExprCompiler.h"
#include "foundation/UnicodeStrings.h"
#include "headless/test_facade.h"
#include "host/memory_control.h"
#include "unicode_test_text.h"

namespace {

using Lines = std::vector<std::string>;
using unicode_test::Text;
using unicode_test::Units;

// The pattern with ? * [ | ] turned into the marks that DecodeEscapes makes
// of them; the compiler never sees the plain characters as syntax.
std::u16string Marked(const std::u16string& pattern) {
  // Only these five characters are replaced; every other unit, surrogates included, is copied
  // unchanged.
  std::u16string marked = pattern;
  for (char16_t& c : marked) {
    switch (c) {
      case u'?': c = REGEXPR_MARK_ANYCHAR; break;
      case u'*': c = REGEXPR_MARK_ANYSTRING; break;
      case u'[': c = REGEXPR_MARK_OPEN; break;
      case u'|': c = REGEXPR_MARK_SEPARATOR; break;
      case u']': c = REGEXPR_MARK_CLOSE; break;
      default: break;
    }
  }
  return marked;
}

// Marked text as UTF-8, for comparing with captured message boxes and for failure output.
std::string MarkedUtf8(const std::u16string& pattern) { return unicode_test::Utf8(Marked(pattern)); }

std::u16string Repeated(const std::u16string& part, int count) {
  std::u16string text;
  for (int i = 0; i < count; ++i) text += part;
  return text;
}

class RegExprCompilerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitCharacterClasses();
    headless::ClearCaptures();
    // Taken after the character classes are set up, so their allocations do not count as leaks;
    // TearDown frees them only after the check.
    liveBefore_ = host::LiveAllocations();
  }
  void TearDown() override {
    host::FailNthAllocation(0);
    EXPECT_EQ(host::LiveAllocations(), liveBefore_) << "nodes left behind";
    FreeCharacterClasses();
    headless::ClearCaptures();
  }

  // The dump of the compiled tree, which is then deleted; empty for null.
  static Lines CompileAndDump(const std::u16string& pattern) {
    // Text turns the UTF-16 pattern into the host's string type before compiling.
    RegExprNode* root = CompileRegExpr(Text(Marked(pattern)));
    // A null tree gives an empty result, so an empty expected tree in the cases means that
    // compiling failed.
    if (!root) return {};
    // Clears the console before the dump, and with it the message boxes that compiling produced;
    // callers can only check messages when no tree came back.
    headless::ClearCaptures();
    root->Dump(0);
    DeleteObj(root);
    return headless::ConsoleText();
  }

 private:
  int64_t liveBefore_ = 0;
};

struct CompileCase {
  std::u16string pattern;
  Lines tree;
  std::vector<std::u16string> messages;  // marked like the pattern
};

// Prefix of the dump line of an atom node; the atom's text follows it directly.
const std::string kAtom = "RegExprNode: Class=1, Atom=";

TEST_F(RegExprCompilerTest, BuildsTreesAndReportsErrors) {
  // Each case gives the dump expected, one line per node with children three blanks deeper, and
  // the messages expected when there is no tree. For example, "a?b*c" gives a sequence node
  // holding a and c, with the anychar node holding b and the anystring node as its children.
  const CompileCase cases[] = {
      {u"", {kAtom}, {}},
      {u"abc", {kAtom + "abc"}, {}},
      {u"a?b", {"RegExprNode: Class=2, Before=a, After=b, Matched="}, {}},
      {u"*", {"RegExprNode: Class=3, Before=, After=, Matched="}, {}},
      {u"a?b*c",
       {"RegExprNode: Class=13, Before=a, After=c, Matched=", "   RegExprNode: Class=2, Before=, After=b, Matched=",
        "   RegExprNode: Class=3, Before=, After=, Matched="},
       {}},
      {u"x[rep|ab]y",
       {"RegExprNode: Class=4, Before=x, After=y, Matched=, Min=0, Max=10000", "   " + kAtom + "ab"},
       {}},
      {u"[option|a]", {"RegExprNode: Class=4, Before=, After=, Matched=, Min=0, Max=10000", "   " + kAtom + "a"}, {}},
      {u"[alt|a[?]b]",
       {"RegExprNode: Class=5, Before=, After=, Matched=", "   RegExprNode: Class=2, Before=a, After=b, Matched="},
       {}},
      {u"p?q[rep|r]s*t",
       {"RegExprNode: Class=13, Before=p, After=t, Matched=", "   RegExprNode: Class=2, Before=, After=q, Matched=",
        "   RegExprNode: Class=13, Before=, After=, Matched=",
        "      RegExprNode: Class=4, Before=, After=s, Matched=, Min=0, Max=10000", "         " + kAtom + "r",
        "      RegExprNode: Class=3, Before=, After=, Matched="},
       {}},
      {u"[  *  ]", {"RegExprNode: Class=3, Before=, After=, Matched="}, {}},
      // Warnings: compiling goes on without what they name.
      {u"[?abc|x]",
       {"RegExprNode: Class=2, Before=, After=, Matched="},
       {u"RegExpr must not have parameters, these will be ignored: ?abc|x",
        u"RegExpr must not have nested expressions, these will be ignored: ?abc|x"}},
      {u"[opt x|a]",
       {"RegExprNode: Class=4, Before=, After=, Matched=, Min=0, Max=10000", "   " + kAtom + "a"},
       {u"RegExpr must not have parameters, these will be ignored: opt x|a"}},
      {u"[alt x|a]",
       {"RegExprNode: Class=5, Before=, After=, Matched=", "   " + kAtom + "a"},
       {u"RegExpr must not have parameters, these will be ignored: alt x|a"}},
      {u"[rep x|a]", {"RegExprNode: Class=4, Before=, After=, Matched=, Min=0, Max=10000", "   " + kAtom + "a"}, {}},
      // Errors: one message, no tree.
      {u"[rep]", {}, {u"RegExpr needs nested expression: rep"}},
      {u"[alt x]",
       {},
       {u"RegExpr must not have parameters, these will be ignored: alt x", u"RegExpr needs nested expression: alt x"}},
      {u"[foo|x]", {}, {u"Unknown expression name: foo|x"}},
      {u"[|x]", {}, {u"RegExpr node name empty: |x"}},
      {u"a|b", {}, {u"Invalid separator in expression: a|b"}},
      {u"a]b", {}, {u"Invalid brackets in expression: a]b"}},
      {u"a[b", {}, {u"Invalid brackets in expression: a[b"}},
      {u"?]", {}, {u"Invalid brackets in expression: ]"}},
      {u"[[x]]", {}, {u"Invalid use of regexpr character in regexpr, or wrong nesting sequence: [x]"}},
      {u"[rep x?|a]", {}, {u"Invalid use of regexpr character in regexpr, or wrong nesting sequence: rep x?|a"}},
      {u"[   ]", {}, {u"Missing expression name:    "}},
      {u"[rep|[foo]]", {}, {u"Unknown expression name: foo"}},
      {u"?a|b", {}, {u"Invalid separator in expression: |"}},
      {u"?[foo]", {}, {u"Unknown expression name: foo"}},
      // Brackets are paired within the part of the pattern that is compiled.
      {u"[rep|x]y]", {}, {u"Invalid brackets in expression: ]"}},
      {u"[rep|x]|y", {}, {u"Invalid separator in expression: |"}},
      {u"?][rep|a]", {}, {u"Invalid brackets in expression: ][rep|a]"}},
      {u"[rep|x[y]", {}, {u"Invalid brackets in expression: [rep|x[y]"}},
      {u"[rep|[rep|a|b]]", {}, {u"Invalid separator in expression: a|b"}},
      {u"[rep|a]][rep|b]", {}, {u"Invalid brackets in expression: ][rep|b]"}},
      {u"a[rep|b[?]c]d[alt|[rep|e]f]g",
       {"RegExprNode: Class=13, Before=a, After=g, Matched=",
        "   RegExprNode: Class=4, Before=, After=d, Matched=, Min=0, Max=10000",
        "      RegExprNode: Class=2, Before=b, After=c, Matched=", "   RegExprNode: Class=5, Before=, After=, Matched=",
        "      RegExprNode: Class=4, Before=, After=f, Matched=, Min=0, Max=10000", "         " + kAtom + "e"},
       {}},
      // Keywords that build no node.
      {u"[cs|x]", {}, {}},
      {u"a[counter]b", {}, {}},
      {u"[cs|x]?",
       {"RegExprNode: Class=13, Before=, After=, Matched=", "   RegExprNode: Class=2, Before=, After=, Matched="},
       {}},
  };
  for (const CompileCase& c : cases) {
    headless::ClearCaptures();
    const Lines tree = CompileAndDump(c.pattern);
    Lines messages;
    // Expected messages are written with plain characters like the patterns, so they are marked
    // before comparing.
    for (const std::u16string& message : c.messages) messages.push_back(MarkedUtf8(message));
    EXPECT_EQ(tree, c.tree) << MarkedUtf8(c.pattern);
    // When a tree came back, its messages were already cleared by the dump and cannot be compared.
    if (!c.tree.empty()) continue;  // the dump cleared the message boxes
    EXPECT_EQ(headless::MessageBoxText(), messages) << MarkedUtf8(c.pattern);
  }
}

// Compiling here without a dump keeps the message boxes, showing that the two warnings are raised
// even though a tree is returned.
TEST_F(RegExprCompilerTest, WarningsComeBeforeTheTree) {
  const std::u16string pattern = u"[?abc|x]";
  RegExprNode* root = CompileRegExpr(Text(Marked(pattern)));
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(headless::MessageBoxText().size(), 2u);
  DeleteObj(root);
}

// An empty bracket pair is a group without a name wherever it stands; the
// text after it is never dropped without a word.
TEST_F(RegExprCompilerTest, EmptyGroupIsAnErrorEvenWithOnlyTextAfterIt) {
  // Each pattern fails with one message whose context is empty, even when text or a wildcard
  // follows the empty brackets.
  for (const std::u16string pattern : {u"ab[]cd", u"[]", u"ab[]?cd"}) {
    headless::ClearCaptures();
    EXPECT_TRUE(CompileAndDump(pattern).empty()) << MarkedUtf8(pattern);
    EXPECT_EQ(headless::MessageBoxText(), Lines{"RegExpr node name empty: "}) << MarkedUtf8(pattern);
  }
}

TEST_F(RegExprCompilerTest, KeywordsIgnoreLetterCase) {
  // Full and short names in any letter case all give a repeat node with its child atom.
  for (const std::u16string pattern : {u"[REPEAT|a]", u"[Rep|a]", u"[OpT|a]"}) {
    const Lines tree = CompileAndDump(pattern);
    ASSERT_EQ(tree.size(), 2u) << MarkedUtf8(pattern);
    EXPECT_EQ(tree[0], "RegExprNode: Class=4, Before=, After=, Matched=, Min=0, Max=10000");
  }
  EXPECT_EQ(CompileAndDump(u"[ALTERNATIVE|a]").front(), "RegExprNode: Class=5, Before=, After=, Matched=");
  // Only output after the last compile is captured here, because CompileAndDump cleared the
  // earlier captures before dumping.
  EXPECT_TRUE(headless::MessageBoxText().empty());
}

TEST_F(RegExprCompilerTest, EscapedPatternCharactersAreLiteralText) {
  LONG error = -1;
  // The backslashes make ?, [ and ] plain text rather than marks, while the bare * becomes the
  // any-string mark.
  const String pattern = DecodeEscapes(String("a\\?b\\[c\\]*"), FALSE, TRUE, &error);
  ASSERT_EQ(error, ESCAPE_OK);
  RegExprNode* root = CompileRegExpr(pattern);
  ASSERT_NE(root, nullptr);
  root->Dump(0);
  // The escaped characters end up in the Before text of the single anystring node, so the compiler
  // treats them as literals.
  EXPECT_EQ(headless::ConsoleText(), Lines{"RegExprNode: Class=3, Before=a?b[c], After=, Matched="});
  DeleteObj(root);
}

struct TextSplit {
  std::u16string text;
  LONG code;
  std::u16string prefix, group, between, rest, suffix;
};

TEST_F(RegExprCompilerTest, SplitRegExprTextCutsAroundTheFirstWildcardOrGroup) {
  // The text is cut at its first wildcard or group. For "a?b*c[d]e" this gives prefix a, group ?,
  // between b, rest *c[d], suffix e. For a bracket group, the group holds its contents without the
  // brackets.
  const TextSplit cases[] = {
      {u"", REGEXPR_OK, u"", u"", u"", u"", u""},
      {u"abc", REGEXPR_OK, u"abc", u"", u"", u"", u""},
      {u"a?b", REGEXPR_OK, u"a", u"?", u"", u"", u"b"},
      {u"a?b*c[d]e", REGEXPR_OK, u"a", u"?", u"b", u"*c[d]", u"e"},
      {u"x[rep|a[?]]y*z", REGEXPR_OK, u"x", u"rep|a[?]", u"y", u"*", u"z"},
      {u"[a]", REGEXPR_OK, u"", u"a", u"", u"", u""},
      {u"a|b", REGEXPR_ERROR_SEPARATOR, u"", u"", u"", u"", u""},
      {u"a[b", REGEXPR_ERROR_BRACKETS, u"", u"", u"", u"", u""},
      {u"]", REGEXPR_ERROR_BRACKETS, u"", u"", u"", u"", u""},
  };
  for (const TextSplit& c : cases) {
    // The outputs start as "old", so a successful split must be seen to overwrite every one of
    // them.
    String prefix("old"), group("old"), between("old"), rest("old"), suffix("old");
    EXPECT_EQ(SplitRegExprText(Text(Marked(c.text)), prefix, group, between, rest, suffix), c.code)
        << MarkedUtf8(c.text);
    // On an error code the outputs are not checked.
    if (c.code != REGEXPR_OK) continue;  // what was cut before the error is of no use
    EXPECT_EQ(Units(prefix), Marked(c.prefix)) << MarkedUtf8(c.text);
    EXPECT_EQ(Units(group), Marked(c.group)) << MarkedUtf8(c.text);
    EXPECT_EQ(Units(between), Marked(c.between)) << MarkedUtf8(c.text);
    EXPECT_EQ(Units(rest), Marked(c.rest)) << MarkedUtf8(c.text);
    EXPECT_EQ(Units(suffix), Marked(c.suffix)) << MarkedUtf8(c.text);
  }
}

struct GroupSplit {
  std::u16string group;
  LONG code;
  std::u16string name, parameters, nested;
};

TEST_F(RegExprCompilerTest, SplitRegExprGroupReadsNameParametersAndNested) {
  // Leading blanks are skipped before the name, the parameters follow up to the first separator,
  // and the nested part is everything after it, including further separators. For "?abc|x" the
  // name is "?" and the parameters are "abc".
  const GroupSplit cases[] = {
      {u"", REGEXPR_OK, u"", u"", u""},
      {u"rep", REGEXPR_OK, u"rep", u"", u""},
      {u" \t rep  ab|x[y]|z", REGEXPR_OK, u"rep", u"ab", u"x[y]|z"},
      {u"?abc|x", REGEXPR_OK, u"?", u"abc", u"x"},
      {u"ab*|x", REGEXPR_OK, u"ab*", u"", u"x"},
      {u"|x", REGEXPR_OK, u"", u"", u"x"},
      {u"   ", REGEXPR_ERROR_MISSING_NAME, u"", u"", u""},
      {u"re[p", REGEXPR_ERROR_NESTING, u"", u"", u""},
      {u"rep ab?", REGEXPR_ERROR_NESTING, u"", u"", u""},
      // Characters other than letters among the parameters are kept, never stall the reading.
      {u"rep2|x", REGEXPR_OK, u"rep", u"2", u"x"},
      {u"opt a 1 b |x", REGEXPR_OK, u"opt", u"a 1 b ", u"x"},
      {u"opt \u00E9-", REGEXPR_OK, u"opt", u"\u00E9-", u""},
  };
  for (const GroupSplit& c : cases) {
    String name("old"), parameters("old"), nested("old");
    EXPECT_EQ(SplitRegExprGroup(Text(Marked(c.group)), name, parameters, nested), c.code) << MarkedUtf8(c.group);
    if (c.code != REGEXPR_OK) continue;
    EXPECT_EQ(Units(name), Marked(c.name)) << MarkedUtf8(c.group);
    EXPECT_EQ(Units(parameters), Marked(c.parameters)) << MarkedUtf8(c.group);
    EXPECT_EQ(Units(nested), Marked(c.nested)) << MarkedUtf8(c.group);
  }
}

// Fails the first, second, third and later allocations of one compile in turn. Each failure must
// give exactly the no-memory message, and TearDown's count shows that the nodes made before it
// were freed.
TEST_F(RegExprCompilerTest, NoMemoryAtAnyNodeLeavesNothingBehind) {
  const String pattern = Text(Marked(u"p?q[rep|r[alt|s*]]t*u"));
  for (int64_t n = 1;; ++n) {
    headless::ClearCaptures();
    host::FailNthAllocation(n);
    RegExprNode* root = CompileRegExpr(pattern);
    host::FailNthAllocation(0);
    // The first n that compiles is past the last allocation the pattern needs, which ends the
    // loop.
    if (root) {
      EXPECT_TRUE(headless::MessageBoxText().empty());
      DeleteObj(root);
      // A success at n = 1 would mean that no allocation was ever failed.
      EXPECT_GT(n, 1);
      break;
    }
    EXPECT_EQ(headless::MessageBoxText(), Lines{"No memory to create regular expression node!"}) << n;
    // Bounds the loop in case compiling never succeeds.
    ASSERT_LT(n, 100);
  }
}

TEST_F(RegExprCompilerTest, ChainsUpToTheLevelLimitCompile) {
  // Each wildcard after the first adds two dump lines; for example, two wildcards give three
  // lines, so REGEXPR_MAX_LEVELS wildcards give 2 * REGEXPR_MAX_LEVELS - 1.
  const Lines wildcards = CompileAndDump(Repeated(u"?", REGEXPR_MAX_LEVELS));
  EXPECT_EQ(wildcards.size(), static_cast<size_t>(2 * REGEXPR_MAX_LEVELS - 1));
  const int groups = REGEXPR_MAX_LEVELS - 1;
  // REGEXPR_MAX_LEVELS - 1 nested repeat groups give one line per group plus the innermost atom,
  // which is indented three blanks per group.
  const Lines nested = CompileAndDump(Repeated(u"[rep|", groups) + u"x" + Repeated(u"]", groups));
  ASSERT_EQ(nested.size(), static_cast<size_t>(groups + 1));
  EXPECT_EQ(nested.back(), std::string(3 * groups, ' ') + kAtom + "x");
  EXPECT_TRUE(headless::MessageBoxText().empty());
}

// Hostile input must not exhaust the call stack: beyond the limit the
// compiler stops with one message.
TEST_F(RegExprCompilerTest, DeeperChainsAreRefusedWithOneMessage) {
  // One wildcard or one group past the limit, and chains far past it, of both the any-string and
  // the alternative kind.
  const std::u16string patterns[] = {
      Repeated(u"?", REGEXPR_MAX_LEVELS + 1),
      Repeated(u"a*", 20000),
      Repeated(u"[rep|", REGEXPR_MAX_LEVELS) + u"x" + Repeated(u"]", REGEXPR_MAX_LEVELS),
      Repeated(u"[alt|", 20000) + u"x" + Repeated(u"]", 20000),
  };
  for (const std::u16string& pattern : patterns) {
    headless::ClearCaptures();
    EXPECT_EQ(CompileRegExpr(Text(Marked(pattern))), nullptr);
    const Lines messages = headless::MessageBoxText();
    ASSERT_EQ(messages.size(), 1u);
    // Checks only that the message starts with the too-deep text; rfind from position 0 is a
    // starts-with test.
    EXPECT_EQ(messages[0].rfind("RegExpr nested too deeply: ", 0), 0u);
  }
}

// A pasted pattern can be megabytes long: a message shows the start of the
// faulty part and an ellipsis, never all of it.
TEST_F(RegExprCompilerTest, MessagesShowTheFirstHundredCharactersOfTheirContext) {
  const std::u16string hundred = Repeated(u"a", 100);
  struct Case {
    std::u16string pattern;
    std::u16string message;
  };
  // Contexts of up to 100 UTF-16 units are shown whole, while longer ones are cut to 100 units
  // followed by "...". For example, "[rep|" plus 95 c's makes 100 units.
  const Case cases[] = {
      {hundred + u"]", u"Invalid brackets in expression: " + hundred + u"..."},
      {hundred.substr(1) + u"]", u"Invalid brackets in expression: " + hundred.substr(1) + u"]"},
      {Repeated(u"b", 1000000) + u"|", u"Invalid separator in expression: " + Repeated(u"b", 100) + u"..."},
      {u"[rep|" + Repeated(u"c", 500) + u"[", u"Invalid brackets in expression: [rep|" + Repeated(u"c", 95) + u"..."},
      {u"[foo " + Repeated(u"d", 200) + u"]", u"Unknown expression name: foo " + Repeated(u"d", 96) + u"..."},
      // The cut does not split the pair of units of one character.
      {Repeated(u"e", 99) + u"\U0001F600]", u"Invalid brackets in expression: " + Repeated(u"e", 99) + u"..."},
      {Repeated(u"?", REGEXPR_MAX_LEVELS + 44) + Repeated(u"x", 200) + u"?",
       u"RegExpr nested too deeply: " + Repeated(u"?", 44) + Repeated(u"x", 56) + u"..."},
  };
  for (const Case& c : cases) {
    headless::ClearCaptures();
    EXPECT_EQ(CompileRegExpr(Text(Marked(c.pattern))), nullptr);
    // Only the start of the pattern goes into the failure output, since some patterns are a
    // million units long.
    EXPECT_EQ(headless::MessageBoxText(), Lines{MarkedUtf8(c.message)}) << MarkedUtf8(c.pattern).substr(0, 200);
  }
}

TEST_F(RegExprCompilerTest, ShortContextsAndMessagesWithoutContextStayWhole) {
  // Exactly 100 units stay whole, and the no-memory message shows no context at all, however long
  // the text passed in.
  EXPECT_TRUE(PrintRegExprError(REGEXPR_ERROR_UNKNOWN_NAME, Text(Repeated(u"f", 100))));
  EXPECT_TRUE(PrintRegExprError(REGEXPR_ERROR_NO_MEMORY, Text(Repeated(u"g", 1000))));
  EXPECT_EQ(headless::MessageBoxText(), (Lines{"Unknown expression name: " + std::string(100, 'f'),
                                               "No memory to create regular expression node!"}));
}

}  // namespace
