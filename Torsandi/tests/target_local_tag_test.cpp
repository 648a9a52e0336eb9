/*
 * Tests the target tag, which turns its object so that its z axis points at a target. Build makes
 * the target and the aiming null and links them; each test then runs the tag and checks the
 * rotation, the console or the help text. Rotations are heading, pitch and bank in radians:
 * heading and pitch are written, and the bank keeps its value.
 */
#include "KinematicExpressions/TargetLocalTag.h"
#include "tag_fixture.h"

namespace {

using namespace torsandi_test;

class TargetLocalTagTest : public TagTest {
 protected:
  // An aiming object with the tag, linked to a target at targetPos.
  void Build(const Vector& targetPos, BaseObject* parent = nullptr) {
    target_ = Null("Goal", targetPos);
    aimer_ = Null("Aimer", Vector(), parent);
    tag_ = AddTag(aimer_, ID_TARGETLOCALTAG);
    Data(tag_).SetLink(TARGET_LINK, target_);
  }

  // The object's z axis, as the scene shows it, points at the target.
  void ExpectAimsAtTarget() {
    const Matrix mg = aimer_->GetMg();
    const Vector toTarget = target_->GetMg().off - mg.off;
    // Both directions are divided by their length, so only the aim is compared, not scale or
    // distance.
    ExpectNear(mg.v3 / Len(mg.v3), toTarget / Len(toTarget));
  }

