/*
 * Tests for the transformation limit tag, run on a fresh null object that carries the tag. Each
 * test writes limit settings into the tag's data, runs the tag once and checks the object's
 * position, rotation and scale afterwards. Other tests check the tag's initial data, which fields
 * are enabled for each limit type, and the texts it builds for channels and help. Mode 0 is a
 * local limit and mode 1 a global one, as the channel texts show.
 */
#include "KinematicExpressions/LimitFunctions.h"
#include "KinematicExpressions/TransformationLimitTag.h"
#include "tag_fixture.h"

namespace {

using namespace torsandi_test;

// A rotation outside the normal range: a global rebuild would bring it back
// into it, so an unchanged value shows that nothing was written.
const Vector kOddRotation(7.0f, -4.0f, 10.5f);

class TransformationLimitTagTest : public TagTest {
 protected:
  // The base SetUp runs first, because Null and AddTag come from the TagTest fixture.
  void SetUp() override {
    TagTest::SetUp();
    op_ = Null("Limited");
    tag_ = AddTag(op_, ID_TRANSFORMATIONLIMITTAG);
  }

  // Each field of a channel sits at that channel's ID plus a fixed offset, so one channel ID
  // reaches its type, mode, minimum and maximum.
  void Limit(LONG channel, LONG type, LONG mode, Real minimum, Real maximum) {
    BaseContainer& data = Data(tag_);
    data.SetLong(channel + LIMIT_TYPE, type);
    data.SetLong(channel + LIMIT_MODE, mode);
    data.SetReal(channel + LIMIT_MINIMUM, minimum);
    data.SetReal(channel + LIMIT_MAXIMUM, maximum);
  }

  void Place(const Vector& pos, const Vector& rot, const Vector& scale) {
    op_->SetPos(pos);
    op_->SetRot(rot);
    op_->SetScale(scale);
  }

