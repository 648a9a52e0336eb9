/*
 * Checks the expression parser: precedence and grouping from the left, error codes together with
 * the position of the faulty token, the node class of the tree, the node and stack helpers, error
 * messages, running out of memory, and the operator limit. Prefix turns a tree into a bracketed
 * prefix string, so each case compares a single line of text. Parse and Failure call
 * ParseExpression with the two kinds of error output it takes: a bare code, or a ParseError that
 * also holds a position. Cases that fail an allocation turn the failure off again themselves, and
 * tear-down does so once more.
 */
#include "foundation/Parser.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/NameExpressionMatch.h"
#include "foundation/SRNode.h"
#include "host/memory_control.h"
#include "host/string_codec.h"
#include "scene_fixture.h"

namespace {

// The tree in prefix form: a name as it stands, an operator as (op operands).
std::string Prefix(const ParseNode* node) {
  if (!node) return "<null>";
  // A name prints its contents without quotes, so "\"left arm\"" shows as left arm.
  if (node->type == PARSENODE_NAME) return headless::Utf8(node->contents);
  std::string text = "(" + headless::Utf8(node->contents);
  for (const ParseNode* operand = node->child; operand; operand = operand->next) text += " " + Prefix(operand);
  return text + ")";
}

class ParserTest : public BrimwickSceneTest {
 protected:
  void SetUp() override {
    BrimwickSceneTest::SetUp();
    headless::ClearCaptures();
  }
  void TearDown() override { host::FailNthAllocation(0); }

  // The tree's prefix form, or "error n".
  static std::string Parse(const std::string& utf8, LONG nodeClass = PARSENODE_CLASS_NSID) {
    // A code outside the enumeration, so a parse that never writes the error is noticed.
    auto error = static_cast<ParseCode>(-1);
    const OwnedParseTree tree = ParseExpression(host::FromUtf8(utf8), nodeClass, &error);
    const std::string result = error == PARSE_OK ? Prefix(tree.Get()) : "error " + std::to_string(error);
    // A tree must come back exactly when the code is PARSE_OK.
    EXPECT_EQ(!tree, error != PARSE_OK) << utf8;
    return result;
  }

  // The debug form of the parse's error, "error n at p" or "no error".
  static std::string Failure(const std::string& utf8) {
    ParseError error;
    // A position no parse reports, so ToString shows whether the parse set one.
    error.position = -1;
    ParseExpression(host::FromUtf8(utf8), PARSENODE_CLASS_NSID, &error);
    return headless::Utf8(error.ToString());
  }

  // Loads the text of a message by its id.
  static std::string Text(LONG id) { return headless::Utf8(GeLoadString(id)); }
};

TEST_F(ParserTest, OperatorsGroupByPrecedenceAndFromTheLeft) {
  struct Case {
    const char* text;
    const char* tree;
  };
  const Case cases[] = {
      {"a", "a"},
      {"a | b & c", "(| a (& b c))"},
      {"(a | b) & c", "(& (| a b) c)"},
      {"a & b & c", "(& (& a b) c)"},
      {"!a & b", "(& (! a) b)"},
      {"a & !b", "(& a (! b))"},
      {"!!a", "(! (! a))"},
      {"a + b * c - d", "(- (+ a (* b c)) d)"},
      {"a < b", "(< a b)"},
      {"a <= b & c", "(& (<= a b) c)"},
      {"-a * b", "(* (- a) b)"},
      {"a & b \\ c | d", "(\\ (& a b) (| c d))"},
      {"(a & b \\ c) | d", "(| (\\ (& a b) c) d)"},
      {"[a]", "a"},
      {"{a} & [b]", "(& a b)"},
      {"((a))", "a"},
      {"\"left arm\" & b", "(& left arm b)"},
      {"\"say \\\"hi\\\"\"", "say \\\"hi\\\""},
      {"a_", "a_"},
      {"  a\t&\nb  ", "(& a b)"},
      // Precedence is looked up past operands and brackets to the nearest operator.
      {"(a * (b) + c) / d - -e", "(- (/ (+ (* a b) c) d) (- e))"},
      {"a | (b & (c | d) & e) | f", "(| (| a (& (& b (| c d)) e)) f)"},
      {"!(a | b) & !(!c)", "(& (! (| a b)) (! (! c)))"},
      {"a % b & c", "(% a (& b c))"},
      {"a & b % c | d", "(% (& a b) (| c d))"},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.text), c.tree) << c.text;
}

