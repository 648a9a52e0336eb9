/*
 * Tests the pose dialog through a headless dialog simulator: opening it on a pose storage tag, its
 * list view and gadgets, its edit and pose menus, and how each action changes the poses stored in
 * the tag, the undo steps and the scene. The fixture keeps the scene and dialog helpers of
 * StorageListDialogTest and adds ways to fill a storage tag by writing a CPoseList into its
 * container, to read it back the same way, and to answer the name-and-comment modal before it
 * opens. Most checks compare the list the dialog shows with the list stored in the tag.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "headless/dialog_simulator.h"
#include "host/commands.h"
#include "host/documents.h"
#include "host/memory_control.h"
#include "host/string_codec.h"
#include "host/undo.h"
#include "organiser/BrimwickIds.h"
#include "organiser/EnterNameCommentDialog.h"
#include "organiser/PoseDialog.h"
#include "storage_list_dialog_fixture.h"

namespace {

using Names = std::vector<std::string>;

class PoseDialogTest : public StorageListDialogTest {
 protected:
  PoseDialogTest() : StorageListDialogTest(ID_POSEDIALOG, IDC_POSE_LIST, POSE_LINE_INDEX) {}

  // A storage tag on a new object with poses of these names, each commented
  // "<name> comment" and without joints.
  BaseTag* StorageTag(const Names& names, const std::string& object = "store") {
    BaseTag* tag = headless::AddTag(Add(object), ID_POSESTORAGETAG);
    EXPECT_NE(tag, nullptr);
    CPoseList list;
    for (const std::string& name : names) {
      CPoseNode* pose = NewObj<CPoseNode>();
      pose->name = host::FromUtf8(name);
      pose->comment = host::FromUtf8(name + " comment");
      list.poses.Append(pose);
    }
    // Writing the whole list into the container is how poses reach the tag; Stored and
    // StoredJoints read it back through ReadFromContainer.
    list.WriteToContainer(tag->GetDataInstance());
    return tag;
  }

  // A joint object at (x, 0, 0) whose tag records the position x.
  BaseObject* Joint(const std::string& name, Real x, BaseObject* parent = nullptr) {
    BaseObject* op = Add(name, parent);
    op->SetPos(Vector(x, 0, 0));
    BaseTag* tag = headless::AddTag(op, ID_POSEJOINTTAG);
    tag->GetDataInstance()->SetString(POSEJOINTTAG_NAME, host::FromUtf8(name));
    // Only the x translation switch is on, so a capture records x and a set restores only x.
    tag->GetDataInstance()->SetBool(POSEJOINTTAG_FIRST_SWITCH + POSE_CHANNEL_TRANS_X, TRUE);
    return op;
  }

  // Opens the dialog on tag, captures the pose "Reach" of joint, selects its
  // line and moves joint to the origin.
  GeDialog* OpenOnCapturedPose(BaseTag* tag, BaseObject* joint) {
    GeDialog* dialog = Open(tag);
    Select(joint);
    Answer("Reach", "");
    Click(dialog, IDC_POSE_NEW);
    SelectLines(dialog, {0});
    joint->SetPos(Vector());
    return dialog;
  }

  Names Shown(GeDialog* dialog) const {
    Names names;
    for (const BaseContainer& data : LineData(dialog)) names.push_back(headless::Utf8(data.GetString(POSE_LINE_NAME)));
    return names;
  }
  static Names Stored(BaseTag* tag) {
    CPoseList list;
    list.ReadFromContainer(tag->GetDataInstance());
    Names names;
    for (CPoseNode* pose = list.GetFirstPose(); pose; pose = pose->GetNext())
      names.push_back(headless::Utf8(pose->name));
    return names;
  }
  // name:x of each joint of the stored pose at index.
  static std::string StoredJoints(BaseTag* tag, LONG index) {
    CPoseList list;
    list.ReadFromContainer(tag->GetDataInstance());
    // An index past the end gives a null pose and so an empty string.
    const CPoseNode* pose = static_cast<CPoseNode*>(list.poses.GetNth(index));
    std::string text;
    for (CJointNode* joint = pose ? pose->GetFirstJoint() : nullptr; joint; joint = joint->GetNext())
      text += headless::Utf8(joint->name) + ":" + headless::Utf8(RealToString(joint->values[0])) + " ";
    return text;
  }
  static void Answer(const char* name, const char* comment, LONG button = IDC_OK) {
    // The callback fills the modal's fields and returns the button, so passing IDC_CANCEL tests
    // the refused path.
    headless::AnswerNextModalDialog([=](GeDialog& dialog) {
      dialog.SetString(IDC_ENTERNAMECOMMENT_NAME, host::FromUtf8(name));
      dialog.SetString(IDC_ENTERNAMECOMMENT_COMMENT, host::FromUtf8(comment));
      return button;
    });
  }
};

TEST_F(PoseDialogTest, TheCommandOpensTheDialogOnTheActiveStorageTag) {
  BaseTag* tag = StorageTag({"Rest", "Walk"});
  GeDialog* dialog = Open(tag);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsOpen());
  // GetPoseDialog(FALSE) hands back the open instance rather than making another.
  EXPECT_EQ(dialog, GetPoseDialog(FALSE));
  EXPECT_EQ(Shown(dialog), (Names{"Rest", "Walk"}));
  // Several lines may be selected at once, which the move, delete and paste tests use.
  EXPECT_EQ(View(dialog)->GetProperty(LISTVIEW_PROPERTY_MULTIPLE), 1);
  EXPECT_EQ(View(dialog)->GetLayout().GetLong(POSE_LINE_NAME), LISTVIEW_COLUMN_TEXT);
  // With no line selected, New is the only enabled action button.
  for (LONG id :
       {IDC_POSE_UP, IDC_POSE_DOWN, IDC_POSE_DELETE, IDC_POSE_EDIT, IDC_POSE_SET, IDC_POSE_RECAPTURE, IDC_POSE_COMMENT})
    EXPECT_FALSE(headless::IsGadgetEnabled(dialog, id)) << id;
  EXPECT_TRUE(headless::IsGadgetEnabled(dialog, IDC_POSE_NEW));

  ASSERT_TRUE(headless::CloseDialog(dialog));
  // Running the command again finds the closed instance and shows the same poses, leaving the tag
  // untouched.
  EXPECT_TRUE(host::ExecuteCommand(ID_POSEDIALOG, nullptr));
  EXPECT_EQ(headless::FindDialog(ID_POSEDIALOG), dialog) << "closing keeps the instance";
  EXPECT_EQ(Shown(dialog), (Names{"Rest", "Walk"}));
  EXPECT_EQ(Stored(tag), (Names{"Rest", "Walk"}));
}

TEST_F(PoseDialogTest, TheMenuBarHoldsTheListAndPoseEntries) {
  GeDialog* dialog = Open(nullptr);
  const std::vector<host::MenuItem>& menu = headless::DialogMenu(dialog);
  ASSERT_EQ(menu.size(), 2u);
  auto ids = [](const host::MenuItem& sub) {
    Lines result;
    for (const host::MenuItem& item : sub.items)
      result.push_back(item.kind == host::MenuItem::Kind::Separator ? 0 : item.id);
    return result;
  };
  EXPECT_EQ(headless::Utf8(menu[0].text), Text(IDS_MENU_EDIT));
  EXPECT_EQ(ids(menu[0]),
            (Lines{11033, 11035, 11034, 11036, 11037, 11038, 11039, 0, 11040, 11041, 11042, 11043, 0, 11044, 11045}));
  EXPECT_EQ(headless::Utf8(menu[1].text), Text(IDS_MENU_POSE));
  EXPECT_EQ(ids(menu[1]), (Lines{11211, 11212, 11213, 11214}));
  EXPECT_EQ(headless::Utf8(menu[1].items[3].text), Text(11214));
}

TEST_F(PoseDialogTest, RestoringTheLayoutReopensTheDialogForItsOwnIdOnly) {
  host::WindowLayout other{ID_ENTERUNICODENAMEDIALOG, 0};
  // A layout saved under another dialog id is refused and opens nothing.
  EXPECT_FALSE(host::RestoreCommandLayout(ID_POSEDIALOG, &other));
  host::WindowLayout own{ID_POSEDIALOG, 0};
  EXPECT_TRUE(host::RestoreCommandLayout(ID_POSEDIALOG, &own));
  ASSERT_NE(headless::FindDialog(ID_POSEDIALOG), nullptr);
  EXPECT_TRUE(headless::FindDialog(ID_POSEDIALOG)->IsOpen());
}

TEST_F(PoseDialogTest, WithoutALinkedTagEveryListActionRefusesAndSettingStillWorks) {
  BaseTag* tag = StorageTag({});
  BaseObject* arm = Joint("arm", 2);
  GeDialog* dialog = OpenOnCapturedPose(tag, arm);
  // The copied pose stays on the clipboard, so the refused Paste below has something it could
  // paste.
  Pick(dialog, IDM_COPY);

  doc_->SetActiveObject(nullptr);
  // Unlinking drops the tag but, as checked next, keeps the list shown.
  Pick(dialog, IDM_UNLINK);
  EXPECT_EQ(Shown(dialog), (Names{"Reach"})) << "unlinking keeps the list and the view";
  Forget();
  const int modals = headless::ModalDialogsShown();
  for (LONG id : std::initializer_list<LONG>{IDM_CUT, IDM_CUT_ADD, IDM_COPY, IDM_COPY_ADD, IDM_PASTE, IDM_DELETE,
                                             IDM_DELETE_ALL, IDM_MOVE_UP, IDM_MOVE_DOWN, IDM_MOVE_TO_TOP,
                                             IDM_MOVE_TO_BOTTOM, IDM_POSE_NEW, IDM_POSE_RECAPTURE, IDM_POSE_EDIT}) {
    headless::ClearCaptures();
    Pick(dialog, id);
    // Each action gives exactly the no-storage-tag box, and none opens the name modal, as the
    // modal count after the loop confirms.
    EXPECT_EQ(headless::MessageBoxText(), std::vector<std::string>{Text(IDS_POSE_NO_STORAGE_TAG)}) << id;
  }
  // One pose and one clipboard entry remain, so no cut, delete or paste took effect.
  EXPECT_EQ(GetGlobalPoseList()->poses.GetCount(), 1);
  EXPECT_EQ(GetGlobalPoseList()->clipboard.GetCount(), 1);
  EXPECT_EQ(headless::ModalDialogsShown(), modals);
  EXPECT_EQ(Stored(tag), (Names{"Reach"}));
  EXPECT_EQ(UndoSteps(), 0u);

  headless::ClearCaptures();
  Select(arm);
  // Setting needs no linked tag: arm goes back to the captured x = 2 in one undo step, with no
  // message box.
  Click(dialog, IDC_POSE_SET);
  EXPECT_TRUE(headless::MessageBoxText().empty());
  EXPECT_EQ(arm->GetPos(), Vector(2, 0, 0));
  EXPECT_EQ(UndoSteps(), 1u);
}

TEST_F(PoseDialogTest, ARefreshFollowsTheOneActiveStorageTag) {
  BaseTag* first = StorageTag({"A1", "A2"}, "first");
  BaseTag* second = StorageTag({"B1"}, "second");
  GeDialog* dialog = Open(first);

  // Making second the active tag and delivering the refresh relinks the dialog to it.
  doc_->SetActiveTag(second);
  EventAdd();
  ASSERT_EQ(headless::DeliverRefresh(), 1);
  EXPECT_EQ(Shown(dialog), (Names{"B1"}));

  doc_->SetActiveObject(first->GetObject());
  // first's object is active but its tag only sub-selected, which counts as no active tag, so the
  // link to second stays.
  doc_->SetActiveTag(first, SELECTION_SUB);
  ASSERT_EQ(headless::SendCoreMessage(EVMSG_CHANGE), 1);
  EXPECT_EQ(Shown(dialog), (Names{"B1"})) << "without an active tag the linked one stays";

  SelectLines(dialog, {0});
  // Delete writes only to the linked tag second; first keeps both poses.
  Pick(dialog, IDM_DELETE);
  EXPECT_EQ(Stored(second), (Names{}));
  EXPECT_EQ(Stored(first), (Names{"A1", "A2"}));
  EXPECT_EQ(UndoSteps(), 1u);
}

TEST_F(PoseDialogTest, AChangeEventReloadsOnlyAnEmptyListWhileReloadAlwaysDoes) {
  BaseTag* tag = StorageTag({"Rest"});
  GeDialog* dialog = Open(tag);
  CPoseList other;
  other.poses.Append(NewObj<CPoseNode>());
  other.poses.GetFirst()->name = "Jump";
  // The tag is rewritten while the dialog's list still holds Rest.
  other.WriteToContainer(tag->GetDataInstance());

  // The change event does not read the tag because the list is not empty; Reload reads it
  // regardless.
  ASSERT_EQ(headless::SendCoreMessage(EVMSG_CHANGE), 1);
  EXPECT_EQ(Shown(dialog), (Names{"Rest"}));
  Pick(dialog, IDM_RELOAD);
  EXPECT_EQ(Shown(dialog), (Names{"Jump"}));

  // The dialog shows the global pose list; emptying it makes the next change event read the tag,
  // which now holds Sit.
  GetGlobalPoseList()->poses.Clear();
  CPoseList again;
  again.poses.Append(NewObj<CPoseNode>());
  again.poses.GetFirst()->name = "Sit";
  again.WriteToContainer(tag->GetDataInstance());
  ASSERT_EQ(headless::SendCoreMessage(EVMSG_CHANGE), 1);
  EXPECT_EQ(Shown(dialog), (Names{"Sit"})) << "an empty list is always read";
}

TEST_F(PoseDialogTest, ALinkedTagThatIsGoneCountsAsUnlinked) {
  BaseTag* tag = StorageTag({"A"});
  GeDialog* dialog = Open(tag);
  // The tag is removed and freed while the dialog is still linked to it.
  tag->Remove();
  BaseTag::Free(tag);
  SelectLines(dialog, {0});
  Pick(dialog, IDM_DELETE);
  // The dead link counts as none: Delete is refused and the view keeps A.
  EXPECT_EQ(headless::MessageBoxText(), std::vector<std::string>{Text(IDS_POSE_NO_STORAGE_TAG)});
  EXPECT_EQ(Shown(dialog), (Names{"A"}));
}

TEST_F(PoseDialogTest, WithoutMemoryForTheActiveTagsARefreshPrintsAndKeepsTheList) {
  BaseTag* tag = StorageTag({"A"});
  GeDialog* dialog = Open(tag);
  // The first allocation in the refresh is the AtomArray named in the message; its failure is
  // printed and the shown list stays.
  host::FailNthAllocation(1);
  ASSERT_EQ(headless::SendCoreMessage(EVMSG_CHANGE), 1);
  host::FailNthAllocation(0);
  EXPECT_EQ(headless::ConsoleText(),
            std::vector<std::string>{"[CPoseDialog::GetSelectedTag()] Allocation of AtomArray failed!"});
  EXPECT_EQ(Shown(dialog), (Names{"A"}));
}

TEST_F(PoseDialogTest, ANewPoseCapturesTheBranchOfTheActiveObject) {
  BaseTag* tag = StorageTag({"Rest"});
  BaseObject* root = Joint("hip", 1);
  Joint("knee", 2, root);
  Add("plain", root);
  GeDialog* dialog = Open(tag);
  Select(root);

  Answer("Kneel", "both knees");
  // The capture walks root's branch: hip, then knee; plain has no joint tag and adds nothing.
  Click(dialog, IDC_POSE_NEW);
  EXPECT_EQ(Shown(dialog), (Names{"Rest", "Kneel"}));
  EXPECT_EQ(Stored(tag), (Names{"Rest", "Kneel"}));
  EXPECT_EQ(StoredJoints(tag, 1), "hip:1 knee:2 ");
  // The new pose is appended and selected, so its comment shows in the comment gadget.
  EXPECT_EQ(SelectedLines(dialog), (Lines{1}));
  EXPECT_EQ(headless::Utf8(headless::GadgetText(dialog, IDC_POSE_COMMENT)), "both knees");
  ASSERT_EQ(UndoSteps(), 1u);
  EXPECT_EQ(host::UndoSteps(doc_)[0].entries.size(), 1u);
  // One undo step with one entry, and no event is posted.
  EXPECT_TRUE(host::EventLog().empty()) << "a write-back asks for no refresh";

  Answer("Ignored", "", IDC_CANCEL);
  // Cancelling the modal stores nothing and adds no undo step.
  Click(dialog, IDC_POSE_NEW);
  EXPECT_EQ(Stored(tag), (Names{"Rest", "Kneel"}));
  EXPECT_EQ(UndoSteps(), 1u);
}

TEST_F(PoseDialogTest, ABranchWithoutJointsGivesAPoseWithoutJoints) {
  BaseTag* tag = StorageTag({});
  BaseObject* plain = Add("plain");
  GeDialog* dialog = Open(tag);
  Select(plain);
  Answer("Empty", "");
  // The menu entry works like the button; a branch without joints still gives a pose, and no
  // message box appears.
  Pick(dialog, IDM_POSE_NEW);
  EXPECT_TRUE(headless::MessageBoxText().empty());
  EXPECT_EQ(Stored(tag), (Names{"Empty"}));
  EXPECT_EQ(StoredJoints(tag, 0), "");
}

TEST_F(PoseDialogTest, ACaptureThatFailsDropsANewPoseButKeepsAnExistingOne) {
  BaseTag* tag = StorageTag({});
  BaseObject* hip = Joint("hip", 1);
  BaseObject* other = Joint("other", 3);
  GeDialog* dialog = Open(tag);
  Select(hip);
  Answer("Stand", "");
  Click(dialog, IDC_POSE_NEW);
  ASSERT_EQ(StoredJoints(tag, 0), "hip:1 ");
  // hip moves to x = 7 so the final recapture can be told apart from the first capture.
  hip->SetPos(Vector(7, 0, 0));

  Select(other);
  Forget();
  Answer("Lost", "");
  // With other selected after hip, New shows the failure box and the tag keeps only Stand.
  Click(dialog, IDC_POSE_NEW);
  EXPECT_EQ(headless::MessageBoxText(), std::vector<std::string>{Text(IDS_POSE_NEW_FAILED)});
  EXPECT_EQ(Stored(tag), (Names{"Stand"}));

  SelectLines(dialog, {0});
  Forget();
  Click(dialog, IDC_POSE_RECAPTURE);
  EXPECT_EQ(headless::MessageBoxText(), std::vector<std::string>{Text(IDS_POSE_RECAPTURE_FAILED)});
  EXPECT_EQ(Stored(tag), (Names{"Stand"})) << "a failed capture leaves the pose as it was";
  EXPECT_EQ(StoredJoints(tag, 0), "hip:1 ");
  EXPECT_EQ(SelectedLines(dialog), (Lines{0}));

  // With hip alone active the recapture succeeds and replaces hip:1 with the moved hip:7.
  doc_->SetActiveObject(hip);
  Forget();
  Pick(dialog, IDM_POSE_RECAPTURE);
  EXPECT_TRUE(headless::MessageBoxText().empty());
  EXPECT_EQ(StoredJoints(tag, 0), "hip:7 ") << "capturing again replaces the joints";
}

TEST_F(PoseDialogTest, AnUnparsableExpressionNeitherCapturesNorSets) {
  BaseTag* tag = StorageTag({"Rest"});
  BaseObject* hip = Joint("hip", 1);
  GeDialog* dialog = Open(tag);
  Select(hip);
  // "(a" does not parse, so each action that uses the expression reports the parse error.
  ASSERT_EQ(headless::TypeText(dialog, IDC_POSE_EXPRESSION, "(a"), TRUE);
  headless::ClearCaptures();
  Answer("Stand", "");
  Click(dialog, IDC_POSE_NEW);
  const std::vector<std::string> boxes = headless::MessageBoxText();
  // New shows two boxes, the parse error and then the new-failed box, and stores nothing.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1], Text(IDS_POSE_NEW_FAILED));
  EXPECT_EQ(Stored(tag), (Names{"Rest"}));

  Forget();
  SelectLines(dialog, {0});
  Click(dialog, IDC_POSE_SET);
  // Set stops at the parse error: no set-failed box, no undo step, and hip stays at x = 1.
  EXPECT_EQ(headless::MessageBoxText().size(), 1u) << "the parse error alone";
  EXPECT_EQ(UndoSteps(), 0u);
  EXPECT_EQ(hip->GetPos(), Vector(1, 0, 0));
}

TEST_F(PoseDialogTest, SettingAPoseMakesOneUndoStepOverAllActiveObjects) {
  BaseTag* tag = StorageTag({});
  BaseObject* body = Add("body");
  BaseObject* left = Joint("left", 1, body);
  BaseObject* right = Joint("right", 2, body);
  GeDialog* dialog = Open(tag);
  // body's branch holds both joints, so the pose records left:1 and right:2.
  Select(body);
  Answer("Both", "");
  Click(dialog, IDC_POSE_NEW);
  ASSERT_EQ(StoredJoints(tag, 0), "left:1 right:2 ");

  left->SetPos(Vector());
  right->SetPos(Vector());
  doc_->SetActiveObject(left);
  Select(right);
  Forget();
  ASSERT_EQ(headless::DoubleClickListLine(dialog, IDC_POSE_LIST, 0), TRUE);
  EXPECT_EQ(left->GetPos(), Vector(1, 0, 0));
  EXPECT_EQ(right->GetPos(), Vector(2, 0, 0));
  ASSERT_EQ(UndoSteps(), 1u);
  EXPECT_EQ(host::UndoSteps(doc_)[0].entries.size(), 2u) << "one record per active object";
  EXPECT_EQ(host::EventLog(), std::vector<LONG>{0});

  // "a + b" parses but fails when evaluated, so the set fails on each active branch.
  ASSERT_EQ(headless::TypeText(dialog, IDC_POSE_EXPRESSION, "a + b"), TRUE);
  Forget();
  Pick(dialog, IDM_POSE_SET);
  EXPECT_EQ(headless::MessageBoxText(),
            (std::vector<std::string>{Text(IDS_POSE_SET_FAILED), Text(IDS_POSE_SET_FAILED)}))
      << "each failing branch is reported and the next one still tried";
  ASSERT_EQ(UndoSteps(), 1u);
  EXPECT_EQ(host::UndoSteps(doc_)[0].entries.size(), 2u);
}

TEST_F(PoseDialogTest, TheSinglePoseActionsNeedExactlyOneSelectedLine) {
  BaseTag* tag = StorageTag({"A", "B"});
  GeDialog* dialog = Open(tag);
  const int modals = headless::ModalDialogsShown();
  struct Case {
    Lines selected;
    LONG message;
  };
  // No line and two lines each get their own refusal; every action shows its box and opens no
  // modal.
  const Case cases[] = {{{}, IDS_NO_LINE_SELECTED}, {{0, 1}, IDS_SEVERAL_LINES_SELECTED}};
  for (const Case& c : cases) {
    SelectLines(dialog, c.selected);
    for (LONG id : {IDM_POSE_EDIT, IDM_POSE_RECAPTURE, IDM_POSE_SET}) {
      headless::ClearCaptures();
      Pick(dialog, id);
      EXPECT_EQ(headless::MessageBoxText(), std::vector<std::string>{Text(c.message)}) << id;
    }
  }
  EXPECT_EQ(headless::ModalDialogsShown(), modals);
  EXPECT_EQ(Stored(tag), (Names{"A", "B"}));
}

TEST_F(PoseDialogTest, EditingChangesNameAndCommentOnlyWhenConfirmed) {
  BaseTag* tag = StorageTag({"A", "B"});
  GeDialog* dialog = Open(tag);
  SelectLines(dialog, {1});
  // The modal opens filled with B's current name and comment; the name typed before Cancel is
  // dropped.
  headless::AnswerNextModalDialog([](GeDialog& modal) {
    EXPECT_EQ(headless::Utf8(headless::GadgetText(&modal, IDC_ENTERNAMECOMMENT_NAME)), "B");
    EXPECT_EQ(headless::Utf8(headless::GadgetText(&modal, IDC_ENTERNAMECOMMENT_COMMENT)), "B comment");
    modal.SetString(IDC_ENTERNAMECOMMENT_NAME, "Bow");
    return IDC_CANCEL;
  });
  Click(dialog, IDC_POSE_EDIT);
  EXPECT_EQ(Stored(tag), (Names{"A", "B"}));
  EXPECT_EQ(UndoSteps(), 0u);

  Answer("Bow", "deep");
  Pick(dialog, IDM_POSE_EDIT);
  EXPECT_EQ(Shown(dialog), (Names{"A", "Bow"}));
  EXPECT_EQ(Stored(tag), (Names{"A", "Bow"}));
  EXPECT_EQ(SelectedLines(dialog), (Lines{1}));
  EXPECT_EQ(headless::Utf8(headless::GadgetText(dialog, IDC_POSE_COMMENT)), "deep");
}

TEST_F(PoseDialogTest, TheCommentGadgetFollowsTheSelection) {
  BaseTag* tag = StorageTag({"A", "B", "C"});
  GeDialog* dialog = Open(tag);
  struct Case {
    Lines selected;
    std::string comment;
    bool several;
    bool single;
  };
  // One line shows its comment, several show a fixed text, none shows nothing; move and delete
  // need at least one line, while edit, set and recapture need exactly one.
  const Case cases[] = {
      {{2}, "C comment", true, true}, {{0, 2}, Text(IDS_POSE_SEVERAL_COMMENTS), true, false}, {{}, "", false, false}};
  for (const Case& c : cases) {
    SelectLines(dialog, c.selected);
    EXPECT_EQ(headless::Utf8(headless::GadgetText(dialog, IDC_POSE_COMMENT)), c.comment);
    for (LONG id : {IDC_POSE_UP, IDC_POSE_DOWN, IDC_POSE_DELETE})
      EXPECT_EQ(headless::IsGadgetEnabled(dialog, id), c.several) << id;
    for (LONG id : {IDC_POSE_EDIT, IDC_POSE_SET, IDC_POSE_RECAPTURE})
      EXPECT_EQ(headless::IsGadgetEnabled(dialog, id), c.single) << id;
    EXPECT_TRUE(headless::IsGadgetEnabled(dialog, IDC_POSE_NEW));
    // The comment gadget only displays and stays disabled in every case.
    EXPECT_FALSE(headless::IsGadgetEnabled(dialog, IDC_POSE_COMMENT));
  }
}

TEST_F(PoseDialogTest, CopyTouchesNothingAndPasteAppendsSelectedCopies) {
  BaseTag* tag = StorageTag({"A", "B", "C"});
  GeDialog* dialog = Open(tag);
  SelectLines(dialog, {0, 2});
  const LONG changes = headless::ListViewDataChanges(dialog, IDC_POSE_LIST);
  // Copy changes neither the list view data nor the undo steps.
  Pick(dialog, IDM_COPY);
  EXPECT_EQ(headless::ListViewDataChanges(dialog, IDC_POSE_LIST), changes);
  EXPECT_EQ(UndoSteps(), 0u);

  Pick(dialog, IDM_PASTE);
  EXPECT_EQ(Shown(dialog), (Names{"A", "B", "C", "A", "C"}));
  EXPECT_EQ(Stored(tag), (Names{"A", "B", "C", "A", "C"}));
  EXPECT_EQ(SelectedLines(dialog), (Lines{3, 4}));
  EXPECT_EQ(UndoSteps(), 1u);

  SelectLines(dialog, {1});
  // Cut-and-add removes B and adds it to the clipboard behind A and C, so the paste appends A, C,
  // B.
  Pick(dialog, IDM_CUT_ADD);
  EXPECT_EQ(Stored(tag), (Names{"A", "C", "A", "C"}));
  Pick(dialog, IDM_PASTE);
  EXPECT_EQ(Stored(tag), (Names{"A", "C", "A", "C", "A", "C", "B"})) << "cut and add keeps the clipboard";

  SelectLines(dialog, {0});
  Pick(dialog, IDM_CUT);
  Pick(dialog, IDM_PASTE);
  EXPECT_EQ(Stored(tag), (Names{"C", "A", "C", "A", "C", "B", "A"})) << "cut empties the clipboard first";
}

TEST_F(PoseDialogTest, MovingKeepsTheMovedPosesSelected) {
  BaseTag* tag = StorageTag({"A", "B", "C", "D"});
  GeDialog* dialog = Open(tag);
  SelectLines(dialog, {3});
  Click(dialog, IDC_POSE_UP);
  Click(dialog, IDC_POSE_UP);
  EXPECT_EQ(Stored(tag), (Names{"A", "D", "B", "C"}));
  EXPECT_EQ(SelectedLines(dialog), (Lines{1}));

  struct Case {
    LONG id;
    Lines selected;
    Names order;
    Lines after;
  };
  // Each case starts from the previous order: Down moves A below D; Bottom moves D and B to the
  // end in their order; Top moves C and B to the front; Down on the last line changes nothing.
  const Case cases[] = {
      {IDC_POSE_DOWN, {0}, {"D", "A", "B", "C"}, {1}},
      {IDM_MOVE_TO_BOTTOM, {0, 2}, {"A", "C", "D", "B"}, {2, 3}},
      {IDM_MOVE_TO_TOP, {1, 3}, {"C", "B", "A", "D"}, {0, 1}},
      {IDM_MOVE_DOWN, {3}, {"C", "B", "A", "D"}, {3}},
  };
  for (const Case& c : cases) {
    SelectLines(dialog, c.selected);
    // Only Down is a button here; the other cases are menu entries.
    if (c.id == IDC_POSE_DOWN)
      Click(dialog, c.id);
    else
      Pick(dialog, c.id);
    EXPECT_EQ(Stored(tag), c.order) << c.id;
    EXPECT_EQ(SelectedLines(dialog), c.after) << c.id;
  }
}

TEST_F(PoseDialogTest, DeleteRemovesTheSelectedPosesAndDeleteAllEveryPose) {
  BaseTag* tag = StorageTag({"A", "B", "C"});
  GeDialog* dialog = Open(tag);
  SelectLines(dialog, {0, 2});
  Click(dialog, IDC_POSE_DELETE);
  EXPECT_EQ(Shown(dialog), (Names{"B"}));
  EXPECT_EQ(Stored(tag), (Names{"B"}));
  Pick(dialog, IDM_DELETE_ALL);
  EXPECT_EQ(Shown(dialog), (Names{}));
  EXPECT_EQ(tag->GetDataInstance()->GetLong(POSESTORAGETAG_POSE_COUNT, -1), 0);
  EXPECT_EQ(UndoSteps(), 2u);
}

TEST_F(PoseDialogTest, APoseConfirmedWithoutNameAndCommentKeepsItsJointsThroughTheSceneFile) {
  BaseTag* tag = StorageTag({"Rest"});
  BaseObject* hip = Joint("hip", 1);
  GeDialog* dialog = Open(tag);
  Select(hip);
  Answer("", "");
  // An empty name and comment are accepted; the new pose is second, so its joints are read at
  // index 1 while Rest has none.
  Click(dialog, IDC_POSE_NEW);
  EXPECT_EQ(Shown(dialog), (Names{"Rest", ""}));
  EXPECT_EQ(StoredJoints(tag, 0), "");
  EXPECT_EQ(StoredJoints(tag, 1), "hip:1 ");
  EXPECT_TRUE(headless::ConsoleText().empty());

  std::string error;
  // The empty name and hip:1 survive saving the scene and loading it again.
  BaseDocument* loaded = headless::SaveAndReload(doc_, &error);
  ASSERT_NE(loaded, nullptr) << error;
  BaseTag* back = loaded->GetFirstObject()->GetFirstTag();
  EXPECT_EQ(Stored(back), (Names{"Rest", ""}));
  EXPECT_EQ(StoredJoints(back, 1), "hip:1 ");
}

TEST_F(PoseDialogTest, ASeparatorInAPoseNameIsStoredAsABlankAndTheCommentStaysWhole) {
  BaseTag* tag = StorageTag({});
  Select(Add("plain"));
  GeDialog* dialog = Open(tag);
  // The 0x1F character in the name is stored and shown as a blank, while the comment keeps it.
  Answer(
      "a\x1f"
      "b",
      "c\x1f"
      "d");
  Click(dialog, IDC_POSE_NEW);
  EXPECT_EQ(Shown(dialog), (Names{"a b"}));
  EXPECT_EQ(Stored(tag), (Names{"a b"}));
  EXPECT_EQ(headless::Utf8(headless::GadgetText(dialog, IDC_POSE_COMMENT)),
            "c\x1f"
            "d");
}

// The document switch empties the list and keeps the link; opening again
// must read the tag, not write the empty list over it.
TEST_F(PoseDialogTest, OpeningAgainNeverWritesAStaleListOverTheTag) {
  BaseTag* tag = StorageTag({"Rest", "Walk"});
  GeDialog* dialog = Open(tag);
  BaseDocument* scene = doc_;

  // The change event after switching documents leaves the global list empty.
  headless::NewActiveDocument();
  ASSERT_EQ(headless::SendCoreMessage(EVMSG_CHANGE), 1);
  EXPECT_EQ(GetGlobalPoseList()->poses.GetCount(), 0) << "another document shows no poses";
  ASSERT_TRUE(headless::CloseDialog(dialog));
  host::SetActiveDocument(scene);
  // With no active tag, opening has only the kept link to read from.
  scene->SetActiveTag(nullptr);
  EXPECT_TRUE(host::ExecuteCommand(ID_POSEDIALOG, scene));
  EXPECT_EQ(Stored(tag), (Names{"Rest", "Walk"}));
  EXPECT_EQ(Shown(dialog), (Names{"Rest", "Walk"}));
  EXPECT_EQ(UndoSteps(), 0u);
  // No line is selected after reopening, so move, delete and set stay disabled.
  for (LONG id : {IDC_POSE_UP, IDC_POSE_DELETE, IDC_POSE_SET})
    EXPECT_FALSE(headless::IsGadgetEnabled(dialog, id)) << id;
  EXPECT_TRUE(headless::IsGadgetEnabled(dialog, IDC_POSE_NEW));
}

TEST_F(PoseDialogTest, ADoubleClickBeforeTheFirstLineSetsNoPose) {
  BaseObject* arm = Joint("arm", 2);
  GeDialog* dialog = OpenOnCapturedPose(StorageTag({}), arm);
  Forget();
  BaseContainer event;
  // A double-click reported on line -1, before the first line, must set nothing.
  event.SetLong(LISTVIEW_EVENT, LISTVIEW_EVENT_DOUBLECLICK);
  event.SetLong(LISTVIEW_EVENT_LINE, -1);
  ASSERT_EQ(headless::ClickGadget(dialog, IDC_POSE_LIST, event), TRUE);
  EXPECT_EQ(arm->GetPos(), Vector());
  EXPECT_EQ(UndoSteps(), 0u);
}

TEST_F(PoseDialogTest, TheMirrorAndRenameEntriesOnlyPrint) {
  BaseTag* tag = StorageTag({"A"});
  Open(tag);
  CPoseDialog* dialog = GetPoseDialog(FALSE);
  const std::pair<LONG, const char*> entries[] = {{IDM_MIRROR_XY, "Menu action: Mirror XY!"},
                                                  {IDM_MIRROR_YZ, "Menu action: Mirror YZ!"},
                                                  {IDM_MIRROR_XZ, "Menu action: Mirror XZ!"},
                                                  {IDM_RENAME_JOINTS, "Menu action: Rename Joints!"}};
  for (const auto& entry : entries) {
    headless::ClearCaptures();
    // These entries only print a line; the tag and undo steps stay as they were.
    EXPECT_TRUE(dialog->Command(entry.first, BaseContainer()));
    EXPECT_EQ(headless::ConsoleText(), std::vector<std::string>{entry.second});
  }
  EXPECT_EQ(Stored(tag), (Names{"A"}));
  EXPECT_EQ(UndoSteps(), 0u);
}

TEST_F(PoseDialogTest, FreeingClosesAndDeletesTheDialogAndItsLink) {
  BaseTag* tag = StorageTag({"A"});
  Open(tag);
  // Freeing closes and deletes the dialog; the second call finds nothing to free and must not
  // fail.
  FreePoseDialog();
  EXPECT_TRUE(headless::OpenDialogs().empty());
  EXPECT_EQ(headless::FindDialog(ID_POSEDIALOG), nullptr);
  FreePoseDialog();

  // GetPoseDialog(FALSE) makes a new dialog that is not opened.
  CPoseDialog* again = GetPoseDialog(FALSE);
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->IsOpen());
  doc_->SetActiveTag(tag, SELECTION_SUB);
  ASSERT_EQ(GetGlobalPoseList()->poses.GetCount(), 1);
  // Its link starts empty and the tag is only sub-selected, so the refresh empties the global list
  // rather than reading A.
  again->Refresh(TRUE);
  EXPECT_EQ(GetGlobalPoseList()->poses.GetCount(), 0) << "the new dialog's link starts empty";
}

TEST_F(PoseDialogTest, WithoutMemoryTheCommandPrintsAndStillSucceeds) {
  headless::ClearCaptures();
  // The first allocation is the dialog's; the command prints the failure, opens nothing and still
  // returns TRUE, while restoring the layout returns FALSE.
  host::FailNthAllocation(1);
  EXPECT_TRUE(host::ExecuteCommand(ID_POSEDIALOG, doc_));
  host::FailNthAllocation(0);
  EXPECT_EQ(headless::ConsoleText(), std::vector<std::string>{Text(IDS_POSEDIALOG_FAILED)});
  EXPECT_EQ(headless::FindDialog(ID_POSEDIALOG), nullptr);
  host::WindowLayout own{ID_POSEDIALOG, 0};
  host::FailNthAllocation(1);
  EXPECT_FALSE(host::RestoreCommandLayout(ID_POSEDIALOG, &own));
}

}  // namespace
