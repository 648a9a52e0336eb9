/*
 * Tests a SimpleListView shown in a list gadget of a headless dialog. The fixture's layout
 * callback attaches the view and sets three columns each time the dialog opens. Headless helpers
 * then play the user's selections, button clicks and double-clicks, and the dialog's lastAction
 * and commands record what reached it. A helper gives an empty optional when the gadget refuses
 * the event.
 */
#include <gtest/gtest.h>

#include "dialog_fixture.h"

namespace {

using hosttest::DialogTest;
using hosttest::ProbeDialog;
using namespace hosttest;  // the gadget ids

constexpr LONG kPlugin = 990302;

// Asks the selection line by line up to the item count, so only lines that exist are reported.
std::vector<LONG> SelectedLines(const SimpleListView& view) {
  BaseSelect select;
  view.GetSelection(&select);
  std::vector<LONG> lines;
  for (LONG line = 0; line < view.GetItemCount(); ++line)
    if (select.IsSelected(line)) lines.push_back(line);
  return lines;
}

// Two text columns (ids 1 and 2) and a button column (id 3).
BaseContainer Layout() {
  BaseContainer layout;
  layout.SetLong(1, LISTVIEW_COLUMN_TEXT);
  layout.SetLong(2, LISTVIEW_COLUMN_TEXT);
  layout.SetLong(3, LISTVIEW_COLUMN_BUTTON);
  return layout;
}

class ListViewGadgetTest : public DialogTest {
 protected:
  void SetUp() override {
    // onLayout runs while the dialog builds its layout, so the view is attached again on every
    // Open.
    dialog_.onLayout = [this](ProbeDialog& d) {
      EXPECT_TRUE(view_.AttachListView(&d, kList));
      EXPECT_TRUE(view_.SetLayout(3, Layout()));
    };
    // The four lines are set before Open; the view keeps them whether attached or not.
    for (LONG line = 0; line < 4; ++line) view_.SetItem(line, BaseContainer());
    ASSERT_TRUE(dialog_.Open(TRUE, kPlugin));
  }