// The position is where the faulty token begins, or the text's end when
// only the end shows the fault.
TEST_F(ParserTest, FaultyExpressionsGiveTheirCodeAndPositionAndNoTree) {
  struct Case {
    const char* text;
    ParseCode error;
    LONG position;
  };
  // Each case gives the text, the error code and the position. "a b" has no operator to join the
  // names, which shows only at the end, position 3. A digit name and a leading underscore are
  // refused, while "a_" parses.
  const Case cases[] = {
      {"", PARSE_ERROR_UNREDUCED, 0},
      {"   ", PARSE_ERROR_UNREDUCED, 3},
      {"!", PARSE_ERROR_UNREDUCED, 1},
      {"(", PARSE_ERROR_UNREDUCED, 1},
      {"a &", PARSE_ERROR_UNREDUCED, 3},
      {"(a", PARSE_ERROR_UNREDUCED, 2},
      {"a b", PARSE_ERROR_UNREDUCED, 3},
      {"a)", PARSE_ERROR_BRACKET, 1},
      {"()", PARSE_ERROR_BRACKET, 1},
      {"(a b)", PARSE_ERROR_BRACKET, 4},
      {"a 1", PARSE_ERROR_MISPLACED, 2},
      {"a, b", PARSE_ERROR_MISPLACED, 1},
      {"$x", PARSE_ERROR_MISPLACED, 0},
      {"a : b", PARSE_ERROR_MISPLACED, 2},
      {"_a", PARSE_ERROR_CHARACTER, 0},
      {"a ~ b", PARSE_ERROR_SPECIAL, 2},
      {"a \x01", PARSE_ERROR_CONTROL, 2},
      {"$ a", PARSE_ERROR_DOLLAR, 0},
      {"@", PARSE_ERROR_AT, 0},
      {"a & \"b", PARSE_ERROR_QUOTE, 4},
      {"\xCE\xB1", PARSE_ERROR_CHARACTER, 0},
      {"a b c | d | e", PARSE_ERROR_UNREDUCED, 13},
      {"a b (c) & d)", PARSE_ERROR_BRACKET, 11},
      {"a &\n\t) b", PARSE_ERROR_BRACKET, 5},
      {"\"\xF0\x9F\x98\x80\" ) c", PARSE_ERROR_BRACKET, 5},  // the emoji is two units of the text
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Parse(c.text), "error " + std::to_string(c.error)) << c.text;
    EXPECT_EQ(Failure(c.text), "error " + std::to_string(c.error) + " at " + std::to_string(c.position)) << c.text;
  }
  // A valid expression leaves no error to show.
  EXPECT_EQ(Failure("a & b"), "no error");
}

TEST_F(ParserTest, TheTreeIsOfTheClassAsked) {
  auto error = static_cast<ParseCode>(-1);
  OwnedParseTree tree = ParseExpression("a & !b", PARSENODE_CLASS_NSID, &error);
  ASSERT_TRUE(tree);
  // The four nodes are &, a, ! and b.
  EXPECT_EQ(CountParseNodes(tree.Get()), 4);
  EXPECT_EQ(tree->nodeClass, PARSENODE_CLASS_NSID);
  EXPECT_EQ(headless::Utf8(tree->child->ToString()), "ParseNodeNSId: Type=Name, Class=1, Contents=a, Fulfilled=false");
  // Setting fulfilled shows that Dump prints each node's own state.
  static_cast<ParseNodeNSId*>(tree->child)->fulfilled = TRUE;
  // Dump indents the root by the given 2 and each level below by 3 more: 2, 5, 8.
  tree->Dump(2);
  EXPECT_EQ(headless::ConsoleText(), (std::vector<std::string>{
                                         "  ParseNodeNSId: Type=DyadicOp, Class=1, Contents=&, Fulfilled=false",
                                         "     ParseNodeNSId: Type=Name, Class=1, Contents=a, Fulfilled=true",
                                         "     ParseNodeNSId: Type=MonadicOp, Class=1, Contents=!, Fulfilled=false",
                                         "        ParseNodeNSId: Type=Name, Class=1, Contents=b, Fulfilled=false",
                                     }));

  tree = ParseExpression("!a", PARSENODE_CLASS_PLAIN, &error);
  ASSERT_TRUE(tree);
  EXPECT_EQ(headless::Utf8(tree->ToString()), "ParseNode: Type=MonadicOp, Class=0, Contents=!");
  // An unknown class gets no node and ends in code 8, the code of running out of memory.
  EXPECT_EQ(Parse("a", 7), "error 8") << "no node of an unknown class";
}

