/*
 * Checks the two list-view selection helpers. GetSingleSelection reports which single line is
 * selected, or a code for none or for several. SetSingleSelection replaces the selection with one
 * line clamped into the view.
 */
#include <gtest/gtest.h>

#include <vector>

#include "c4d.h"
#include "organiser/ListViewSelection.h"

namespace {

void Fill(SimpleListView* view, LONG lines) {
  for (LONG i = 0; i < lines; ++i) view->SetItem(i, BaseContainer());
}

// Replaces the view's whole selection with the given lines.
void Select(SimpleListView* view, const std::vector<LONG>& lines) {
  BaseSelect selection;
  for (LONG line : lines) selection.Select(line);
  view->SetSelection(&selection);
}

// Reads lines only below GetItemCount, so a selection past the end is not reported.
std::vector<LONG> Selected(const SimpleListView& view) {
  BaseSelect selection;
  view.GetSelection(&selection);
  std::vector<LONG> lines;
  for (LONG i = 0; i < view.GetItemCount(); ++i)
    if (selection.IsSelected(i)) lines.push_back(i);
  return lines;
}

TEST(ListViewSelectionTest, GetSingleSelectionTellsNoneOneAndSeveral) {
  struct Case {
    std::vector<LONG> selected;
    LONG expected;
  };
  const Case cases[] = {
      {{}, SINGLE_SELECTION_NONE}, {{0}, 0}, {{3}, 3}, {{1, 2}, SINGLE_SELECTION_SEVERAL}, {{0, 4}, -2},
  };
  for (const Case& c : cases) {
    SimpleListView view;
    Fill(&view, 5);
    Select(&view, c.selected);
    EXPECT_EQ(GetSingleSelection(&view), c.expected) << c.selected.size();
  }
}

TEST(ListViewSelectionTest, SetSingleSelectionClampsTheLineToTheView) {
  struct Case {
    LONG lines;
    LONG line;
    std::vector<LONG> expected;
  };
  const Case cases[] = {
      {4, 2, {2}}, {4, -3, {0}}, {4, 4, {3}}, {4, 100, {3}}, {0, 0, {}}, {0, -1, {}},
  };
  for (const Case& c : cases) {
    SimpleListView view;
    Fill(&view, c.lines);
    Select(&view, {0, 1});
    SetSingleSelection(&view, c.line);
    EXPECT_EQ(Selected(view), c.expected) << c.lines << " " << c.line;
  }
}

}  // namespace