  BaseObject* target_ = nullptr;
  BaseObject* aimer_ = nullptr;
  BaseTag* tag_ = nullptr;
};

TEST_F(TargetLocalTagTest, InitValues) {
  Build(Vector());
  const BaseContainer& data = Data(tag_);
  EXPECT_TRUE(data.GetBool(ID_TAG_ENABLED));
  EXPECT_TRUE(data.GetBool(TARGET_AIM_PITCH));
  EXPECT_EQ(headless::Utf8(data.GetString(TARGET_NAME, "absent")), "");
  EXPECT_EQ(data.GetLong(TARGET_LEVELS_UP, -1), 0);
  EXPECT_EQ(data.GetLong(TARGET_LEVELS_DOWN, -1), 0);
}

TEST_F(TargetLocalTagTest, AimsHeadingAndPitchAndKeepsTheBank) {
  struct Case {
    Vector target;
    Vector rot;  // heading, pitch; the bank stays 0.3
  };
  // Traced cases: (0, 100, 100) is 45 degrees up, so pitch PI/4; (100, 0, 0) gives heading PI/2;
  // (-50, -50, 0) gives heading -PI/2 and pitch -PI/4.
  const Case cases[] = {
      {Vector(0, 0, 100), Vector(0, 0, 0.3f)},
      {Vector(0, 100, 100), Vector(0, static_cast<float>(PI / 4), 0.3f)},
      {Vector(100, 0, 0), Vector(static_cast<float>(PI / 2), 0, 0.3f)},
      {Vector(-50, -50, 0), Vector(static_cast<float>(-PI / 2), static_cast<float>(-PI / 4), 0.3f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.target.x << " " << c.target.y << " " << c.target.z);
    Build(c.target);
    // Heading and pitch start at 1 so that a missing write would show; only the bank of 0.3 has to
    // survive.
    aimer_->SetRot(Vector(1.0f, 1.0f, 0.3f));
    EXPECT_EQ(Execute(tag_), 0);
    ExpectNear(aimer_->GetRot(), c.rot);
    // Compared exactly, not within a tolerance: the bank must be the same float that was set.
    EXPECT_EQ(aimer_->GetRot().z, 0.3f) << "the bank is written back as it was";
  }
  EXPECT_TRUE(headless::ConsoleText().empty());
}

TEST_F(TargetLocalTagTest, WithPitchOffThePitchStays) {
  Build(Vector(0, 100, 100));
  Data(tag_).SetBool(TARGET_AIM_PITCH, FALSE);
  aimer_->SetRot(Vector(2.0f, 0.2f, -0.1f));
  Execute(tag_);
  // A target straight ahead along z gives heading 0. With pitch off, pitch 0.2 and bank -0.1 keep
  // their exact values.
  EXPECT_NEAR(aimer_->GetRot().x, 0.0, 1e-6);
  EXPECT_EQ(aimer_->GetRot().y, 0.2f);
  EXPECT_EQ(aimer_->GetRot().z, -0.1f);
}

TEST_F(TargetLocalTagTest, AimsInTheParentsFrame) {
  // The parent at (10, 0, 0) turned a quarter heading: its x axis is world -z,
  // so a target at world (10, 0, -50) lies at (50, 0, 0) in its frame.
  BaseObject* parent = Null("Parent", Vector(10, 0, 0));
  parent->SetRot(Vector(static_cast<float>(PI / 2), 0, 0));
  Build(Vector(10, 0, -50), parent);
  Execute(tag_);
  ExpectNear(aimer_->GetRot(), Vector(static_cast<float>(PI / 2), 0, 0));
  // Besides the angle, the world-space aim is checked through the parent's matrix.
  ExpectAimsAtTarget();
}

// Offset, rotation about all three axes and a scale of 2 together. Only the world aim is checked,
// not particular angles.
TEST_F(TargetLocalTagTest, UnderATurnedScaledAndMovedParentItStillPointsAtTheTarget) {
  BaseObject* parent = Null("Parent", Vector(-30, 12, 7));
  parent->SetRot(Vector(0.4f, -0.3f, 0.9f));
  parent->SetScale(Vector(2, 2, 2));
  Build(Vector(40, -25, 60), parent);
  aimer_->SetPos(Vector(3, 1, -2));
  Execute(tag_);
  ExpectAimsAtTarget();
}

TEST_F(TargetLocalTagTest, UnderAParentWithoutInverseItDoesNotTurn) {
  Build(Vector(40, -25, 60));
  UnderFlatParent(aimer_);
  // KeptPlacement is made after the move under the flat parent, so its values are the ones checked
  // afterwards.
  const KeptPlacement placement(aimer_);
  Execute(tag_);
  placement.ExpectKept();
}

TEST_F(TargetLocalTagTest, FindsTheTargetByNameWhenTheLinkIsEmpty) {
  // The name search starts at the aimer's parent: its siblings are found.
  BaseObject* rig = Null("Rig");
  aimer_ = Null("Aimer", Vector(), rig);
  target_ = Null("Goal", Vector(100, 0, 0), rig);
  tag_ = AddTag(aimer_, ID_TARGETLOCALTAG);
  Data(tag_).SetString(TARGET_NAME, "Goal");
  Execute(tag_);
  // Goal at (100, 0, 0), seen from the aimer at the rig's origin, gives heading PI/2.
  EXPECT_NEAR(aimer_->GetRot().x, PI / 2, 1e-6);
  EXPECT_TRUE(headless::ConsoleText().empty());
}

TEST_F(TargetLocalTagTest, ASetLinkWinsOverTheName) {
  BaseObject* rig = Null("Rig");
  Build(Vector(0, 0, 100), rig);
  Null("Other", Vector(100, 0, 0), rig);
  Data(tag_).SetString(TARGET_NAME, "Other");
  aimer_->SetRot(Vector(1, 1, 0));
  Execute(tag_);
  // The linked target at (0, 0, 100) gives zero heading and pitch; the sibling named Other would
  // have given heading PI/2.
  ExpectNear(aimer_->GetRot(), Vector(0, 0, 0));
}

TEST_F(TargetLocalTagTest, AMissingTargetIsReportedAndNothingMoves) {
  Build(Vector(0, 0, 100));
  BaseContainer& data = Data(tag_);
  data.SetLink(TARGET_LINK, nullptr);
  data.SetString(TARGET_NAME, "Nowhere");
  aimer_->SetRot(Vector(0.5f, 0.25f, 0.125f));
  // The report repeats on every evaluation, and the rotation keeps its starting value throughout.
  for (int evaluation = 0; evaluation < 2; ++evaluation) {
    headless::ClearCaptures();
    EXPECT_EQ(Execute(tag_), 0);
    EXPECT_EQ(headless::ConsoleText(), (Lines{S(IDS_TARGET_NOT_FOUND), S(IDS_TARGET_NAME) + "Nowhere"}));
  }
  EXPECT_EQ(aimer_->GetRot(), Vector(0.5f, 0.25f, 0.125f));
}

TEST_F(TargetLocalTagTest, SwitchedOffItDoesNothing) {
  Build(Vector(0, 100, 100));
  Data(tag_).SetBool(ID_TAG_ENABLED, FALSE);
  Data(tag_).SetLink(TARGET_LINK, nullptr);  // would be reported if it looked
  aimer_->SetRot(Vector(1, 2, 3));
  Execute(tag_);
  EXPECT_EQ(aimer_->GetRot(), Vector(1, 2, 3));
  EXPECT_TRUE(headless::ConsoleText().empty());
}

TEST_F(TargetLocalTagTest, HelpText) {
  Build(Vector());
  const std::string name = S(IDS_TARGETLOCALTAG);
  // With the link set, the help shows the linked object's name and, since pitch aiming is on by
  // default, the pitch line.
  const std::string linked = "\n" + S(IDS_OBJECT) + "(" + S(IDS_LINKED) + "): Goal";
  const std::string pitch = "\n" + S(IDS_TARGET_AIMS_PITCH);
  EXPECT_EQ(HelpText(tag_), name + linked + pitch);

  BaseContainer& data = Data(tag_);
  data.SetLink(TARGET_LINK, nullptr);
  data.SetString(TARGET_NAME, "Goal");
  data.SetLong(TARGET_LEVELS_UP, 2);
  data.SetLong(TARGET_LEVELS_DOWN, -1);
  data.SetBool(TARGET_AIM_PITCH, FALSE);
  data.SetBool(ID_TAG_ENABLED, FALSE);
  // With a name instead of a link, the levels are shown, the pitch line drops out because pitch is
  // off, and the switched-off line comes last.
  EXPECT_EQ(HelpText(tag_), name + "\n" + S(IDS_TARGET) + ": Goal (" + S(IDS_LEVELS_UP) + ": 2, " + S(IDS_LEVELS_DOWN) +
                                ": -1)" + "\n" + S(IDS_SWITCHED_OFF));
}

}  // namespace