TEST_F(ParserTest, NodeHelpers) {
  EXPECT_EQ(CountParseNodes(nullptr), 0);
  EXPECT_EQ(headless::Utf8(ParseNodeTypeName(2)), "MonadicOp");
  EXPECT_EQ(headless::Utf8(ParseNodeTypeName(3)), "<Unknown Parse Node Type>");
  // Class 2 is unknown, so no node is made.
  EXPECT_EQ(CreateParseNode(2), nullptr);
  ParseNode* parent = CreateParseNode(PARSENODE_CLASS_PLAIN);
  for (int i = 0; i < 3; ++i) AddParseChild(CreateParseNode(PARSENODE_CLASS_PLAIN), parent);
  AppendParseSibling(CreateParseNode(PARSENODE_CLASS_NSID), parent);
  // The count takes in the node, its three children and its one sibling.
  EXPECT_EQ(CountParseNodes(parent), 5);
  // Counting from the first child reaches the three children only.
  EXPECT_EQ(CountParseNodes(parent->child), 3);
  DeleteObj(parent);
}

TEST_F(ParserTest, PrecedencesAndTheStackTop) {
  for (const char* op : {"*", "/"}) EXPECT_EQ(DyadicOperatorPrecedence(op), 8);
  for (const char* op : {"<", "<=", ">", ">=", "==", "<>"}) EXPECT_EQ(DyadicOperatorPrecedence(op), 4);
  for (const char* op : {"!", "\\", "^", "%", "<=>", "="}) EXPECT_EQ(DyadicOperatorPrecedence(op), 0) << op;
  for (const char* op : {"!", "+", "-"}) EXPECT_EQ(MonadicOperatorPrecedence(op), 10);
  EXPECT_EQ(MonadicOperatorPrecedence("&"), 0);

  ParseStack stack;
  auto push = [&stack](LONG kind, LONG precedence) {
    SRNode* entry = NewObj<SRNode>();
    entry->kind = kind;
    entry->precedence = precedence;
    stack.Append(entry);
  };
  // An empty stack gives 0.
  EXPECT_EQ(TopOperatorPrecedence(&stack), 0);
  push(SRNODE_DYADIC, 3);
  push(SRNODE_OPERAND, 0);
  // The operand on top is skipped down to the dyadic entry below it, which gives 3.
  EXPECT_EQ(TopOperatorPrecedence(&stack), 3);
  push(SRNODE_OPEN, 0);
  push(SRNODE_OPERAND, 0);
  // The nearest entry below the operand is "(", which stops the search and gives 0.
  EXPECT_EQ(TopOperatorPrecedence(&stack), 0);
  EXPECT_FALSE(ReduceParseStack(&stack, PARSENODE_CLASS_NSID)) << "an operand after \"(\" fits no rule";
  // A null stack cannot be reduced.
  EXPECT_FALSE(ReduceParseStack(nullptr, PARSENODE_CLASS_NSID));
}

// Codes outside the enumeration, as an old caller might hand over, show the
// text of an expression that cannot be parsed.
TEST_F(ParserTest, EveryParseCodeShowsItsOwnTextInAMessageBox) {
  // Codes from PARSE_CODE_COUNT upward, and negative codes, show the same text as
  // PARSE_ERROR_TOO_LONG.
  const std::pair<ParseCode, LONG> cases[] = {
      {PARSE_OK, 10002},
      {PARSE_ERROR_CHARACTER, 10003},
      {PARSE_ERROR_SPECIAL, 10004},
      {PARSE_ERROR_CONTROL, 10005},
      {PARSE_ERROR_DOLLAR, 10006},
      {PARSE_ERROR_AT, 10007},
      {PARSE_ERROR_QUOTE, 10008},
      {PARSE_ERROR_TOKENIZER, 10009},
      {PARSE_ERROR_MEMORY, 10010},
      {PARSE_ERROR_UNREDUCED, 10011},
      {PARSE_ERROR_BRACKET, 10012},
      {PARSE_ERROR_MISPLACED, 10013},
      {PARSE_ERROR_TOO_LONG, 10014},
      {PARSE_CODE_COUNT, 10014},
      {static_cast<ParseCode>(-1), 10014},
      {static_cast<ParseCode>(99), 10014},
  };
  for (const auto& [code, message] : cases) {
    headless::ClearCaptures();
    PrintParseError(code);
    EXPECT_EQ(headless::MessageBoxText(), std::vector<std::string>{Text(message)}) << "code " << code;
    // An empty text would mean the id loads nothing.
    EXPECT_FALSE(Text(message).empty()) << message;
  }
}

