/*
 * Tests of the pose storage tag in a headless scene, where the fixture puts one tag on a null
 * object named "store". The tests check the tag's starting data, the bubble help built from its
 * description and counts, and that a change message opens or refreshes the pose dialog. They also
 * check that a failed allocation leaves only a console line. Allocation failures are injected per
 * test and switched off in TearDown so they cannot reach the next test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "headless/dialog_simulator.h"
#include "host/memory_control.h"
#include "organiser/BrimwickIds.h"
#include "organiser/PoseDialog.h"
#include "scene_fixture.h"

namespace {

class PoseStorageTagTest : public BrimwickSceneTest {
 protected:
  void SetUp() override {
    BrimwickSceneTest::SetUp();
    tag_ = headless::AddTag(Add("store"), ID_POSESTORAGETAG);
    ASSERT_NE(tag_, nullptr);
    // Clears what adding the tag printed, so each test sees only its own console and message box
    // output.
    headless::ClearCaptures();
  }
  // Passing 0 switches failure injection off again, also when a test stopped on a failed assertion
  // before doing so itself.
  void TearDown() override { host::FailNthAllocation(0); }

  // Loads a string resource by id and returns it as UTF-8, so expected texts follow the resource
  // file rather than fixed words.
  static std::string Text(LONG id) { return headless::Utf8(GeLoadString(id)); }

  BaseTag* tag_ = nullptr;
};

TEST_F(PoseStorageTagTest, ANewTagHoldsNoEntriesAndNothingElse) {
  const BaseContainer* data = tag_->GetDataInstance();
  EXPECT_EQ(data->GetLong(POSESTORAGETAG_ENTRY_COUNT, -1), 0);
  EXPECT_EQ(data->GetDataPointer(POSESTORAGETAG_POSE_COUNT), nullptr);
  EXPECT_EQ(data->GetDataPointer(POSESTORAGETAG_DESCRIPTION), nullptr);
}

// The help text is the title string, the description, the pose count after string 11187, and after
// string 11188 the entries minus the poses. For example, 7 entries and 2 poses give " 2" and " 5".
TEST_F(PoseStorageTagTest, TheBubbleHelpCountsPosesAndJointEntries) {
  struct Case {
    const char* description;
    LONG entries;
    LONG poses;
    std::string figures;
  };
  // The cases share one container and write into it in turn, so the first case, which sets
  // nothing, must stay first to see a new tag.
  const Case cases[] = {
      {nullptr, -1, -1, " 0\n" + Text(11188) + " 0"},  // a new tag
      {"Walk cycle", 7, 2, " 2\n" + Text(11188) + " 5"},
      {"", 3, 3, " 3\n" + Text(11188) + " 0"},
  };
  for (const Case& c : cases) {
    BaseContainer* data = tag_->GetDataInstance();
    // The empty description in the third case overwrites "Walk cycle" from the case before it.
    if (c.description) data->SetString(POSESTORAGETAG_DESCRIPTION, c.description);
    if (c.entries >= 0) data->SetLong(POSESTORAGETAG_ENTRY_COUNT, c.entries);
    if (c.poses >= 0) data->SetLong(POSESTORAGETAG_POSE_COUNT, c.poses);
    EXPECT_EQ(headless::Utf8(headless::BubbleHelp(tag_)),
              Text(11186) + "\n" + (c.description ? c.description : "") + "\n" + Text(11187) + c.figures)
        << c.entries;
  }
}

// Hand-edited counts: the joint figure is their true difference.
TEST_F(PoseStorageTagTest, TheJointFigureOfExtremeCountsDoesNotOverflow) {
  struct Case {
    LONG entries;
    LONG poses;
    const char* joints;
  };
  // Both counts are 32-bit, but their difference is expected as if taken in a wider type. INT_MIN
  // - 1 gives -2147483649 and INT_MAX - INT_MIN gives 4294967295.
  const Case cases[] = {
      {INT_MIN, 1, "-2147483649"},
      {INT_MAX, INT_MIN, "4294967295"},
      {INT_MIN, INT_MAX, "-4294967295"},
  };
  for (const Case& c : cases) {
    tag_->GetDataInstance()->SetLong(POSESTORAGETAG_ENTRY_COUNT, c.entries);
    tag_->GetDataInstance()->SetLong(POSESTORAGETAG_POSE_COUNT, c.poses);
    const std::string help = headless::Utf8(headless::BubbleHelp(tag_));
    // The joint figure is the last line of the help, so only the text after the final newline is
    // compared.
    EXPECT_EQ(help.substr(help.rfind('\n') + 1), Text(11188) + " " + c.joints) << c.entries << " " << c.poses;
  }
}

TEST_F(PoseStorageTagTest, AChangeMessageOpensTheDialogOnTheActiveTag) {
  // The dialog opens on the document's active tag, so the tag is made active before the message.
  doc_->SetActiveTag(tag_);
  CPoseList list;
  CPoseNode* pose = NewObj<CPoseNode>();
  ASSERT_NE(pose, nullptr);
  pose->name = "Rest";
  // The pose belongs to the list from here on; the test later renames it through the same pointer.
  list.poses.Append(pose);
  list.WriteToContainer(tag_->GetDataInstance());

  EXPECT_TRUE(tag_->Message(MSG_CHANGE));
  GeDialog* dialog = headless::FindDialog(ID_POSEDIALOG);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsOpen());
  SimpleListView* view = headless::AttachedListView(dialog, IDC_POSE_LIST);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->GetItemCount(), 1);
  BaseContainer line;
  LONG id = -1;
  ASSERT_TRUE(view->GetItemLine(0, &id, &line));
  EXPECT_EQ(headless::Utf8(line.GetString(POSE_LINE_NAME)), "Rest");
  // Opening with a valid pose list shows no message box.
  EXPECT_TRUE(headless::MessageBoxText().empty());

  pose->name = "Jump";
  // Writes the renamed pose into the tag while the dialog stays open, so the second change message
  // must refresh the existing view.
  list.WriteToContainer(tag_->GetDataInstance());
  EXPECT_TRUE(tag_->Message(MSG_CHANGE));
  ASSERT_TRUE(view->GetItemLine(0, &id, &line));
  EXPECT_EQ(headless::Utf8(line.GetString(POSE_LINE_NAME)), "Jump") << "the open dialog reads the tag again";
}

TEST_F(PoseStorageTagTest, WhenTheDialogCannotBeMadeTheMessageOnlyPrints) {
  // Fails the first allocation after this point, which is expected to be the dialog itself.
  host::FailNthAllocation(1);
  // The message still reports true when the dialog cannot be made.
  EXPECT_TRUE(tag_->Message(MSG_CHANGE));
  host::FailNthAllocation(0);
  EXPECT_EQ(headless::ConsoleText(), std::vector<std::string>{Text(IDS_POSEDIALOG_FAILED)});
  EXPECT_EQ(headless::FindDialog(ID_POSEDIALOG), nullptr);
  // Neither count is written and no undo step is added, so a failed open leaves the document as it
  // was.
  EXPECT_EQ(tag_->GetDataInstance()->GetLong(POSESTORAGETAG_ENTRY_COUNT, -1), 0);
  EXPECT_EQ(tag_->GetDataInstance()->GetDataPointer(POSESTORAGETAG_POSE_COUNT), nullptr);
  EXPECT_TRUE(host::UndoSteps(doc_).empty());
}

TEST_F(PoseStorageTagTest, OtherMessagesLeaveTheDialogAlone) {
  EXPECT_TRUE(tag_->Message(MSG_UPDATE));
  EXPECT_EQ(headless::FindDialog(ID_POSEDIALOG), nullptr);
}

}  // namespace