  ProbeDialog dialog_{&resource_.Get()};
  SimpleListView view_;
};

TEST_F(ListViewGadgetTest, AViewShowsOnlyInAListGadgetOfTheLayout) {
  EXPECT_EQ(headless::AttachedListView(&dialog_, kList), &view_);
  SimpleListView other;
  // Attaching fails on a gadget that is not a list (kText) and on an id the layout lacks.
  EXPECT_FALSE(other.AttachListView(&dialog_, kText));
  EXPECT_FALSE(other.AttachListView(&dialog_, 999));
  EXPECT_TRUE(other.AttachListView(&dialog_, kList)) << "takes the gadget over";
  EXPECT_EQ(headless::AttachedListView(&dialog_, kList), &other);
}

TEST_F(ListViewGadgetTest, TheLayoutNamesEveryColumnWithAKnownKind) {
  BaseContainer unknown = Layout();
  unknown.SetLong(2, 99);
  // The column count must match the layout: four against three columns fails, as does an empty
  // layout.
  EXPECT_FALSE(view_.SetLayout(4, Layout()));
  EXPECT_FALSE(view_.SetLayout(0, BaseContainer()));
  EXPECT_FALSE(view_.SetLayout(3, unknown));
  EXPECT_EQ(view_.GetLayout().GetLong(2), LISTVIEW_COLUMN_TEXT) << "the old layout stays";
  EXPECT_EQ(view_.GetProperty(LISTVIEW_PROPERTY_MULTIPLE), 0);
  EXPECT_TRUE(view_.SetProperty(LISTVIEW_PROPERTY_MULTIPLE, 1));
  EXPECT_EQ(view_.GetProperty(LISTVIEW_PROPERTY_MULTIPLE), 1);
}

TEST_F(ListViewGadgetTest, TheUserSelectsSeveralLinesOnlyWhenTheViewAllowsIt) {
  EXPECT_EQ(headless::SelectListLines(&dialog_, kList, {2, 0}), TRUE);
  EXPECT_EQ(SelectedLines(view_), std::vector<LONG>{2});
  EXPECT_EQ(dialog_.lastAction.GetLong(BFM_ACTION_ID), kList);
  EXPECT_EQ(dialog_.lastAction.GetLong(LISTVIEW_EVENT), LISTVIEW_EVENT_SELECTION);
  view_.SetProperty(LISTVIEW_PROPERTY_MULTIPLE, 1);
  EXPECT_EQ(headless::SelectListLines(&dialog_, kList, {2, 0, 9}), TRUE);
  EXPECT_EQ(SelectedLines(view_), (std::vector<LONG>{0, 2}));
  EXPECT_EQ(headless::SelectListLines(&dialog_, kList, {}), TRUE);
  EXPECT_TRUE(SelectedLines(view_).empty());
}

TEST_F(ListViewGadgetTest, ButtonCellsAndDoubleClicksReportTheirLine) {
  EXPECT_EQ(headless::ClickListButton(&dialog_, kList, 1, 3), TRUE);
  EXPECT_EQ(dialog_.lastAction.GetLong(LISTVIEW_EVENT), LISTVIEW_EVENT_BUTTON);
  EXPECT_EQ(dialog_.lastAction.GetLong(LISTVIEW_EVENT_LINE), 1);
  EXPECT_EQ(dialog_.lastAction.GetLong(LISTVIEW_EVENT_COLUMN), 3);
  struct Case {
    LONG line, column;
  };
  for (const Case& c : {Case{1, 2}, Case{1, 7}, Case{4, 3}, Case{-1, 3}})
    EXPECT_FALSE(headless::ClickListButton(&dialog_, kList, c.line, c.column).has_value()) << c.line << " " << c.column;

  view_.SetProperty(LISTVIEW_PROPERTY_MULTIPLE, 1);
  headless::SelectListLines(&dialog_, kList, {0, 1});
  // A double-click replaces the whole selection with its line.
  EXPECT_EQ(headless::DoubleClickListLine(&dialog_, kList, 3), TRUE);
  EXPECT_EQ(SelectedLines(view_), std::vector<LONG>{3});
  EXPECT_EQ(dialog_.lastAction.GetLong(LISTVIEW_EVENT), LISTVIEW_EVENT_DOUBLECLICK);
  EXPECT_EQ(dialog_.lastAction.GetLong(LISTVIEW_EVENT_LINE), 3);
  EXPECT_FALSE(headless::DoubleClickListLine(&dialog_, kList, 4).has_value());
  // Three events got through: the button click, the selection and the double-click; refused calls
  // add none.
  EXPECT_EQ(dialog_.commands.size(), 3u);

  dialog_.Enable(kList, FALSE);
  // A disabled gadget takes no events.
  EXPECT_FALSE(headless::SelectListLines(&dialog_, kList, {0}).has_value());
}

TEST_F(ListViewGadgetTest, TheHostCountsRedrawsAndDataChanges) {
  view_.DataChanged();
  view_.Redraw();
  view_.Redraw();
  EXPECT_EQ(headless::ListViewDataChanges(&dialog_, kList), 1);
  EXPECT_EQ(headless::ListViewRedraws(&dialog_, kList), 2);
}

TEST_F(ListViewGadgetTest, ClosingTheWindowDetachesTheViewWhichKeepsItsLines) {
  ASSERT_TRUE(dialog_.Close());
  EXPECT_EQ(headless::AttachedListView(&dialog_, kList), nullptr);
  // Redrawing a detached view is allowed and reaches no gadget.
  view_.Redraw();
  EXPECT_EQ(view_.GetItemCount(), 4);
  ASSERT_TRUE(dialog_.Open(TRUE, kPlugin));
  EXPECT_EQ(headless::AttachedListView(&dialog_, kList), &view_) << "the new layout attaches it again";
  // The new gadget's redraw count starts at zero.
  EXPECT_EQ(headless::ListViewRedraws(&dialog_, kList), 0);
}

TEST_F(ListViewGadgetTest, AViewDeletedFirstLeavesNoTraceInTheGadget) {
  auto* view = new SimpleListView;
  ASSERT_TRUE(view->AttachListView(&dialog_, kList));
  // Deleting an attached view detaches it, so the gadget refuses events afterwards.
  delete view;
  EXPECT_EQ(headless::AttachedListView(&dialog_, kList), nullptr);
  EXPECT_FALSE(headless::SelectListLines(&dialog_, kList, {0}).has_value());
}

}  // namespace
