/*
 * Tests single pattern nodes: creating a node of each known class, their text form, the indented
 * dump of a tree, appending children, refusing unknown classes and failed allocation, and deleting
 * whole trees. It also checks the message text of each error code. Node creates a node through
 * CreateRegExprNode and sets its literal texts, and each test deletes its root with DeleteObj.
 * Deleting a root is expected to free its children and its siblings too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/RegExprErrors.h"
#include "foundation/RegExprNode.h"
#include "headless/test_facade.h"
#include "host/memory_control.h"

namespace {

using Lines = std::vector<std::string>;

class RegExprNodeTest : public ::testing::Test {
 protected:
  void SetUp() override { headless::ClearCaptures(); }
  void TearDown() override {
    host::FailNthAllocation(0);
    headless::ClearCaptures();
  }

  // Fails the test, but still returns null, when the node cannot be made, so callers check the
  // result before using it.
  static RegExprNode* Node(LONG nodeClass, const char* before = "", const char* after = "") {
    RegExprNode* node = CreateRegExprNode(nodeClass);
    EXPECT_NE(node, nullptr);
    if (node) {
      node->before = String(before);
      node->after = String(after);
    }
    return node;
  }
};

TEST_F(RegExprNodeTest, FreshNodesOfEveryClassDescribeThemselves) {
  // The known classes are 0 to 5 and 13. Every fresh node shows empty texts, and a repeat node
  // shows Min=0 and Max=10000 as well.
  const std::pair<LONG, const char*> cases[] = {
      {REGEXPR_NODE_PLAIN, "RegExprNode: Class=0, Before=, After=, Matched="},
      {REGEXPR_NODE_ATOM, "RegExprNode: Class=1, Atom="},
      {REGEXPR_NODE_ANYCHAR, "RegExprNode: Class=2, Before=, After=, Matched="},
      {REGEXPR_NODE_ANYSTRING, "RegExprNode: Class=3, Before=, After=, Matched="},
      {REGEXPR_NODE_REPEAT, "RegExprNode: Class=4, Before=, After=, Matched=, Min=0, Max=10000"},
      {REGEXPR_NODE_ALT, "RegExprNode: Class=5, Before=, After=, Matched="},
      {REGEXPR_NODE_SEQUENCE, "RegExprNode: Class=13, Before=, After=, Matched="},
  };
  for (const auto& c : cases) {
    RegExprNode* node = Node(c.first);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->nodeClass, c.first);
    EXPECT_EQ(headless::Utf8(node->ToString()), c.second);
    EXPECT_EQ(node->next, nullptr);
    EXPECT_EQ(node->child, nullptr);
    DeleteObj(node);
  }
  EXPECT_TRUE(headless::MessageBoxText().empty());
}

TEST_F(RegExprNodeTest, TextFormsShowTheLiteralTexts) {
  // An atom's text form shows only its Before text as Atom=, so the After text set here never
  // appears.
  RegExprNode* atom = Node(REGEXPR_NODE_ATOM, "abc", "ignored");
  RegExprNode* repeat = Node(REGEXPR_NODE_REPEAT, "x", "y");
  EXPECT_EQ(headless::Utf8(atom->ToString()), "RegExprNode: Class=1, Atom=abc");
  EXPECT_EQ(headless::Utf8(repeat->ToString()), "RegExprNode: Class=4, Before=x, After=y, Matched=, Min=0, Max=10000");
  DeleteObj(atom);
  DeleteObj(repeat);
}

TEST_F(RegExprNodeTest, DumpPrintsDepthFirstWithChildrenThreeBlanksDeeper) {
  RegExprNode* atom = Node(REGEXPR_NODE_ATOM, "abc");
  atom->Dump(0);
  EXPECT_EQ(headless::ConsoleText(), Lines{"RegExprNode: Class=1, Atom=abc"});
  DeleteObj(atom);
  headless::ClearCaptures();

  RegExprNode* sequence = Node(REGEXPR_NODE_SEQUENCE, "a", "c");
  RegExprNode* repeat = Node(REGEXPR_NODE_REPEAT);
  // Children are attached to the repeat node before it joins the sequence, and the dump still
  // shows them under it.
  AddRegExprChild(Node(REGEXPR_NODE_ATOM, "in"), repeat);
  AddRegExprChild(Node(REGEXPR_NODE_ANYCHAR, "", "b"), sequence);
  AddRegExprChild(repeat, sequence);
  AddRegExprChild(Node(REGEXPR_NODE_ANYSTRING), sequence);
  // The start indent is 2, so the sequence is printed at 2 blanks, its children at 5 and the
  // grandchild at 8, each child followed by its own subtree.
  sequence->Dump(2);
  const Lines expected = {
      "  RegExprNode: Class=13, Before=a, After=c, Matched=",
      "     RegExprNode: Class=2, Before=, After=b, Matched=",
      "     RegExprNode: Class=4, Before=, After=, Matched=, Min=0, Max=10000",
      "        RegExprNode: Class=1, Atom=in",
      "     RegExprNode: Class=3, Before=, After=, Matched=",
  };
  EXPECT_EQ(headless::ConsoleText(), expected);
  DeleteObj(sequence);
}

TEST_F(RegExprNodeTest, ChildrenAreAppendedInOrder) {
  RegExprNode* parent = Node(REGEXPR_NODE_ALT);
  // Adding a null child changes nothing, both on an empty parent and at the end of a chain.
  AddRegExprChild(nullptr, parent);
  EXPECT_EQ(parent->child, nullptr);
  RegExprNode* first = Node(REGEXPR_NODE_ATOM, "1");
  RegExprNode* second = Node(REGEXPR_NODE_ATOM, "2");
  RegExprNode* third = Node(REGEXPR_NODE_ATOM, "3");
  // The first child becomes the parent's child, and each later one is linked to the next field of
  // the last child.
  AddRegExprChild(first, parent);
  AddRegExprChild(second, parent);
  AddRegExprChild(third, parent);
  EXPECT_EQ(parent->child, first);
  EXPECT_EQ(first->next, second);
  EXPECT_EQ(second->next, third);
  EXPECT_EQ(third->next, nullptr);
  AddRegExprChild(nullptr, parent);
  EXPECT_EQ(third->next, nullptr);
  DeleteObj(parent);
}

TEST_F(RegExprNodeTest, UnknownClassesAreRefused) {
  // Classes next to the known ones and a negative one are each refused with their number in the
  // message.
  for (const LONG nodeClass : {6, 12, 14, -1}) {
    headless::ClearCaptures();
    EXPECT_EQ(CreateRegExprNode(nodeClass), nullptr);
    EXPECT_EQ(headless::MessageBoxText(), Lines{"Unknown class: " + std::to_string(nodeClass)});
  }
}

TEST_F(RegExprNodeTest, NoMemoryIsReported) {
  // Failing the first allocation is enough to make creation fail and report no memory.
  host::FailNthAllocation(1);
  EXPECT_EQ(CreateRegExprNode(REGEXPR_NODE_ATOM), nullptr);
  EXPECT_EQ(headless::MessageBoxText(), Lines{"No memory to create regular expression node!"});
}

TEST_F(RegExprNodeTest, DeletingTheRootFreesEveryNodeOnce) {
  const int64_t before = host::LiveAllocations();
  RegExprNode* root = Node(REGEXPR_NODE_SEQUENCE);
  RegExprNode* child = Node(REGEXPR_NODE_REPEAT);
  AddRegExprChild(Node(REGEXPR_NODE_ATOM, "deep"), child);
  AddRegExprChild(child, root);
  AddRegExprChild(Node(REGEXPR_NODE_ANYCHAR), root);
  AddRegExprChild(Node(REGEXPR_NODE_ANYSTRING), root);
  // The alternative node is linked as the root's sibling, making 6 nodes in all: root, repeat,
  // atom, anychar, anystring and alternative.
  AppendRegExprSibling(Node(REGEXPR_NODE_ALT), root);
  EXPECT_EQ(host::LiveAllocations(), before + 6);
  DeleteObj(root);
  // DeleteObj also sets the pointer it is given to null.
  EXPECT_EQ(root, nullptr);
  // The count back at its start shows that the sibling and all nested children were freed with the
  // root, each once.
  EXPECT_EQ(host::LiveAllocations(), before);
}

// Far deeper and wider than any call stack would take, were nodes freed by recursion.
TEST_F(RegExprNodeTest, LongChainsAreFreedWithoutRecursion) {
  const int64_t before = host::LiveAllocations();
  constexpr int kNodes = 300000;
  RegExprNode* deep = Node(REGEXPR_NODE_SEQUENCE);
  RegExprNode* wide = Node(REGEXPR_NODE_SEQUENCE);
  RegExprNode* deepest = deep;
  RegExprNode* last = wide;
  // Builds a chain of 300000 children, each nested in the one before, and a chain of 300000
  // siblings; both must be freed completely.
  for (int i = 0; i < kNodes; ++i) {
    deepest->child = CreateRegExprNode(REGEXPR_NODE_SEQUENCE);
    deepest = deepest->child;
    last->next = CreateRegExprNode(REGEXPR_NODE_ANYCHAR);
    last = last->next;
    ASSERT_NE(deepest, nullptr);
    ASSERT_NE(last, nullptr);
  }
  DeleteObj(deep);
  DeleteObj(wide);
  EXPECT_EQ(host::LiveAllocations(), before);
}

TEST(RegExprErrorTest, MessagesByCode) {
  struct Case {
    LONG code;
    const char* message;
  };
  const Case cases[] = {
      {REGEXPR_ERROR_BRACKETS, "Invalid brackets in expression: ctx"},
      {REGEXPR_ERROR_SEPARATOR, "Invalid separator in expression: ctx"},
      {REGEXPR_ERROR_NESTING, "Invalid use of regexpr character in regexpr, or wrong nesting sequence: ctx"},
      {REGEXPR_ERROR_MISSING_NAME, "Missing expression name: ctx"},
      {REGEXPR_ERROR_UNKNOWN_CLASS, "Unknown class: ctx"},
      {REGEXPR_ERROR_NO_MEMORY, "No memory to create regular expression node!"},
      {REGEXPR_ERROR_UNKNOWN_NAME, "Unknown expression name: ctx"},
      {REGEXPR_ERROR_EMPTY_NAME, "RegExpr node name empty: ctx"},
      {REGEXPR_WARNING_PARAMETERS, "RegExpr must not have parameters, these will be ignored: ctx"},
      {REGEXPR_WARNING_NESTED, "RegExpr must not have nested expressions, these will be ignored: ctx"},
      {REGEXPR_ERROR_NEEDS_NESTED, "RegExpr needs nested expression: ctx"},
      {REGEXPR_ERROR_TOO_DEEP, "RegExpr nested too deeply: ctx"},
      {8, "Some unspecified error!"},
      {-5, "Some unspecified error!"},
  };
  for (const Case& c : cases) {
    headless::ClearCaptures();
    // Every code but REGEXPR_OK shows one message box and returns true, while codes outside the
    // table, such as 8 and -5, get the generic text.
    EXPECT_TRUE(PrintRegExprError(c.code, String("ctx")));
    EXPECT_EQ(headless::MessageBoxText(), Lines{c.message}) << c.code;
  }
  headless::ClearCaptures();
  // REGEXPR_OK returns false and shows nothing.
  EXPECT_FALSE(PrintRegExprError(REGEXPR_OK, String("ctx")));
  EXPECT_TRUE(headless::MessageBoxText().empty());
}

}  // namespace