  BaseObject* op_ = nullptr;
  BaseTag* tag_ = nullptr;
};

// A new tag has type 0 on every channel, so it must leave even the odd rotation untouched.
TEST_F(TransformationLimitTagTest, ANewTagWritesNothing) {
  Place(Vector(1, 2, 3), kOddRotation, Vector(2, 3, 4));
  Execute(tag_);
  EXPECT_EQ(op_->GetPos(), Vector(1, 2, 3));
  EXPECT_EQ(op_->GetRot(), kOddRotation);
  EXPECT_EQ(op_->GetScale(), Vector(2, 3, 4));
}

TEST_F(TransformationLimitTagTest, InitValues) {
  // Each lookup passes -1 as the default, so an entry the tag never initialised fails the check
  // instead of reading as zero.
  const BaseContainer& data = Data(tag_);
  EXPECT_TRUE(data.GetBool(ID_TAG_ENABLED));
  for (LONG channel : {LIMIT_ROTATION_H, LIMIT_POSITION_Y, LIMIT_SCALE_Z}) {
    EXPECT_EQ(data.GetLong(channel + LIMIT_TYPE, -1), 0);
    EXPECT_EQ(data.GetLong(channel + LIMIT_MODE, -1), 0);
  }
  EXPECT_EQ(data.GetReal(LIMIT_POSITION_X + LIMIT_MAXIMUM, -1), 0.0f);
  EXPECT_EQ(data.GetReal(LIMIT_SCALE_X + LIMIT_MINIMUM, -1), 1.0f);
  EXPECT_EQ(data.GetReal(LIMIT_SCALE_Z + LIMIT_MAXIMUM, -1), 1.0f);
}

// Clamping X of position to 10 must leave rotation and scale as they were, so only the position
// group is rebuilt.
TEST_F(TransformationLimitTagTest, OnlyTheLimitedGroupIsWritten) {
  Place(Vector(15, 2, 3), kOddRotation, Vector(2, 3, 4));
  Limit(LIMIT_POSITION_X, LIMIT_BETWEEN, 0, -10, 10);
  Execute(tag_);
  EXPECT_EQ(op_->GetPos(), Vector(10, 2, 3));
  EXPECT_EQ(op_->GetRot(), kOddRotation);
  EXPECT_EQ(op_->GetScale(), Vector(2, 3, 4));
}

TEST_F(TransformationLimitTagTest, AValueWithinItsLimitIsNotWritten) {
  Place(Vector(5, 2, 3), kOddRotation, Vector(2, 3, 4));
  Limit(LIMIT_POSITION_X, LIMIT_AT_LEAST, 0, 0, 0);
  // Both values already lie within their limits, so nothing may be written back, and the rotation
  // stays outside its normal range.
  Limit(LIMIT_ROTATION_P, LIMIT_AT_LEAST, 0, -1000, 0);  // -4 radians lies above -1000 degrees
  Execute(tag_);
  EXPECT_EQ(op_->GetPos(), Vector(5, 2, 3));
  EXPECT_EQ(op_->GetRot(), kOddRotation);
}

// Limits are given in degrees while the object stores radians: a heading of 120 degrees, held at
// most 90, becomes PI/2, and P and B keep their values.
TEST_F(TransformationLimitTagTest, RotationIsLimitedInDegrees) {
  const Real heading = static_cast<Real>(120.0 * PI / 180.0);
  Place(Vector(), Vector(heading, 0.25f, -0.5f), Vector(1, 1, 1));
  Limit(LIMIT_ROTATION_H, LIMIT_AT_MOST, 0, 0, 90);
  Execute(tag_);
  EXPECT_FLOAT_EQ(op_->GetRot().x, static_cast<float>(PI / 2));
  EXPECT_EQ(op_->GetRot().y, 0.25f);
  EXPECT_EQ(op_->GetRot().z, -0.5f);
}

// Mode 2 is neither local nor global, so a position of 15 stays 15 despite a limit of -10 to 10.
TEST_F(TransformationLimitTagTest, AChannelInAnotherModeIsNotLimited) {
  Place(Vector(15, 0, 0), Vector(), Vector(1, 1, 1));
  Limit(LIMIT_POSITION_X, LIMIT_BETWEEN, 2, -10, 10);
  Execute(tag_);
  EXPECT_EQ(op_->GetPos(), Vector(15, 0, 0));
}

TEST_F(TransformationLimitTagTest, GlobalScaleRebuildsTheGlobalMatrix) {
  // Under a parent of scale 3 the object's global Y axis has length 3; held
  // at 2 it becomes 2, which is a local scale Y of 2/3.
  BaseObject* parent = Null("Parent", Vector(4, 5, 6));
  parent->SetScale(Vector(3, 3, 3));
  // The object is taken out and inserted again as the parent's first child, so that the global
  // limit works through a parent matrix.
  op_->Remove();
  doc_->InsertObject(op_, parent, nullptr);
  const Vector rot(0.3f, 0.2f, 0.1f);
  Place(Vector(1, 2, 3), rot, Vector(1, 1, 1));
  const Matrix before = op_->GetMg();
  // Global hold of scale Y at 2; the maximum is unused for a hold.
  Limit(LIMIT_SCALE_Y, LIMIT_HOLD, 1, 2, 0);
  Execute(tag_);

  const Matrix after = op_->GetMg();
  EXPECT_NEAR(Len(after.v1), 3.0, 1e-4);
  EXPECT_NEAR(Len(after.v2), 2.0, 1e-4);
  EXPECT_NEAR(Len(after.v3), 3.0, 1e-4);
  // The Y axis keeps its direction and the offset keeps its place, so only the axis length
  // changes.
  ExpectNear(after.v2 / Len(after.v2), before.v2 / Len(before.v2));
  ExpectNear(after.off, before.off);
  ExpectNear(op_->GetScale(), Vector(1, 2.0f / 3.0f, 1));
  ExpectNear(op_->GetRot(), rot);
}

// The parent sits at X 100, so the global X is 105; clamped to 50 globally, the local X becomes 50
// - 100 = -50.
TEST_F(TransformationLimitTagTest, GlobalPositionUnderAMovedParent) {
  BaseObject* parent = Null("Parent", Vector(100, 0, 0));
  op_->Remove();
  doc_->InsertObject(op_, parent, nullptr);
  op_->SetPos(Vector(5, 1, 2));
  Limit(LIMIT_POSITION_X, LIMIT_BETWEEN, 1, -10, 50);
  Execute(tag_);
  ExpectNear(op_->GetMg().off, Vector(50, 1, 2));
  ExpectNear(op_->GetPos(), Vector(-50, 1, 2));
}

TEST_F(TransformationLimitTagTest, UnderAParentWithoutInverseTheGlobalLimitWritesNothing) {
  UnderFlatParent(op_);
  // The placement is recorded before the tag runs, so both global holds can be shown to change
  // nothing.
  const KeptPlacement placement(op_);
  Limit(LIMIT_POSITION_X, LIMIT_HOLD, 1, 50, 0);
  Limit(LIMIT_SCALE_Z, LIMIT_HOLD, 1, 3, 0);
  Execute(tag_);
  placement.ExpectKept();
}

TEST_F(TransformationLimitTagTest, EnablingFollowsTheLimitType) {
  struct Case {
    LONG type;
    bool mode, minimum, maximum;
  };
  // For each limit type, whether mode, minimum and maximum are enabled; for example, at most
  // enables mode and maximum only, and none enables neither.
  const Case cases[] = {{LIMIT_NONE, false, false, false},
                        {LIMIT_HOLD, true, true, false},
                        {LIMIT_AT_LEAST, true, true, false},
                        {LIMIT_AT_MOST, true, false, true},
                        {LIMIT_BETWEEN, true, true, true}};
  for (const Case& c : cases) {
    for (LONG channel : {LIMIT_ROTATION_H, LIMIT_POSITION_Z, LIMIT_SCALE_Z}) {
      SCOPED_TRACE(testing::Message() << "type " << c.type << " channel " << channel);
      Limit(channel, c.type, 0, 0, 0);
      EXPECT_EQ(Enabled(tag_, channel + LIMIT_MODE), c.mode);
      EXPECT_EQ(Enabled(tag_, channel + LIMIT_MINIMUM), c.minimum);
      EXPECT_EQ(Enabled(tag_, channel + LIMIT_MAXIMUM), c.maximum);
      // The type field stays enabled for every type, or a channel could never be switched back on.
      EXPECT_TRUE(Enabled(tag_, channel + LIMIT_TYPE));
    }
  }
  EXPECT_TRUE(Enabled(tag_, ID_TAG_ENABLED));
}

TEST_F(TransformationLimitTagTest, ChannelTexts) {
  struct Case {
    LONG type, mode;
    Real minimum, maximum;
    std::string text;
  };
  // Modes 0 and 7 read as local and 1 as global; type none gives "(--)" whatever the mode, and an
  // unknown type 9 gives only the mode and a space.
  const Case cases[] = {
      {LIMIT_NONE, 1, 1, 2, "(--)"},
      {LIMIT_HOLD, 0, 2, 9, "(" + S(IDS_LOCAL) + " " + S(IDS_LIMIT_HOLD) + " 2)"},
      {LIMIT_AT_LEAST, 1, -0.5f, 9, "(" + S(IDS_GLOBAL) + " " + S(IDS_LIMIT_AT_LEAST) + " -0.5)"},
      {LIMIT_AT_MOST, 7, 1, 90, "(" + S(IDS_LOCAL) + " " + S(IDS_LIMIT_AT_MOST) + " 90)"},
      {LIMIT_BETWEEN, 1, -10, 10.25f, "(" + S(IDS_GLOBAL) + " " + S(IDS_LIMIT_BETWEEN) + " -10 .. 10.25)"},
      {9, 0, 1, 2, "(" + S(IDS_LOCAL) + " )"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(headless::Utf8(GetLimitChannelText(c.type, c.mode, c.minimum, c.maximum)), c.text) << c.type;
}

TEST_F(TransformationLimitTagTest, HelpTextOfANewTag) {
  // Each group gets one line: its name and three channels, each "(--)" on a new tag.
  const auto line = [](LONG group, LONG a, LONG b, LONG c) {
    return "\n" + S(group) + ": " + S(a) + " (--); " + S(b) + " (--); " + S(c) + " (--)";
  };
  EXPECT_EQ(HelpText(tag_), S(IDS_TRANSFORMATIONLIMITTAG) + line(IDS_ROTATION, IDS_H, IDS_P, IDS_B) +
                                line(IDS_POSITION, IDS_X, IDS_Y, IDS_Z) + line(IDS_SCALE, IDS_X, IDS_Y, IDS_Z));
  // Switching the tag off must not add the switched-off text to the help.
  Data(tag_).SetBool(ID_TAG_ENABLED, FALSE);
  EXPECT_EQ(HelpText(tag_).find(S(IDS_SWITCHED_OFF)), std::string::npos) << "the switch is not mentioned";
}

}  // namespace