// Whatever allocation fails, the parse gives the right tree or says that
// memory ran out; it never gives a tree that lacks an operator.
TEST_F(ParserTest, WithoutMemoryTheParseEndsWithCode8AndFreesEverything) {
  const std::string text = "!a & (b | !c)";
  // The expected tree is taken from a parse with no failure, then checked as prefix text.
  const std::string expected = Parse(text);
  ASSERT_EQ(expected, "(& (! a) (| b (! c)))");
  bool succeeded = false;
  // Each round fails the n-th allocation and goes on until a round parses in full; 99 rounds is
  // the ceiling.
  for (int64_t n = 1; !succeeded && n < 100; ++n) {
    const int64_t live = host::LiveAllocations();
    headless::ClearCaptures();
    host::FailNthAllocation(n);
    const std::string result = Parse(text);
    host::FailNthAllocation(0);
    succeeded = result == expected;
    if (!succeeded) {
      EXPECT_EQ(result, "error 8") << "allocation " << n;
    }
    // The count of live allocations is unchanged, so a failed parse freed all it made.
    EXPECT_EQ(host::LiveAllocations(), live) << "allocation " << n;
  }
  EXPECT_TRUE(succeeded);
}

TEST_F(ParserTest, AFailedReductionIsReportedOnTheConsole) {
  // The stack, then "!", "a", the node of a, "&": the sixth allocation is the "!" node.
  host::FailNthAllocation(6);
  EXPECT_EQ(Parse("!a & b"), "error 8");
  // The failed reduction writes its message to the console.
  EXPECT_EQ(headless::ConsoleText(), (std::vector<std::string>{Text(10001)}));
  host::FailNthAllocation(6);
  // The position is 3, the "&" whose arrival makes the parser reduce "!a".
  EXPECT_EQ(Failure("!a & b"), "error 8 at 3") << "at the operator whose arrival reduces";
}

TEST_F(ParserTest, TooManyOperatorsAreRefusedBeforeTheyNestTooDeeply) {
  std::string chain = "a";
  // Exactly MAX_PARSE_OPERATORS operators, the most allowed.
  for (LONG i = 0; i < MAX_PARSE_OPERATORS; ++i) chain += "&a";
  auto error = static_cast<ParseCode>(-1);
  const OwnedParseTree tree = ParseExpression(chain.c_str(), PARSENODE_CLASS_NSID, &error);
  ASSERT_TRUE(tree);
  // Each operator joins two operands, so MAX names plus one and MAX operators make 2*MAX+1 nodes.
  EXPECT_EQ(CountParseNodes(tree.Get()), 2 * MAX_PARSE_OPERATORS + 1);
  // With every name fulfilled, evaluating the deepest allowed tree must succeed and come out
  // valid.
  SetAllFulfilled(tree.Get(), TRUE);
  LONG valid = FALSE;
  EXPECT_TRUE(Evaluate(tree.Get(), &valid));
  EXPECT_TRUE(valid);

  // One operator past the limit is refused with PARSE_ERROR_TOO_LONG.
  EXPECT_EQ(Parse(chain + "&a"), "error " + std::to_string(PARSE_ERROR_TOO_LONG));
  EXPECT_EQ(Parse(std::string(100000, '!') + "a"), "error " + std::to_string(PARSE_ERROR_TOO_LONG));
  const std::string tooLong = "error " + std::to_string(PARSE_ERROR_TOO_LONG);
  // The extra "&" sits at index chain.size(), right after the last allowed operand.
  EXPECT_EQ(Failure(chain + "&a"), tooLong + " at " + std::to_string(chain.size())) << "at the operator too many";
  // A run of "!" is refused at index MAX_PARSE_OPERATORS, the first "!" past the limit.
  EXPECT_EQ(Failure(std::string(100000, '!') + "a"), tooLong + " at " + std::to_string(MAX_PARSE_OPERATORS));
}

}  // namespace
