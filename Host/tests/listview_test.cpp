/*
 * Unit tests of SimpleListView on its own, without a dialog. Items keyed by id form lines in the
 * order they were first set. The selection crosses the interface as a BaseSelect of line numbers,
 * clipped to existing lines and shifted when lines are removed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "c4d.h"

namespace {

using Lines = std::vector<LONG>;

Lines SelectedLines(const SimpleListView& view) {
  BaseSelect select;
  view.GetSelection(&select);
  Lines lines;
  LONG first = 0, last = 0;
  // Walks the BaseSelect's ranges in turn until GetRange fails, listing every line of each range.
  for (LONG segment = 0; select.GetRange(segment, &first, &last); ++segment)
    for (LONG line = first; line <= last; ++line) lines.push_back(line);
  return lines;
}

void Select(SimpleListView& view, std::initializer_list<LONG> lines) {
  BaseSelect select;
  for (LONG line : lines) select.Select(line);
  ASSERT_TRUE(view.SetSelection(&select));
}

// Lines 0 to count - 1 hold the items 100, 101, ...
void Fill(SimpleListView& view, LONG count) {
  for (LONG id = 0; id < count; ++id) view.SetItem(100 + id, BaseContainer());
}

TEST(SimpleListViewTest, ItemsAreLinesInTheOrderTheyWereFirstSet) {
  SimpleListView view;
  BaseContainer data;
  data.SetString(1, "first");
  view.SetItem(7, data);
  view.SetItem(3, BaseContainer());
  data.SetString(1, "again");
  // Setting id 7 again replaces its data but keeps its line, so the count stays two.
  view.SetItem(7, data);
  EXPECT_EQ(view.GetItemCount(), 2);
  LONG id = 0;
  BaseContainer read;
  ASSERT_TRUE(view.GetItemLine(0, &id, &read));
  EXPECT_EQ(id, 7);
  EXPECT_TRUE(read.GetString(1) == String("again"));
  // The data pointer may be null when only the id is wanted.
  ASSERT_TRUE(view.GetItemLine(1, &id, nullptr));
  EXPECT_EQ(id, 3);
  EXPECT_FALSE(view.GetItemLine(2, &id, nullptr));
  EXPECT_FALSE(view.GetItemLine(-1, &id, nullptr));
}

TEST(SimpleListViewTest, TheSelectionTravelsThroughABaseSelect) {
  SimpleListView view;
  Fill(view, 4);
  Select(view, {0, 2, 3});
  EXPECT_EQ(SelectedLines(view), (Lines{0, 2, 3}));
  BaseSelect select;
  select.Select(9);
  // GetSelection answers the number of selected lines.
  EXPECT_EQ(view.GetSelection(&select), 3);
  EXPECT_FALSE(select.IsSelected(9)) << "the view's selection replaces what the BaseSelect held";
  Select(view, {1});
  EXPECT_EQ(SelectedLines(view), (Lines{1}));
  // Null is refused: -1 from GetSelection, FALSE from SetSelection, and the selection stays as it
  // was.
  EXPECT_EQ(view.GetSelection(nullptr), -1);
  EXPECT_FALSE(view.SetSelection(nullptr));
  EXPECT_EQ(SelectedLines(view), (Lines{1}));
}

TEST(SimpleListViewTest, OnlyExistingLinesCanBeSelected) {
  SimpleListView view;
  Select(view, {0});
  EXPECT_TRUE(SelectedLines(view).empty()) << "an empty view";
  Fill(view, 3);
  Select(view, {-2, 1, 2, 3, 8});
  EXPECT_EQ(SelectedLines(view), (Lines{1, 2}));
}

TEST(SimpleListViewTest, RemovingALineMovesTheSelectionOfTheLinesBelowUp) {
  SimpleListView view;
  Fill(view, 5);
  Select(view, {0, 1, 3, 4});
  EXPECT_TRUE(view.RemoveItem(101));
  EXPECT_EQ(view.GetItemCount(), 4);
  EXPECT_EQ(SelectedLines(view), (Lines{0, 2, 3}));
  LONG id = 0;
  ASSERT_TRUE(view.GetItemLine(1, &id, nullptr));
  EXPECT_EQ(id, 102);
  EXPECT_FALSE(view.RemoveItem(101));
}

}  // namespace
