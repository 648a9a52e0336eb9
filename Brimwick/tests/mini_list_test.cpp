/*
 * Checks the mini list: a linked list of named, selectable nodes. It covers moving the selected
 * block, copying, moving and extracting selected nodes into another list, delete and deselect,
 * lookup by name, cloning, exchanging the selection with a SimpleListView, and two text forms.
 * Compile-time checks show that operations taking a target list accept only a list of the same
 * node type. Allocation failure is armed through host::FailNthAllocation to show what is skipped
 * or kept when memory runs out. The fixture clears captured console text first and disarms the
 * failure after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/MiniList.h"
#include "headless/test_facade.h"
#include "host/memory_control.h"

namespace {

// Whether the operations of List with a target accept a Target, which a
// list of other nodes must not be.
template <class List, class Target, class = void>
struct TakesTargetOf : std::false_type {};
// Chosen only when all six calls compile with a Target*; if any call is rejected, substitution
// fails and the false primary template applies.
template <class List, class Target>
struct TakesTargetOf<
    List, Target,
    std::void_t<decltype(std::declval<const List&>().CopyTo(std::declval<Target*>(), TRUE)),
                decltype(std::declval<const List&>().CopySelectedTo(std::declval<Target*>(), TRUE)),
                decltype(std::declval<const List&>().AppendCopiesTo(std::declval<Target*>(), TRUE)),
                decltype(std::declval<const List&>().AppendSelectedCopiesTo(std::declval<Target*>(), TRUE)),
                decltype(std::declval<List&>().MoveSelectedTo(std::declval<Target*>(), TRUE)),
                decltype(std::declval<List&>().ExtractSelectedTo(std::declval<Target*>(), TRUE))>> : std::true_type {};

// Two node types that are alike in all but type, so the asserts below show that a list's node type
// alone decides which targets it accepts.
struct AppleNode : TinyListNodeOf<AppleNode, CMiniListNode> {
  void CopyFields(AppleNode*) const {}
};
struct PearNode : TinyListNodeOf<PearNode, CMiniListNode> {
  void CopyFields(PearNode*) const {}
};

static_assert(TakesTargetOf<MiniListOf<AppleNode>, MiniListOf<AppleNode>>::value);
static_assert(TakesTargetOf<CMiniList, CMiniList>::value);
// Apple lists reject Pear lists and the plain CMiniList as targets, and CMiniList rejects
// CTinyList, while same-type targets are accepted above.
static_assert(!TakesTargetOf<MiniListOf<AppleNode>, MiniListOf<PearNode>>::value);
static_assert(!TakesTargetOf<MiniListOf<AppleNode>, CMiniList>::value);
static_assert(!TakesTargetOf<CMiniList, CTinyList>::value);

class MiniListTest : public ::testing::Test {
 protected:
  void SetUp() override { headless::ClearCaptures(); }
  void TearDown() override { host::FailNthAllocation(0); }

  // One node per letter of names; the letters in selected are selected.
  static void Fill(CMiniList& list, const std::string& names, const std::string& selected = "") {
    for (char letter : names) {
      CMiniListNode* node = NewObj<CMiniListNode>();
      node->name = std::string(1, letter).c_str();
      // A node is selected when its letter appears anywhere in selected, so repeated letters share
      // one state.
      node->selected = selected.find(letter) != std::string::npos;
      list.Append(node);
    }
  }

  static std::string Names(const CMiniList& list) {
    std::string names;
    // Names are single letters, so the result spells the list front to back.
    for (CMiniListNode* node = list.GetFirst(); node; node = node->GetNext()) names += headless::Utf8(node->name);
    return names;
  }

  static std::string Selected(const CMiniList& list) {
    std::string names;
    for (CMiniListNode* node = list.GetFirst(); node; node = node->GetNext())
      if (node->selected) names += headless::Utf8(node->name);
    return names;
  }

  static std::vector<LONG> ViewLines(const SimpleListView& view) {
    BaseSelect select;
    view.GetSelection(&select);
    std::vector<LONG> lines;
    for (LONG line = 0; line < view.GetItemCount(); ++line)
      if (select.IsSelected(line)) lines.push_back(line);
    return lines;
  }

  static void FillView(SimpleListView& view, LONG lines, std::initializer_list<LONG> selected) {
    for (LONG id = 0; id < lines; ++id) view.SetItem(id, BaseContainer());
    BaseSelect select;
    for (LONG line : selected) select.Select(line);
    view.SetSelection(&select);
  }
};

TEST_F(MiniListTest, MovingTheSelectionKeepsBlocksTogetherAndStopsAtTheEnds) {
  struct Case {
    const char* operation;
    void (CMiniList::*move)();
    std::string selected;
    std::string expected;
  };
  // Traces on ABCD: up with BD swaps each selected node with the one above it, giving BADC, while
  // BC moves as one block, giving BCAD. When a selected node already sits at the end it moves
  // toward, as A does for up with AC or D for down with BD, nothing moves at all. Top and bottom
  // keep the selected nodes in their order: BD to the top gives BDAC.
  const Case cases[] = {
      {"up", &CMiniList::MoveSelectedUp, "BD", "BADC"},
      {"up", &CMiniList::MoveSelectedUp, "BC", "BCAD"},
      {"up", &CMiniList::MoveSelectedUp, "AC", "ABCD"},
      {"down", &CMiniList::MoveSelectedDown, "AC", "BADC"},
      {"down", &CMiniList::MoveSelectedDown, "BC", "ADBC"},
      {"down", &CMiniList::MoveSelectedDown, "BD", "ABCD"},
      {"top", &CMiniList::MoveSelectedToTop, "BD", "BDAC"},
      {"top", &CMiniList::MoveSelectedToTop, "ABCD", "ABCD"},
      {"top", &CMiniList::MoveSelectedToTop, "A", "ABCD"},
      {"bottom", &CMiniList::MoveSelectedToBottom, "AC", "BDAC"},
      {"bottom", &CMiniList::MoveSelectedToBottom, "D", "ABCD"},
      {"bottom", &CMiniList::MoveSelectedToBottom, "", "ABCD"},
  };
  for (const Case& c : cases) {
    CMiniList list;
    Fill(list, "ABCD", c.selected);
    (list.*c.move)();
    EXPECT_EQ(Names(list), c.expected) << c.operation << " with " << c.selected;
    // After relinking, the end nodes must have no outer links.
    EXPECT_EQ(list.GetLast()->GetNext(), nullptr);
    EXPECT_EQ(list.GetFirst()->GetPrev(), nullptr);
  }
  // Each move on an empty list must do nothing.
  CMiniList empty;
  empty.MoveSelectedUp();
  empty.MoveSelectedDown();
  empty.MoveSelectedToTop();
  empty.MoveSelectedToBottom();
  EXPECT_TRUE(empty.IsEmpty());
}

TEST_F(MiniListTest, CopySelectedToEmptiesTheTargetAndLeavesTheSourceAsItWas) {
  CMiniList source, target;
  Fill(source, "ABCD", "BD");
  Fill(target, "XY", "X");
  // The flag decides the copies' selection: TRUE here gives selected copies, and FALSE below gives
  // none. The Copy calls empty the target first, unlike the Append forms, which add after its
  // nodes.
  source.CopySelectedTo(&target, TRUE);
  EXPECT_EQ(Names(target), "BD");
  EXPECT_EQ(Selected(target), "BD");
  EXPECT_EQ(Names(source), "ABCD");
  EXPECT_EQ(Selected(source), "BD");
  EXPECT_NE(target.GetFirst(), source.GetFirst()->GetNext()) << "copies are new nodes";

  source.CopyTo(&target, FALSE);
  EXPECT_EQ(Names(target), "ABCD");
  EXPECT_EQ(Selected(target), "");
  source.AppendSelectedCopiesTo(&target, FALSE);
  EXPECT_EQ(Names(target), "ABCDBD");
  // A null target must be ignored by both calls.
  source.CopySelectedTo(nullptr, TRUE);
  source.AppendCopiesTo(nullptr, TRUE);
}

TEST_F(MiniListTest, MoveSelectedToHandsOverExactlyTheSelectedNodes) {
  CMiniList source, target;
  Fill(source, "ABCDE", "ACE");
  Fill(target, "XY");
  // Node C is kept to show that the moved node is the same object, not a copy.
  CMiniListNode* c = source.GetFirst()->GetNext()->GetNext();
  // Replaces the target's XY with the selected nodes and removes them from the source; with FALSE
  // they arrive unselected.
  source.MoveSelectedTo(&target, FALSE);
  EXPECT_EQ(Names(source), "BD");
  EXPECT_EQ(Names(target), "ACE");
  EXPECT_EQ(Selected(target), "");
  EXPECT_EQ(target.GetFirst()->GetNext(), c) << "the nodes themselves move";

  source.ExtractSelectedTo(&target, TRUE);
  EXPECT_EQ(Names(target), "ACE") << "nothing selected is left";
  source.GetFirst()->selected = TRUE;
  // ExtractSelectedTo adds after the target's nodes, and with TRUE the moved B stays selected.
  source.ExtractSelectedTo(&target, TRUE);
  EXPECT_EQ(Names(target), "ACEB");
  EXPECT_EQ(Selected(target), "B");
}

TEST_F(MiniListTest, ExtractingToNoTargetKeepsTheNodes) {
  CMiniList source;
  Fill(source, "ABC", "B");
  // Without a target, neither call takes nodes out of the source or changes their selection.
  source.ExtractSelectedTo(nullptr, FALSE);
  source.MoveSelectedTo(nullptr, FALSE);
  EXPECT_EQ(Names(source), "ABC");
  EXPECT_EQ(Selected(source), "B");
}

TEST_F(MiniListTest, DeleteAndDeselectActOnTheSelectedNodes) {
  CMiniList list;
  Fill(list, "ABCD", "ABD");
  // Counted before deleting, to show that the three removed nodes are freed and not only unlinked.
  const int64_t live = host::LiveAllocations();
  list.DeleteSelected();
  EXPECT_EQ(Names(list), "C");
  EXPECT_EQ(host::LiveAllocations(), live - 3);
  list.GetFirst()->selected = TRUE;
  list.DeselectAll();
  EXPECT_EQ(Selected(list), "");
}

TEST_F(MiniListTest, FindByNameGivesTheFrontNodeOfThatName) {
  CMiniList list;
  // On ABAB, lookup returns the first node with a name, tells case apart, and finds nothing for an
  // empty name.
  Fill(list, "ABAB");
  EXPECT_EQ(list.FindByName("B"), list.GetFirst()->GetNext());
  EXPECT_EQ(list.FindByName("A"), list.GetFirst());
  EXPECT_EQ(list.FindByName("a"), nullptr);
  EXPECT_EQ(list.FindByName(""), nullptr);
}

TEST_F(MiniListTest, ACloneHasTheDataButIsNotSelected) {
  CMiniListNode node;
  node.name = "arm";
  node.displayId = 42;
  node.selected = TRUE;
  // The clone copies name and displayId but starts unselected; the caller deletes it.
  CMiniListNode* copy = node.CloneAs();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->name == String("arm"));
  EXPECT_EQ(copy->displayId, 42);
  EXPECT_FALSE(copy->selected);
  DeleteObj(copy);

  CMiniList list;
  Fill(list, "AB", "AB");
  // A list clone also clears every selection, as CloneAs does for each node.
  CMiniList* clone = list.Clone();
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(Names(*clone), "AB");
  EXPECT_EQ(Selected(*clone), "");
  DeleteObj(clone);
}

TEST_F(MiniListTest, ANodeThatCannotBeCopiedIsLeftOut) {
  CMiniList source, target;
  Fill(source, "ABC");
  // Arming 2 fails the second allocation, and the target then lacks B: a copy that fails is left
  // out and the rest still follow. Arming 1 makes Clone give nullptr.
  host::FailNthAllocation(2);
  source.AppendCopiesTo(&target, FALSE);
  EXPECT_EQ(Names(target), "AC");
  host::FailNthAllocation(1);
  EXPECT_EQ(source.Clone(), nullptr);
}

TEST_F(MiniListTest, TheSelectionIsReadFromTheViewLineByLine) {
  CMiniList list;
  Fill(list, "ABC", "B");
  SimpleListView view;
  FillView(view, 3, {0, 2});
  list.ReadSelectionFromView(&view);
  EXPECT_EQ(Selected(list), "AC");

  SimpleListView longer;
  FillView(longer, 6, {1, 4, 5});
  list.ReadSelectionFromView(&longer);
  EXPECT_EQ(Selected(list), "B") << "lines past the list select nothing";
}

TEST_F(MiniListTest, TheSelectionIsWrittenToTheViewLineByLine) {
  CMiniList list;
  Fill(list, "ABCD", "BD");
  SimpleListView view;
  FillView(view, 4, {0});
  list.WriteSelectionToView(&view);
  EXPECT_EQ(ViewLines(view), (std::vector<LONG>{1, 3}));
}

TEST_F(MiniListTest, WithoutMemoryOrViewTheSelectionStaysAsItWas) {
  CMiniList list;
  Fill(list, "ABC", "B");
  SimpleListView view;
  FillView(view, 3, {0});
  // When the first allocation fails, reading leaves the list's selection as it was and writing
  // leaves the view's; a null view is ignored by both.
  host::FailNthAllocation(1);
  list.ReadSelectionFromView(&view);
  EXPECT_EQ(Selected(list), "B");
  host::FailNthAllocation(1);
  list.WriteSelectionToView(&view);
  EXPECT_EQ(ViewLines(view), (std::vector<LONG>{0}));
  list.ReadSelectionFromView(nullptr);
  list.WriteSelectionToView(nullptr);
  EXPECT_EQ(Selected(list), "B");
}

TEST_F(MiniListTest, TextFormsListEveryNodeWithItsPosition) {
  CMiniList list;
  // An empty list still prints its count and the colon.
  EXPECT_EQ(headless::Utf8(list.ToString()), "(0 elements: )");
  Fill(list, "ab");
  // Positions count from 1, and displayId prints as stored, negative values included.
  list.GetLast()->displayId = -7;
  EXPECT_EQ(headless::Utf8(list.ToString()),
            "(2 elements: [1] CMiniListNode: (Name: a, DisplayID: 0), [2] CMiniListNode: (Name: b, DisplayID: -7))");
  // With 1, each line starts with one space, and each nesting level adds two more.
  list.Dump(1);
  EXPECT_EQ(headless::ConsoleText(), (std::vector<std::string>{
                                         " (2 elements",
                                         " Element 1:",
                                         "   CMiniListNode: ",
                                         "     Name: a",
                                         "     DisplayID: 0",
                                         " Element 2:",
                                         "   CMiniListNode: ",
                                         "     Name: b",
                                         "     DisplayID: -7",
                                         " )",
                                     }));
}

}  // namespace
