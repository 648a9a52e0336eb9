// Value classes hold one handle to the host's data, made on their first
// change: an empty value owns nothing, and copies, moves and self-use behave
// as they would with the data inline.
#include <gtest/gtest.h>

#include "c4d.h"
#include "headless/test_facade.h"

namespace {

// Assigning and appending a string to itself keep the text: "ab" doubles to "abab". A string that
// was moved from reads as empty and still takes an append, giving "c" + "abab".
TEST(ValueHandles, AStringUsedOnItselfKeepsItsText) {
  String text("ab");
  const String& same = text;
  text = same;
  text += same;
  EXPECT_EQ(headless::Utf8(text), "abab");
  EXPECT_EQ(text.Compare(same), 0);

  String moved(std::move(text));
  EXPECT_EQ(text.GetLength(), 0);  // NOLINT(bugprone-use-after-move): a moved string is empty and usable
  text += String("c");
  EXPECT_EQ(headless::Utf8(text) + headless::Utf8(moved), "cabab");
}

// No operation on an empty string creates text: a SubStr past the end, GetChr(0), which gives 0,
// and SetUcBlock with no data. An empty string compares below "a", giving -1.
TEST(ValueHandles, EmptyStringsStayEmptyThroughEveryOperation) {
  const String empty;
  String copy(empty);
  copy += empty;
  EXPECT_EQ((copy + empty).GetLength(), 0);
  EXPECT_EQ(empty.SubStr(0, 3).GetLength(), 0);
  EXPECT_EQ(empty.GetChr(0), 0);
  EXPECT_TRUE(copy == empty);
  EXPECT_EQ(String().Compare(String("a")), -1);
  copy.SetUcBlock(nullptr, 0);
  EXPECT_EQ(copy.GetLength(), 0);
}

// The id 7 survives copying and assignment, and assigning a default container resets it to 0. A
// container that was moved from is left empty but usable, and removing an absent id gives FALSE.
TEST(ValueHandles, AContainerKeepsItsIdThroughCopiesAndGivesItUpWhenMoved) {
  BaseContainer numbered(7);
  EXPECT_EQ(BaseContainer().GetId(), 0);
  EXPECT_EQ(BaseContainer(numbered).GetId(), 7);
  BaseContainer assigned;
  assigned = numbered;
  EXPECT_EQ(assigned.GetId(), 7);
  assigned = BaseContainer();
  EXPECT_EQ(assigned.GetId(), 0);
  EXPECT_EQ(assigned.GetEntryCount(), 0);

  numbered.SetLong(1, 5);
  BaseContainer moved(std::move(numbered));
  EXPECT_EQ(moved.GetLong(1), 5);
  EXPECT_EQ(numbered.GetEntryCount(), 0);  // NOLINT(bugprone-use-after-move)
  numbered.SetLong(2, 6);
  EXPECT_EQ(numbered.GetLong(2), 6);
  EXPECT_EQ(moved.RemoveData(2), FALSE);
  EXPECT_EQ(BaseContainer().RemoveData(1), FALSE);
}

// Setting an empty container still creates the entry, so the instance pointer is not null.
TEST(ValueHandles, ANestedEmptyContainerIsKeptAndFreed) {
  BaseContainer outer;
  outer.SetContainer(1, BaseContainer());
  ASSERT_NE(outer.GetContainerInstance(1), nullptr);
  EXPECT_EQ(outer.GetContainerInstance(1)->GetEntryCount(), 0);
}

// Deselecting in an empty selection gives FALSE. Copying 2 to 4 onto itself keeps 3 elements.
TEST(ValueHandles, ASelectionCopiedOntoItselfStaysAsItWas) {
  BaseSelect selection;
  EXPECT_FALSE(selection.Deselect(3));
  EXPECT_EQ(selection.GetCount(), 0);
  selection.SelectAll(2, 4);
  EXPECT_TRUE(selection.CopyTo(&selection));
  EXPECT_EQ(selection.GetCount(), 3);
}

// A list view that was never filled answers with zero, empty or FALSE, and clears a selection
// given to it.
TEST(ValueHandles, ANewListViewAnswersAsAnEmptyOne) {
  SimpleListView view;
  EXPECT_EQ(view.GetItemCount(), 0);
  EXPECT_EQ(view.GetProperty(LISTVIEW_PROPERTY_MULTIPLE), 0);
  EXPECT_EQ(view.GetLayout().GetEntryCount(), 0);
  EXPECT_FALSE(view.RemoveItem(1));
  BaseSelect selection;
  selection.Select(0);
  EXPECT_EQ(view.GetSelection(&selection), 0);
  EXPECT_EQ(selection.GetCount(), 0);
}

}  // namespace
