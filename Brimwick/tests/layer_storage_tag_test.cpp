/*
 * Checks the layer storage tag: what a new tag's container holds, the bubble help built from its
 * free text and layer count, and how MSG_CHANGE opens the layer dialog and refills its list view
 * from the tag. Each test gets a tag on a fresh object named "store". Output captured during setup
 * is cleared, so tests see only their own console and message-box text. Teardown disarms
 * allocation failure and frees any dialog and layer list a message created, so a later test starts
 * with no dialog open.
 */
#include <gtest/gtest.h>

#include "headless/dialog_simulator.h"
#include "host/memory_control.h"
#include "organiser/BrimwickIds.h"
#include "organiser/LayerDialog.h"
#include "scene_fixture.h"

namespace {

class LayerStorageTagTest : public BrimwickSceneTest {
 protected:
  void SetUp() override {
    BrimwickSceneTest::SetUp();
    tag_ = headless::AddTag(Add("store"), ID_LAYERSTORAGETAG);
    ASSERT_NE(tag_, nullptr);
    headless::ClearCaptures();
  }
  void TearDown() override {
    // 0 disarms any allocation failure a test armed, before the frees run.
    host::FailNthAllocation(0);
    FreeLayerDialog();
    FreeLayerList();
  }

  static std::string Text(LONG id) { return headless::Utf8(GeLoadString(id)); }

  BaseTag* tag_ = nullptr;
};

TEST_F(LayerStorageTagTest, ANewTagHoldsNoLayersAndNothingElse) {
  const BaseContainer* data = tag_->GetDataInstance();
  // The -1 fallback tells a missing entry from a stored 0; a new tag must store 0.
  EXPECT_EQ(data->GetLong(LAYERSTORAGETAG_COUNT, -1), 0);
  EXPECT_EQ(data->GetDataPointer(LAYERSTORAGETAG_DESCRIPTION), nullptr);
  EXPECT_EQ(data->GetDataPointer(LAYERSTORAGETAG_FIRST_ENTRY), nullptr);
}

TEST_F(LayerStorageTagTest, TheBubbleHelpShowsTheFreeTextAndTheNumberOfLayers) {
  struct Case {
    const char* description;
    LONG count;
    std::string figure;
  };
  // The cases run in order on one tag, so the first one, which sets nothing, sees the defaults: an
  // empty description line and " 0". The third case's empty description still leaves its own empty
  // line.
  const Case cases[] = {
      {nullptr, -1, " 0"},  // a new tag
      {"Scene layers", 12, " 12"},
      {"", 1, " 1"},
  };
  for (const Case& c : cases) {
    BaseContainer* data = tag_->GetDataInstance();
    if (c.description) data->SetString(LAYERSTORAGETAG_DESCRIPTION, c.description);
    if (c.count >= 0) data->SetLong(LAYERSTORAGETAG_COUNT, c.count);
    // E.g. the second case expects the string loaded for 11137, then "\nScene layers\n", then the
    // string loaded for 11138 followed by " 12".
    EXPECT_EQ(headless::Utf8(headless::BubbleHelp(tag_)),
              Text(11137) + "\n" + (c.description ? c.description : "") + "\n" + Text(11138) + c.figure)
        << c.count;
  }
}

TEST_F(LayerStorageTagTest, AChangeMessageOpensTheDialogAndReadsTheTagAgain) {
  doc_->SetActiveTag(tag_);
  CLayerList list;
  CLayerNode* layer = NewObj<CLayerNode>();
  ASSERT_NE(layer, nullptr);
  layer->name = "Arm";
  list.layers.Append(layer);
  // The list is written into the tag's container, which the message then makes the dialog read.
  list.WriteToContainer(*tag_->GetDataInstance());

  EXPECT_TRUE(tag_->Message(MSG_CHANGE));
  GeDialog* dialog = headless::FindDialog(ID_LAYERDIALOG);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsOpen());
  SimpleListView* view = headless::AttachedListView(dialog, IDC_LAYER_LIST);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->GetItemCount(), 1);
  BaseContainer line;
  LONG id = -1;
  ASSERT_TRUE(view->GetItemLine(0, &id, &line));
  EXPECT_EQ(headless::Utf8(line.GetString(LAYER_COLUMN_NAME)), "Arm");

  // A second MSG_CHANGE with the dialog already open must refresh the same view in place, so its
  // first line now reads "Leg".
  layer->name = "Leg";
  list.WriteToContainer(*tag_->GetDataInstance());
  EXPECT_TRUE(tag_->Message(MSG_CHANGE));
  ASSERT_TRUE(view->GetItemLine(0, &id, &line));
  EXPECT_EQ(headless::Utf8(line.GetString(LAYER_COLUMN_NAME)), "Leg") << "a forced refresh of a non-empty list";
  EXPECT_TRUE(headless::MessageBoxText().empty());
}

TEST_F(LayerStorageTagTest, WhenTheDialogCannotBeMadeTheMessageOnlyPrints) {
  // With the first allocation failing, no dialog can be made. The message still returns TRUE,
  // prints only the failure string, and leaves the count and the undo steps untouched.
  host::FailNthAllocation(1);
  EXPECT_TRUE(tag_->Message(MSG_CHANGE));
  host::FailNthAllocation(0);
  EXPECT_EQ(headless::ConsoleText(), std::vector<std::string>{Text(IDS_LAYERDIALOG_FAILED)});
  EXPECT_EQ(headless::FindDialog(ID_LAYERDIALOG), nullptr);
  EXPECT_EQ(tag_->GetDataInstance()->GetLong(LAYERSTORAGETAG_COUNT, -1), 0);
  EXPECT_TRUE(host::UndoSteps(doc_).empty());
}

TEST_F(LayerStorageTagTest, OtherMessagesLeaveTheDialogAlone) {
  EXPECT_TRUE(tag_->Message(MSG_UPDATE));
  EXPECT_EQ(headless::FindDialog(ID_LAYERDIALOG), nullptr);
}

}  // namespace
