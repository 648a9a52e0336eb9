/*
 * Tests the pose appliers, which walk an object branch and either record each joint-tagged
 * object's transform into a CPoseNode or write a recorded pose back onto the objects. The fixture
 * adds objects to the scene from BrimwickSceneTest, gives them joint tags whose name and channel
 * switches it sets, and runs both appliers with stop-on-failure over a branch. An optional parse
 * tree, owned by filter_ and reset in TearDown, limits which objects are touched. Joints() prints
 * the pose as name, nine-character switch string and first value, so walk order and switches
 * compare as one string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Parser.h"
#include "host/memory_control.h"
#include "host/string_codec.h"
#include "organiser/BrimwickIds.h"
#include "organiser/VandrelPoseApplier.h"
#include "scene_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class PoseApplierTest : public BrimwickSceneTest {
 protected:
  void SetUp() override {
    BrimwickSceneTest::SetUp();
    headless::ClearCaptures();
  }
  void TearDown() override {
    // Allocation failures and the parse tree are the only shared state these tests change, so they
    // are reset after each one.
    host::FailNthAllocation(0);
    filter_.Reset();
  }

  // An object at position (x, 0, 0) with a joint tag of that name and switches.
  BaseObject* Joint(const std::string& name, const std::string& joint, Real x, std::vector<LONG> channels,
                    BaseObject* parent = nullptr) {
    BaseObject* op = Add(name, parent);
    op->SetPos(Vector(x, 0, 0));
    BaseTag* tag = headless::AddTag(op, ID_POSEJOINTTAG);
    EXPECT_NE(tag, nullptr);
    tag->GetDataInstance()->SetString(POSEJOINTTAG_NAME, host::FromUtf8(joint));
    // Switch ids run consecutively from POSEJOINTTAG_FIRST_SWITCH, one per channel; channel 0 is
    // position x, which the captured values below confirm.
    for (LONG channel : channels) tag->GetDataInstance()->SetBool(POSEJOINTTAG_FIRST_SWITCH + channel, TRUE);
    return op;
  }

  static void Names(BaseObject* op, const char* names) {
    BaseTag* tag = headless::AddTag(op, ID_NAMEDSTRUCTURETAG);
    ASSERT_NE(tag, nullptr);
    tag->GetDataInstance()->SetString(NAMEDSTRUCTURETAG_NAMES, names);
  }

  ParseNode* Filter(const char* text) {
    // error starts at -1 so the check fails if the parser never writes it.
    auto error = static_cast<ParseCode>(-1);
    filter_ = ParseExpression(text, PARSENODE_CLASS_NSID, &error);
    EXPECT_EQ(error, PARSE_OK) << text;
    return filter_.Get();
  }

  Bool Capture(BaseObject* root, ParseNode* filter = nullptr) {
    CVandrelGetPoseApplier applier(doc_, &pose_, filter);
    // Both helpers stop at the first failing object, which the filter failure test below relies
    // on.
    applier.SetStopOnFailure(TRUE);
    return applier.ApplyToBranch(root);
  }

  Bool Set(BaseObject* root, ParseNode* filter = nullptr) {
    CVandrelSetPoseApplier applier(doc_, &pose_, filter);
    applier.SetStopOnFailure(TRUE);
    return applier.ApplyToBranch(root);
  }

  // "name:flags@x" per joint of the pose.
  std::string Joints() const {
    std::string text;
    // values[0] is position x; the flag string has one '+' or '-' per channel, nine in all.
    for (CJointNode* joint = pose_.GetFirstJoint(); joint; joint = joint->GetNext())
      text += headless::Utf8(joint->name) + ":" + headless::Utf8(joint->GetFlagString()) + "@" +
              headless::Utf8(RealToString(joint->values[0])) + " ";
    return text;
  }

  CPoseNode pose_;
  OwnedParseTree filter_;
};

TEST_F(PoseApplierTest, CapturingRecordsEveryJointOfTheBranchInWalkOrder) {
  BaseObject* root = Joint("root", "Hips", 1, {0});
  BaseObject* spine = Add("spine", root);
  Joint("arm", "Arm", 2, {0, 5}, spine);
  Joint("leg", "Leg", 3, {}, root);
  Joint("outside", "Out", 4, {0});
  EXPECT_TRUE(Capture(root));
  // Depth-first order: arm under spine comes before root's later child leg; spine has no tag and
  // adds nothing, and outside lies beyond the branch.
  EXPECT_EQ(Joints(), "Hips:+--------@1 Arm:+----+---@2 Leg:---------@3 ");
  // Capturing again does not clear the pose, so Arm is appended a second time.
  EXPECT_TRUE(Capture(spine));
  EXPECT_EQ(Joints(), "Hips:+--------@1 Arm:+----+---@2 Leg:---------@3 Arm:+----+---@2 ")
      << "joints are appended to those the pose has";
  EXPECT_TRUE(headless::ConsoleText().empty());
}

TEST_F(PoseApplierTest, AJointGetsAllNineValuesOfItsObject) {
  BaseObject* op = Joint("arm", "Arm", 0, {4});
  op->SetPos(Vector(1, 2, 3));
  op->SetRot(Vector(0.1f, 0.2f, 0.3f));
  op->SetScale(Vector(4, 5, 6));
  ASSERT_TRUE(Capture(op));
  const Real expected[] = {1, 2, 3, 0.1f, 0.2f, 0.3f, 4, 5, 6};
  // The nine values run position, rotation, scale, each x to z.
  for (LONG i = 0; i < POSE_CHANNEL_COUNT; ++i) EXPECT_EQ(pose_.GetFirstJoint()->values[i], expected[i]) << i;
}

TEST_F(PoseApplierTest, SettingWritesTheFirstJointOfEachTagsNameWithItsCapturedSwitches) {
  BaseObject* root = Add("root");
  BaseObject* a = Joint("a", "Arm", 1, {0}, root);
  BaseObject* b = Joint("b", "Arm", 2, {0}, root);
  BaseObject* other = Joint("c", "Unknown", 3, {0}, root);
  BaseObject* none = Joint("d", "Leg", 4, {}, root);
  ASSERT_TRUE(Capture(root));
  EXPECT_EQ(Joints(), "Arm:+--------@1 Arm:+--------@2 Unknown:+--------@3 Leg:---------@4 ");
  // Index 2 is the Unknown joint, so the tag named Unknown has no joint left, and Ghost matches no
  // object's tag.
  pose_.joints.RemoveAndDelete(pose_.joints.GetNth(2));
  CJointNode* ghost = NewObj<CJointNode>();
  ghost->name = "Ghost";
  ghost->flags[0] = TRUE;
  pose_.joints.Append(ghost);
  for (BaseObject* op : {a, b, other, none}) op->SetPos(Vector(9, 9, 9));
  headless::AddTag(none, ID_POSEJOINTTAG);  // a second joint tag is not looked at
  none->GetTag(ID_POSEJOINTTAG)->GetDataInstance()->SetBool(POSEJOINTTAG_FIRST_SWITCH, TRUE);

  // Only x is switched on in the captured Arm joint, so a and b get x = 1 and keep y and z at 9.
  EXPECT_TRUE(Set(root));
  EXPECT_EQ(a->GetPos(), Vector(1, 9, 9));
  EXPECT_EQ(b->GetPos(), Vector(1, 9, 9)) << "both tags named Arm take the first Arm joint";
  EXPECT_EQ(other->GetPos(), Vector(9, 9, 9)) << "no joint of its name";
  EXPECT_EQ(none->GetPos(), Vector(9, 9, 9)) << "captured with every switch off; switching on later changes nothing";
}

TEST_F(PoseApplierTest, AFilterLimitsBothAppliersToMatchingObjects) {
  BaseObject* root = Add("root");
  BaseObject* left = Add("left", root);
  Names(left, "left");
  BaseObject* leftArm = Joint("leftArm", "LeftArm", 1, {0}, left);
  BaseObject* rightArm = Joint("rightArm", "RightArm", 2, {0}, root);
  EXPECT_TRUE(Capture(root, Filter("left")));
  // leftArm matches through its parent's structure names; root has no names and rightArm's parent
  // is root.
  EXPECT_EQ(Joints(), "LeftArm:+--------@1 ") << "the parent's structure names count";
  filter_.Reset();

  pose_.joints.Clear();
  ASSERT_TRUE(Capture(root));
  leftArm->SetPos(Vector());
  rightArm->SetPos(Vector());
  // The inverted filter skips leftArm, leaving it at the origin, and restores rightArm to x = 2.
  EXPECT_TRUE(Set(root, Filter("!left")));
  EXPECT_EQ(leftArm->GetPos(), Vector());
  EXPECT_EQ(rightArm->GetPos(), Vector(2, 0, 0));
}

TEST_F(PoseApplierTest, AFilterThatCannotBeEvaluatedFailsAndStopsTheWalk) {
  BaseObject* root = Add("root");
  Add("plain", root);
  BaseObject* first = Joint("first", "First", 1, {0}, root);
  Joint("second", "Second", 2, {0}, root);
  // "a + b" parses but cannot be evaluated; plain has no joint tag and is passed by, so the walk
  // stops at first and records nothing.
  EXPECT_FALSE(Capture(root, Filter("a + b")));
  EXPECT_TRUE(pose_.joints.IsEmpty());
  const Lines console = headless::ConsoleText();
  ASSERT_FALSE(console.empty());
  EXPECT_EQ(console.back(), headless::Utf8(GeLoadString(10030)) + "root:first") << "only the first joint was tried";

  ASSERT_TRUE(Capture(root));
  first->SetPos(Vector());
  // The same filter fails the set too, leaving first at the origin.
  EXPECT_FALSE(Set(root, filter_.Get()));
  EXPECT_EQ(first->GetPos(), Vector());
}

TEST_F(PoseApplierTest, WithoutMemoryForAJointTheCaptureFails) {
  BaseObject* op = Joint("arm", "Arm", 1, {0});
  // The first allocation is the new joint's; its failure is printed and the pose stays empty.
  host::FailNthAllocation(1);
  EXPECT_FALSE(Capture(op));
  EXPECT_EQ(headless::ConsoleText(), Lines{"Error: Could not construct new joint for pose!"});
  EXPECT_TRUE(pose_.joints.IsEmpty());
}

TEST_F(PoseApplierTest, ObjectsWithoutAJointTagAndNoObjectArePassedBy) {
  CVandrelGetPoseApplier get(doc_, &pose_, nullptr);
  CVandrelSetPoseApplier set(doc_, &pose_, nullptr);
  // Either applier given null or an object without a joint tag returns TRUE and leaves the pose as
  // it is.
  for (CVandrelApplier* applier : {static_cast<CVandrelApplier*>(&get), static_cast<CVandrelApplier*>(&set)}) {
    EXPECT_TRUE(applier->Apply(nullptr));
    EXPECT_TRUE(applier->Apply(Add("plain")));
  }
  EXPECT_TRUE(pose_.joints.IsEmpty());
}

}  // namespace
