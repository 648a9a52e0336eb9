/*
 * Checks how objects are matched against name expressions. Named-structure tags on an object hold
 * lists of names, and a "!" entry withdraws a name. An object has the names given along its chain
 * of parents down to itself, with later lists and later mentions winning. ObjectMatchesExpression
 * marks the fulfilled flags on a parsed tree's name nodes from those names and then evaluates the
 * tree. CInheritedNameMatch must give the same answers while walking many objects. Faults in a
 * list, or an operator that can't be evaluated, print console lines and clear ok.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/NameExpressionMatch.h"
#include "foundation/Parser.h"
#include "host/documents.h"
#include "host/memory_control.h"
#include "host/string_codec.h"
#include "organiser/BrimwickIds.h"
#include "organiser/NameList.h"
#include "organiser/NamedStructureActions.h"
#include "organiser/VandrelNSAppliers.h"
#include "scene_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class NameExpressionMatchTest : public BrimwickSceneTest {
 protected:
  void SetUp() override {
    BrimwickSceneTest::SetUp();
    headless::ClearCaptures();
  }
  void TearDown() override {
    host::FailNthAllocation(0);
    for (ParseNode* tree : trees_) DeleteObj(tree);
  }

  ParseNode* Expression(const std::string& utf8) {
    // Starts at -1, so passing the check means ParseExpression itself wrote PARSE_OK.
    auto error = static_cast<ParseCode>(-1);
    // Take hands the tree to the caller, and trees_ holds it for deletion in TearDown.
    ParseNode* tree = ParseExpression(host::FromUtf8(utf8), PARSENODE_CLASS_NSID, &error).Take();
    EXPECT_EQ(error, PARSE_OK) << utf8;
    trees_.push_back(tree);
    return tree;
  }

  // Each call adds one more tag, so an object can carry several lists. tagName is the name shown
  // in the error lines for a faulty list.
  static BaseTag* Names(BaseObject* op, const std::string& utf8, const char* tagName = "names") {
    BaseTag* tag = headless::AddTag(op, ID_NAMEDSTRUCTURETAG);
    EXPECT_NE(tag, nullptr);
    tag->SetName(tagName);
    tag->GetDataInstance()->SetString(NAMEDSTRUCTURETAG_NAMES, host::FromUtf8(utf8));
    return tag;
  }

  // Whether op matches; ok must come out as expected.
  bool Matches(const std::string& expression, BaseObject* op, Bool ownOnly = FALSE, BaseObject* stopAt = nullptr,
               bool expectOk = true) {
    // -1 is neither TRUE nor FALSE, so the check proves that ok was set.
    LONG ok = -1;
    const Bool result = ObjectMatchesExpression(Expression(expression), &ok, ownOnly, op, stopAt);
    EXPECT_EQ(ok, expectOk ? TRUE : FALSE) << expression;
    return result;
  }

  // An expected console line: the resource string for id with detail appended.
  static std::string Line(LONG id, const std::string& detail = "") { return headless::Utf8(GeLoadString(id)) + detail; }

  std::vector<ParseNode*> trees_;
};

TEST_F(NameExpressionMatchTest, AnObjectWithoutNamesFulfilsNoName) {
  BaseObject* op = Add("plain", Add("parent"));
  EXPECT_FALSE(Matches("a", op));
  EXPECT_TRUE(Matches("!a", op));
  EXPECT_TRUE(headless::ConsoleText().empty());
}

TEST_F(NameExpressionMatchTest, AChildWithdrawsANameItsParentGives) {
  BaseObject* parent = Add("parent");
  Names(parent, "a b");
  BaseObject* child = Add("child", parent);
  Names(child, "!b");
  // The child inherits a but withdraws b. With ownOnly TRUE only the child's own list counts, and
  // "!b" gives no name, so even a fails.
  EXPECT_TRUE(Matches("a", child));
  EXPECT_FALSE(Matches("b", child));
  EXPECT_FALSE(Matches("a", child, TRUE));
  EXPECT_FALSE(Matches("b", child, TRUE));
  EXPECT_TRUE(Matches("b", parent));
}

TEST_F(NameExpressionMatchTest, TheWalkUpwardsEndsAtStopAt) {
  BaseObject* top = Add("top");
  Names(top, "t");
  BaseObject* middle = Add("middle", top);
  Names(middle, "m");
  BaseObject* low = Add("low", middle);
  // With stopAt set to middle, the walk takes middle's names but not top's, so t is absent. An
  // object off the chain, like nullptr, lets the walk reach the root.
  EXPECT_TRUE(Matches("m & !t", low, FALSE, middle));
  EXPECT_TRUE(Matches("m & t", low, FALSE, nullptr));
  EXPECT_TRUE(Matches("m & t", low, FALSE, Add("elsewhere")));
}

// Far deeper than a call stack would take, were the parents walked by recursion.
TEST_F(NameExpressionMatchTest, TheDeepestObjectOfAVeryDeepSceneIsSelectedByItsParentsNames) {
  // The root gives a and b, the middle depth withdraws b and gives c, and the deepest object gives
  // d. The scene is then saved, reloaded and searched in the loaded document.
  constexpr int kDepth = 200000;
  BaseObject* op = nullptr;
  for (int depth = 0; depth < kDepth; ++depth) {
    op = Add("o", op);
    if (depth == 0) Names(op, "a b");
    if (depth == kDepth / 2) Names(op, "!b c");
  }
  Names(op, "d");
  std::string error;
  BaseDocument* loaded = headless::SaveAndReload(doc_, &error);
  ASSERT_NE(loaded, nullptr) << error;
  host::SetActiveDocument(loaded);
  BaseObject* deepest = loaded->GetFirstObject();
  while (deepest->GetDown()) deepest = deepest->GetDown();
  loaded->SetActiveObject(deepest);

  // Only the active object's branch is searched, and blocking tags are ignored. "a & !b & c & d"
  // holds for the deepest object only through names from all three tagged levels.
  NSSelectionRequest request;
  request.mode = NS_SELECT_ONLY;
  request.walk.scope = NSScope::ActiveBranches;
  request.walk.respectBlocking = FALSE;
  EXPECT_TRUE(SelectByExpression("a & !b & c & d", request));
  EXPECT_TRUE(deepest->GetBit(BIT_ACTIVE));
  EXPECT_TRUE(SelectByExpression("b", request));
  EXPECT_FALSE(deepest->GetBit(BIT_ACTIVE)) << "the middle object withdrew b";
  EXPECT_TRUE(headless::ConsoleText().empty());
}

TEST_F(NameExpressionMatchTest, WithoutMemoryForALongChainOfParentsTheMatchIsNotOk) {
  BaseObject* op = nullptr;
  std::string path;
  // path builds the expected object path: 100 names "o" joined by colons.
  for (int depth = 0; depth < 100; ++depth) {
    op = Add("o", op);
    path += depth ? ":o" : "o";
  }
  Names(op, "a");
  ParseNode* tree = Expression("a");
  // The first allocation fails while the chain of parents is built. The match then clears ok and
  // prints the allocation message and the object's path.
  host::FailNthAllocation(1);
  LONG ok = TRUE;
  ObjectMatchesExpression(tree, &ok, FALSE, op, nullptr);
  host::FailNthAllocation(0);
  EXPECT_FALSE(ok);
  EXPECT_EQ(headless::ConsoleText(),
            (Lines{"[MarkNamesFromTags()] Could not allocate the chain of parents!", Line(10030, path)}));
  headless::ClearCaptures();
  EXPECT_TRUE(Matches("a", op)) << "with memory again";
}

// The result, ok, flags and console lines of one match.
struct MatchSeen {
  Bool result;
  LONG ok;
  std::string flags;
  Lines console;
  bool operator==(const MatchSeen& o) const {
    return result == o.result && ok == o.ok && flags == o.flags && console == o.console;
  }
};

void PrintTo(const MatchSeen& m, std::ostream* os) {
  *os << "result " << m.result << " ok " << m.ok << " flags " << m.flags << " lines";
  for (const std::string& line : m.console) *os << " [" << line << "]";
}

// Visits siblings and their children in order. A name node adds '1' or '0', and every node adds
// its children's string in parentheses, so a fulfilled leaf name gives "1()".
std::string Flags(ParseNode* tree) {
  std::string flags;
  for (; tree; tree = tree->next) {
    if (tree->nodeClass == PARSENODE_CLASS_NSID) flags += static_cast<ParseNodeNSId*>(tree)->fulfilled ? '1' : '0';
    flags += "(" + Flags(tree->child) + ")";
  }
  return flags;
}

template <typename Match>
MatchSeen SeeMatch(ParseNode* tree, Match match) {
  // Cleared first, so the console holds only the lines of this match.
  headless::ClearCaptures();
  LONG ok = -1;
  const Bool result = match(&ok);
  return {result, ok, Flags(tree), headless::ConsoleText()};
}

// A walk keeps the marks of the parents from one object to the next; each
// object must still come out as when it is matched alone, faulty lists,
// withdrawn names and unsupported operators included, in walk order and in
// any other.
TEST_F(NameExpressionMatchTest, AWalkMatchesEveryObjectAsTheObjectAloneDoes) {
  // Withdrawals and re-additions at several depths. A withdraws a and A1 gives it back. B has two
  // lists, and the later one withdraws c and gives a. B1's and B2's lists are faulty, B11
  // withdraws y, D quotes a, and Top2 starts a second tree.
  BaseObject* root = Add("Root");
  Names(root, "a y");
  BaseObject* a = Add("A", root);
  Names(a, "!a b");
  BaseObject* a1 = Add("A1", a);
  Names(a1, "a");
  BaseObject* a11 = Add("A11", a1);
  BaseObject* a2 = Add("A2", a);
  BaseObject* b = Add("B", root);
  Names(b, "c");
  Names(b, "!c a", "second");
  BaseObject* b1 = Add("B1", b);
  Names(b1, "a & b ~", "faulty");
  BaseObject* b11 = Add("B11", b1);
  Names(b11, "!y");
  BaseObject* b2 = Add("B2", b);
  Names(b2, "!!a c");
  BaseObject* c = Add("C", root);
  BaseObject* top2 = Add("Top2");
  BaseObject* d = Add("D", top2);
  Names(d, "\"a\", b");

  // walk visits objects parents first in tree order. jumps revisits some, skips about and crosses
  // to Top2, so marks kept from an earlier object must never change a later one's answer.
  const std::vector<BaseObject*> walk = {root, a, a1, a11, a2, b, b1, b11, b2, c, top2, d};
  const std::vector<BaseObject*> jumps = {a11, d, b11, a, root, a11, b2, c, a1, a1};
  // "a + b" has an operator that can't be evaluated, so its error lines are compared too.
  for (const char* text : {"a", "a & !b", "c | y & b", "a + b", "!(a | b | c | y)"}) {
    for (const auto& order : {walk, jumps}) {
      ParseNode* tree = Expression(text);
      // One matcher serves a whole order, so whatever it keeps between objects is exercised.
      CInheritedNameMatch walking(tree);
      for (BaseObject* op : order) {
        const MatchSeen seen = SeeMatch(tree, [&](LONG* ok) { return walking.Matches(op, FALSE, ok); });
        const MatchSeen alone =
            SeeMatch(tree, [&](LONG* ok) { return ObjectMatchesExpression(tree, ok, FALSE, op, nullptr); });
        EXPECT_EQ(seen, alone) << text << " at " << headless::Utf8(GetObjectPath(op));
      }
    }
  }
}

// A text of bad characters would print two lines per character at every
// match.
TEST_F(NameExpressionMatchTest, ATextShowsTheLinesOfItsFirstHundredErrorsAndCountsTheRest) {
  // count "~ " faults, followed by one good name a.
  const auto bad = [](int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "~ ";
    return host::FromUtf8(text + "a");
  };
  const auto markLines = [&](int count) {
    headless::ClearCaptures();
    EXPECT_FALSE(MarkNames(Expression("a"), bad(count)));
    return headless::ConsoleText();
  };
  const auto readLines = [&](int count) {
    headless::ClearCaptures();
    CNameList names;
    EXPECT_FALSE(names.ReadFromString(bad(count), TRUE, nullptr));
    EXPECT_EQ(names.GetCount(), 1) << "the name after the errors is read";
    return headless::ConsoleText();
  };
  struct Case {
    int errors;
    size_t lines;
    std::string last;
  };
  // Each fault prints two lines. The first 100 faults are printed in full, giving 200 lines. From
  // 101 on, one last line gives how many went unprinted: 101 leaves 1, and 4000 leaves 3900.
  const Case cases[] = {
      {1, 2, Line(10017, "~")},
      {100, 200, Line(10017, "~")},
      {101, 201, Line(10034, "1")},
      {4000, 201, Line(10034, "3900")},
  };
  for (const Case& c : cases) {
    for (const Lines& lines : {markLines(c.errors), readLines(c.errors)}) {
      ASSERT_EQ(lines.size(), c.lines) << c.errors;
      EXPECT_EQ(lines[0], Line(10015)) << c.errors;
      // Index 199 is the last detail line when all 100 are printed; with fewer lines, index 1 is
      // checked instead.
      EXPECT_EQ(lines[199 < lines.size() ? 199 : 1], Line(10017, "~")) << c.errors;
      EXPECT_EQ(lines.back(), c.last) << c.errors;
    }
  }
}

TEST_F(NameExpressionMatchTest, LaterListsAndLaterMentionsWin) {
  BaseObject* op = Add("object");
  // In "a b !b" the later !b removes b, and the second list "!a" removes a.
  Names(op, "a b !b");
  Names(op, "!a");
  EXPECT_FALSE(Matches("a", op));
  EXPECT_FALSE(Matches("b", op));
  EXPECT_TRUE(Matches("!a & !b", op));
}

// An expression of many names is marked through a sorted index of its names;
// without memory for the index the tree is walked, with the same flags.
TEST_F(NameExpressionMatchTest, ExpressionsOfManyNamesMatchAlikeWithOrWithoutMemoryForTheirIndex) {
  std::string expression = "n0";
  // Builds names n0 to n199: an i not divisible by 3 joins with "| n", any other with "& !n", e.g.
  // "n0 | n1 | n2 & !n3 | n4".
  for (int i = 1; i < 200; ++i) expression += (i % 3 ? " | n" : " & !n") + std::to_string(i);
  BaseObject* parent = Add("parent");
  Names(parent, "n3 n6 n9 n150 n199 n42");
  BaseObject* child = Add("child", parent);
  Names(child, "!n42 n1 n1 !n3");
  ParseNode* tree = Expression(expression);
  // With failFirst 1, the first allocation of each match fails. Both settings must give the same
  // result and keep ok TRUE.
  for (int failFirst : {0, 1}) {
    host::FailNthAllocation(failFirst);
    for (Bool ownOnly : {FALSE, TRUE}) {
      LONG ok = -1;
      const Bool viaIndex = ObjectMatchesExpression(tree, &ok, ownOnly, child, nullptr);
      // Disarmed before the reference is built, then re-armed below so the next pass fails alike.
      host::FailNthAllocation(0);
      EXPECT_EQ(ok, TRUE);
      // The reference: the tree's flags set one name at a time by walking it.
      SetAllFulfilled(tree, FALSE);
      if (!ownOnly)
        for (const char* name : {"n3", "n6", "n9", "n150", "n199", "n42"}) SetFulfilledByName(tree, name, TRUE);
      SetFulfilledByName(tree, "n42", FALSE);
      SetFulfilledByName(tree, "n1", TRUE);
      SetFulfilledByName(tree, "n3", FALSE);
      EXPECT_EQ(viaIndex, Evaluate(tree, nullptr)) << "ownOnly " << ownOnly << ", failing " << failFirst;
      host::FailNthAllocation(failFirst);
    }
  }
  host::FailNthAllocation(0);
  EXPECT_TRUE(headless::ConsoleText().empty());
}

TEST_F(NameExpressionMatchTest, SeparatorsAndQuotesReadAsBlanksAndNames) {
  BaseObject* op = Add("object");
  // Comma, semicolon and tab separate names, quotes make "d e" one name, and !"f" withdraws a
  // quoted name.
  Names(op, "a, b;c \"d e\"\t!\"f\";");
  EXPECT_TRUE(Matches("a & b & c & \"d e\" & !f", op));
  EXPECT_FALSE(Matches("d", op));
}

TEST_F(NameExpressionMatchTest, ExcludedMiddleHoldsOnEveryWellFormedObject) {
  BaseObject* parent = Add("parent");
  Names(parent, "a");
  BaseObject* child = Add("child", parent);
  Names(child, "!a b");
  // Holds for a named object, for one whose inherited a is withdrawn, and for one with no names.
  for (BaseObject* op : {parent, child, Add("plain")}) {
    EXPECT_TRUE(Matches("a | !a", op)) << headless::Utf8(op->GetName());
    EXPECT_FALSE(Matches("a & !a", op)) << headless::Utf8(op->GetName());
  }
}

TEST_F(NameExpressionMatchTest, AFaultyListIsReportedAndStillMarksWhatItCould) {
  BaseObject* parent = Add("Root");
  BaseObject* op = Add("Arm", parent);
  Names(op, "!!a b", "faulty");
  // The list "!!a b" is faulty: ok comes back FALSE and four lines name the fault, the tag and the
  // object's path, yet b is still marked.
  EXPECT_FALSE(Matches("a", op, FALSE, nullptr, false));
  EXPECT_EQ(headless::ConsoleText(), (Lines{Line(10015), Line(10022), Line(10029, "faulty"), Line(10030, "Root:Arm")}));
  EXPECT_TRUE(Matches("b", op, FALSE, nullptr, false)) << "the value is still given";
}

TEST_F(NameExpressionMatchTest, EveryErrorOfAListHasItsLines) {
  struct Case {
    const char* names;
    Lines lines;
  };
  // Each case expects its fault's lines and a FALSE return; "a (b)" yields two pairs of lines, one
  // per parenthesis.
  const Case cases[] = {
      {"a & b", {Line(10015), Line(10023, "&")}},
      {"a 12", {Line(10015), Line(10024, "12")}},
      {"a (b)", {Line(10015), Line(10024, "("), Line(10015), Line(10024, ")")}},
      {"_a", {Line(10015), Line(10016, "_")}},
      {"a ~", {Line(10015), Line(10017, "~")}},
      {"a \x02", {Line(10015), Line(10018)}},
      {"$ a", {Line(10015), Line(10019)}},
      {"@", {Line(10015), Line(10020)}},
      {"\"a", {Line(10015), Line(10021)}},
  };
  for (const Case& c : cases) {
    headless::ClearCaptures();
    ParseNode* tree = Expression("a");
    EXPECT_FALSE(MarkNames(tree, host::FromUtf8(c.names))) << c.names;
    EXPECT_EQ(headless::ConsoleText(), c.lines) << c.names;
  }
  headless::ClearCaptures();
  // A lone trailing "!" counts as no fault.
  EXPECT_TRUE(MarkNames(Expression("a"), "a !"));
  EXPECT_TRUE(headless::ConsoleText().empty()) << "a \"!\" at the end has no effect";
}

TEST_F(NameExpressionMatchTest, OperatorsThatCannotBeEvaluatedAreReportedOnce) {
  BaseObject* op = Add("object");
  // An operator that can't be evaluated makes both the result and ok FALSE, and it is reported
  // once, with the object's path.
  EXPECT_FALSE(Matches("a + b", op, FALSE, nullptr, false));
  EXPECT_EQ(headless::ConsoleText(), (Lines{Line(10025), Line(10026, "+"), Line(10030, "object")}));

  headless::ClearCaptures();
  LONG valid = TRUE;
  // Evaluate alone reports each of the three operators with two lines, gives unary - its own
  // detail string, and prints no path since no object is given.
  EXPECT_FALSE(Evaluate(Expression("(a < b) | (c * d) | -e"), &valid));
  EXPECT_FALSE(valid);
  EXPECT_EQ(headless::ConsoleText(),
            (Lines{Line(10025), Line(10026, "<"), Line(10025), Line(10026, "*"), Line(10025), Line(10027, "-")}));
}

TEST_F(NameExpressionMatchTest, AnUnknownNodeTypeIsReported) {
  ParseNode* tree = Expression("a");
  // 7 is set as a node type that Evaluate doesn't handle; it clears valid and reports the type
  // together with the node's name.
  tree->type = 7;
  LONG valid = TRUE;
  EXPECT_FALSE(Evaluate(tree, &valid));
  EXPECT_FALSE(valid);
  EXPECT_EQ(headless::ConsoleText(), (Lines{Line(10025), Line(10028, "7, a")}));
}

TEST_F(NameExpressionMatchTest, FlagsAreSetByNameOrAll) {
  ParseNode* tree = Expression("a & (b | a)");
  // Every node named a is marked, so "a & (b | a)" holds with b left unmarked.
  SetFulfilledByName(tree, "a", TRUE);
  LONG valid = FALSE;
  EXPECT_TRUE(Evaluate(tree, &valid));
  EXPECT_TRUE(valid);
  SetAllFulfilled(tree, FALSE);
  EXPECT_FALSE(Evaluate(tree, &valid));
  SetAllFulfilled(tree, TRUE);
  EXPECT_TRUE(static_cast<ParseNodeNSId*>(tree)->fulfilled) << "operator nodes carry the flag too";
}

TEST_F(NameExpressionMatchTest, PlainNodesCarryNoFlags) {
  auto error = static_cast<ParseCode>(-1);
  // Parsed with the plain node class, so nothing in this tree can be marked.
  ParseNode* tree = ParseExpression("a | !b", PARSENODE_CLASS_PLAIN, &error).Take();
  trees_.push_back(tree);
  ASSERT_NE(tree, nullptr);
  BaseObject* op = Add("object");
  Names(op, "a");
  LONG ok = FALSE;
  EXPECT_TRUE(ObjectMatchesExpression(tree, &ok, FALSE, op, nullptr)) << "a reads as not fulfilled, !b as TRUE";
  EXPECT_TRUE(ok);
}

}  // namespace
