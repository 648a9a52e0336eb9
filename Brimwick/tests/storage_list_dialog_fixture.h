#ifndef BRIMWICK_TESTS_STORAGE_LIST_DIALOG_FIXTURE_H
#define BRIMWICK_TESTS_STORAGE_LIST_DIALOG_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless/dialog_simulator.h"
#include "host/memory_control.h"
#include "host/undo.h"
#include "scene_fixture.h"

// A dialog over a stored list (the layer and the pose dialog), opened through
// its command: commandId, the gadget of its list view and the entry of a
// line's container that holds the line's number.
class StorageListDialogTest : public BrimwickSceneTest {
 protected:
  using Lines = std::vector<LONG>;

  StorageListDialogTest(LONG commandId, LONG listId, LONG lineIndexEntry)
      : commandId_(commandId), listId_(listId), lineIndexEntry_(lineIndexEntry) {}

  void TearDown() override {
    host::FailNthAllocation(0);
    headless::ClearModalAnswers();
  }

  static std::string Text(LONG id) { return headless::Utf8(GeLoadString(id)); }

  // Opens the dialog through its command with tag as the one active tag;
  // captures, undo steps and the event log are cleared after.
  GeDialog* Open(BaseTag* tag) {
    GeDialog* dialog = OpenByCommand(commandId_, tag);
    Forget();
    return dialog;
  }

  SimpleListView* View(GeDialog* dialog) const { return headless::AttachedListView(dialog, listId_); }
  // The container of each line of the view, whose id and number entry are
  // its position.
  std::vector<BaseContainer> LineData(GeDialog* dialog) const {
    std::vector<BaseContainer> lines;
    SimpleListView* view = View(dialog);
    BaseContainer data;
    LONG id = 0;
    for (LONG i = 0; view && view->GetItemLine(i, &id, &data); ++i) {
      EXPECT_EQ(id, i);
      EXPECT_EQ(headless::Utf8(data.GetString(lineIndexEntry_)), std::to_string(i));
      lines.push_back(data);
    }
    return lines;
  }
  Lines SelectedLines(GeDialog* dialog) const {
    BaseSelect selection;
    SimpleListView* view = View(dialog);
    view->GetSelection(&selection);
    Lines lines;
    for (LONG i = 0; i < view->GetItemCount(); ++i)
      if (selection.IsSelected(i)) lines.push_back(i);
    return lines;
  }

  static void Click(GeDialog* dialog, LONG id) { ASSERT_EQ(headless::ClickGadget(dialog, id), TRUE) << id; }
  static void Pick(GeDialog* dialog, LONG id) { ASSERT_EQ(headless::PickMenuEntry(dialog, id), TRUE) << id; }
  void SelectLines(GeDialog* dialog, const Lines& lines) const {
    ASSERT_EQ(headless::SelectListLines(dialog, listId_, lines), TRUE);
  }
  size_t UndoSteps() const { return host::UndoSteps(doc_).size(); }

 private:
  LONG commandId_;
  LONG listId_;
  LONG lineIndexEntry_;
};

#endif
