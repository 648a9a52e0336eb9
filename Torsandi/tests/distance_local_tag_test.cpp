/*
 * Tests the distance tag on a Null named "Combined" through the shared tag fixture. The tag sets
 * switched-on channels to a weighted mean of two to four linked objects, then applies a factor and
 * an offset. The cases cover how the object count is clamped and what a missing object does, along
 * with zero weight sums, channels following X's or H's settings and rotations. They also cover
 * global space, parameter enabling and the help text. Console output is compared line by line with
 * loaded strings.
 */
#include "KinematicExpressions/DistanceLocalTag.h"
#include "tag_fixture.h"

namespace {

using namespace torsandi_test;

class DistanceLocalTagTest : public TagTest {
 protected:
  void SetUp() override {
    TagTest::SetUp();
    op_ = Null("Combined");
    tag_ = AddTag(op_, ID_DISTANCELOCALTAG);
  }

  // Links object index (0 to 3) to a new object at pos.
  BaseObject* Link(LONG index, const Vector& pos) {
    // Names the objects "C1" to "C4", which the help text test relies on.
    BaseObject* object = Null("C" + std::to_string(index + 1), pos);
    Data(tag_).SetLink(DISTANCE_LINK1 + index, object);
    return object;
  }

  void Switch(LONG block, Bool on = TRUE) { Data(tag_).SetBool(block + DISTANCE_ON, on); }

  void Weights(LONG block, Real w1, Real w2, Real w3 = 1.0f, Real w4 = 1.0f) {
    const Real weights[] = {w1, w2, w3, w4};
    for (LONG i = 0; i < 4; ++i) Data(tag_).SetReal(block + DISTANCE_WEIGHT1 + i, weights[i]);
  }

  BaseObject* op_ = nullptr;
  BaseTag* tag_ = nullptr;
};

// Only X is switched on, so x = (0 + 10) / 2 = 5 while y, z and the rotation stay as set.
TEST_F(DistanceLocalTagTest, TheMeanOfTwoObjectsWithTheInitValues) {
  Link(0, Vector(0, 0, 0));
  Link(1, Vector(10, 4, 0));
  op_->SetPos(Vector(1, 2, 3));
  op_->SetRot(Vector(0.1f, 0.2f, 0.3f));
  Switch(DISTANCE_POSITION_X);
  Execute(tag_);
  EXPECT_EQ(op_->GetPos(), Vector(5, 2, 3));
  EXPECT_EQ(op_->GetRot(), Vector(0.1f, 0.2f, 0.3f));
  EXPECT_TRUE(headless::ConsoleText().empty());
}

TEST_F(DistanceLocalTagTest, WeightsFactorAndOffset) {
  Link(0, Vector(0, 0, 0));
  Link(1, Vector(10, 0, 0));
  Switch(DISTANCE_POSITION_X);
  Weights(DISTANCE_POSITION_X, 1, 3);
  Data(tag_).SetReal(DISTANCE_POSITION_X + DISTANCE_FACTOR, 2.0f);
  Data(tag_).SetReal(DISTANCE_POSITION_X + DISTANCE_OFFSET, 1.0f);
  Execute(tag_);
  // (0 * 1 + 10 * 3) / 4 * 2 + 1
  EXPECT_EQ(op_->GetPos().x, 16.0f);
}

TEST_F(DistanceLocalTagTest, TheNumberOfObjects) {
  Link(0, Vector(0, 0, 0));
  Link(1, Vector(2, 0, 0));
  Link(2, Vector(4, 0, 0));
  Link(3, Vector(10, 0, 0));
  Switch(DISTANCE_POSITION_X);
  struct Case {
    LONG count;
    Real x;
  };
  // The count is clamped to 2 to 4. Two objects at 0 and 2 give 1, three give (0 + 2 + 4) / 3 = 2
  // and four give (0 + 2 + 4 + 10) / 4 = 4.
  for (const Case& c : {Case{-5, 1}, Case{0, 1}, Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{4, 4}, Case{7, 4}}) {
    Data(tag_).SetLong(DISTANCE_OBJECT_COUNT, c.count);
    Execute(tag_);
    EXPECT_EQ(op_->GetPos().x, c.x) << c.count;
  }
  EXPECT_EQ(Data(tag_).GetLong(DISTANCE_OBJECT_COUNT), 7) << "the count parameter is never changed";
}

// The object at 100 with weight 5 would change the mean. A result of (0 + 10) / 2 = 5 shows
// evaluation went on with the first two only.
TEST_F(DistanceLocalTagTest, AMissingThirdObjectLeavesTwoAndTheFourthIsNotLookedFor) {
  Link(0, Vector(0, 0, 0));
  Link(1, Vector(10, 0, 0));
  Link(3, Vector(100, 0, 0));
  Data(tag_).SetLong(DISTANCE_OBJECT_COUNT, 4);
  Data(tag_).SetString(DISTANCE_NAME1 + 2, "Third");
  Switch(DISTANCE_POSITION_X);
  Weights(DISTANCE_POSITION_X, 1, 1, 5, 5);
  Execute(tag_);
  EXPECT_EQ(headless::ConsoleText(), (Lines{S(IDS_DISTANCE_WARNING), S(IDS_DISTANCE_OBJECT3_NAME) + "Third",
                                            S(IDS_DISTANCE_GOING_ON_WITH_TWO)}));
  EXPECT_EQ(op_->GetPos().x, 5.0f);
}

// Evaluation goes on with three objects: (0 + 3 + 9) / 3 = 4.
TEST_F(DistanceLocalTagTest, AMissingFourthObjectLeavesThree) {
  Link(0, Vector(0, 0, 0));
  Link(1, Vector(3, 0, 0));
  Link(2, Vector(9, 0, 0));
  Data(tag_).SetLong(DISTANCE_OBJECT_COUNT, 4);
  Switch(DISTANCE_POSITION_X);
  Execute(tag_);
  EXPECT_EQ(headless::ConsoleText(),
            (Lines{S(IDS_DISTANCE_WARNING), S(IDS_DISTANCE_OBJECT4_NAME), S(IDS_DISTANCE_GOING_ON_WITH_THREE)}));
  EXPECT_EQ(op_->GetPos().x, 4.0f);
}

// With the count at 3, the object at 100 and its weight of 50 are left out: (0 + 3 + 9) / 3 = 4.
TEST_F(DistanceLocalTagTest, WithThreeObjectsTheFourthWeightIsIgnored) {
  Link(0, Vector(0, 0, 0));
  Link(1, Vector(3, 0, 0));
  Link(2, Vector(9, 0, 0));
  Link(3, Vector(100, 0, 0));
  Data(tag_).SetLong(DISTANCE_OBJECT_COUNT, 3);
  Switch(DISTANCE_POSITION_X);
  Weights(DISTANCE_POSITION_X, 1, 1, 1, 50);
  Execute(tag_);
  EXPECT_EQ(op_->GetPos().x, 4.0f);
}

TEST_F(DistanceLocalTagTest, AMissingRequiredObjectStopsTheEvaluation) {
  struct Case {
    LONG missing;
    LONG line;
  };
  // The same tag is reused by both cases, so both links are set again each time before one is
  // cleared. ClearCaptures keeps the first case's output out of the second comparison.
  for (const Case& c : {Case{0, IDS_DISTANCE_OBJECT1_NAME}, Case{1, IDS_DISTANCE_OBJECT2_NAME}}) {
    Link(0, Vector(0, 0, 0));
    Link(1, Vector(10, 0, 0));
    Data(tag_).SetLink(DISTANCE_LINK1 + c.missing, nullptr);
    Data(tag_).SetString(DISTANCE_NAME1 + c.missing, "Lost");
    Switch(DISTANCE_POSITION_X);
    op_->SetPos(Vector(-1, -1, -1));
    headless::ClearCaptures();
    Execute(tag_);
    EXPECT_EQ(headless::ConsoleText(), (Lines{S(IDS_DISTANCE_REQUIRED_MISSING), S(c.line) + "Lost"})) << c.missing;
    EXPECT_EQ(op_->GetPos(), Vector(-1, -1, -1));
  }
}

// X's weights 1 and -1 add up to zero, so x keeps 1. The warning comes on each of the two
// evaluations, not only the first. Y uses the default weights: (0 + 6) / 2 = 3.
TEST_F(DistanceLocalTagTest, WeightsAddingUpToZeroKeepTheChannelAndWarnEachTime) {
  Link(0, Vector(0, 0, 0));
  Link(1, Vector(10, 6, 0));
  op_->SetPos(Vector(1, 2, 3));
  Switch(DISTANCE_POSITION_X);
  Switch(DISTANCE_POSITION_Y);
  Weights(DISTANCE_POSITION_X, 1, -1);
  const Lines warning = {S(IDS_DISTANCE_WARNING), S(IDS_DISTANCE_POSITION_X_ZERO), S(IDS_DISTANCE_POSITION_X_KEPT)};
  for (int evaluation = 0; evaluation < 2; ++evaluation) {
    headless::ClearCaptures();
    Execute(tag_);
    EXPECT_EQ(headless::ConsoleText(), warning);
  }
  EXPECT_EQ(op_->GetPos(), Vector(1, 3, 3)) << "Y is still computed";
}

TEST_F(DistanceLocalTagTest, YAndZFollowXsSettings) {
  Link(0, Vector(0, 0, 0));
  Link(1, Vector(10, 4, 8));
  op_->SetPos(Vector(1, 2, 3));
  Data(tag_).SetBool(DISTANCE_POSITION_FOLLOW_X, TRUE);
  Switch(DISTANCE_POSITION_Y);
  Execute(tag_);
  EXPECT_EQ(op_->GetPos(), Vector(1, 2, 3)) << "X's switch is off, and Y and Z follow it";

  Switch(DISTANCE_POSITION_X);
  Weights(DISTANCE_POSITION_X, 3, 1);
  // Turning Y's own switch off shows that Y and Z take X's switch and weights, not their own.
  Switch(DISTANCE_POSITION_Y, FALSE);
  Execute(tag_);
  // Each component (0 * 3 + c * 1) / 4.
  EXPECT_EQ(op_->GetPos(), Vector(2.5f, 1, 2));
}

TEST_F(DistanceLocalTagTest, RotationsCombineComponentByComponentWithoutWrapping) {
  BaseObject* a = Link(0, Vector());
  BaseObject* b = Link(1, Vector());
  a->SetRot(Vector(3.1f, 0.2f, 1.0f));
  b->SetRot(Vector(-3.1f, 0.4f, 2.0f));
  op_->SetRot(Vector(9, 9, 9));
  Data(tag_).SetBool(DISTANCE_ROTATION_FOLLOW_H, TRUE);
  Switch(DISTANCE_ROTATION_H);
  Data(tag_).SetReal(DISTANCE_ROTATION_H + DISTANCE_OFFSET, 0.5f);  // radians
  Execute(tag_);
  ExpectNear(op_->GetRot(), Vector(0.5f, 0.8f, 2.0f), 1e-6);
}

TEST_F(DistanceLocalTagTest, GlobalSpaceUsesWorldPlacesAndWritesAxesOfLengthOne) {
  BaseObject* parent = Null("Parent", Vector(100, 0, 0));
  parent->SetScale(Vector(3, 3, 3));
  op_->Remove();
  doc_->InsertObject(op_, parent, nullptr);
  BaseObject* holder = Null("Holder", Vector(-20, 0, 0));
  BaseObject* a = Null("A", Vector(20, 0, 0), holder);  // world (0, 0, 0)
  BaseObject* b = Null("B", Vector(10, 6, 0));
  Data(tag_).SetLink(DISTANCE_LINK1, a);
  Data(tag_).SetLink(DISTANCE_LINK1 + 1, b);
  // Space 1 selects world placements. Object a lies at world (0, 0, 0) through its holder, and the
  // parent scale of 3 would otherwise give op_ world axes of length 3.
  Data(tag_).SetLong(DISTANCE_SPACE, 1);

  Execute(tag_);  // no channel on
  const Matrix unchanged = op_->GetMg();
  EXPECT_NEAR(Len(unchanged.v1), 1.0, 1e-5);
  EXPECT_NEAR(Len(unchanged.v2), 1.0, 1e-5);
  EXPECT_NEAR(Len(unchanged.v3), 1.0, 1e-5);
  ExpectNear(unchanged.off, Vector(100, 0, 0));

  Switch(DISTANCE_POSITION_X);
  Switch(DISTANCE_POSITION_Y);
  Execute(tag_);
  // The world mean of (0, 0, 0) and (10, 6, 0) is (5, 3, 0).
  ExpectNear(op_->GetMg().off, Vector(5, 3, 0));
  EXPECT_NEAR(Len(op_->GetMg().v2), 1.0, 1e-5);
}

// Under this parent, global space leaves the placement as it was, both with no channel on and with
// X on.
TEST_F(DistanceLocalTagTest, UnderAParentWithoutInverseGlobalSpaceWritesNothing) {
  UnderFlatParent(op_);
  const KeptPlacement placement(op_);
  Link(0, Vector(10, 0, 0));
  Link(1, Vector(20, 0, 0));
  Data(tag_).SetLong(DISTANCE_SPACE, 1);
  Execute(tag_);  // no channel on
  placement.ExpectKept();
  Switch(DISTANCE_POSITION_X);
  Execute(tag_);
  placement.ExpectKept();
}

TEST_F(DistanceLocalTagTest, Enabling) {
  BaseContainer& data = Data(tag_);
  struct Case {
    LONG id;
    bool enabled;
  };
  // Each check runs on the state left by all steps before it, so the order of the steps matters.
  const auto check = [&](std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(Enabled(tag_, c.id), c.enabled) << c.id;
  };
  // Two objects, every switch off.
  check({{1004, false},
         {1008, false},
         {1005, false},
         {1009, false},
         {1017, false},
         {1023, true},
         {1024, false},
         {1016, true},
         {1060, true},
         {ID_TAG_ENABLED, true},
         {1040, false}});
  data.SetLong(DISTANCE_OBJECT_COUNT, 3);
  data.SetBool(1016, TRUE);
  check({{1004, true},
         {1008, true},
         {1005, false},
         {1017, true},
         {1018, true},
         {1019, true},
         {1020, false},
         {1021, true},
         {1022, true}});
  data.SetLong(DISTANCE_OBJECT_COUNT, 4);
  data.SetBool(1023, TRUE);
  check({{1005, true}, {1009, true}, {1020, true}, {1024, true}, {1027, true}});
  data.SetBool(DISTANCE_POSITION_FOLLOW_X, TRUE);
  check({{1023, false}, {1024, false}, {1027, false}, {1030, false}, {1017, true}});
  data.SetBool(1046, TRUE);
  check({{1046, true}, {1047, true}, {1050, true}});
  data.SetBool(DISTANCE_ROTATION_FOLLOW_H, TRUE);
  check({{1046, false}, {1047, false}, {1053, false}});
}

TEST_F(DistanceLocalTagTest, HelpText) {
  // By default two object lines show, each with an empty name and levels 0.
  const std::string named =
      "\n" + S(IDS_COMBINED_OBJECT) + ":  (" + S(IDS_LEVELS_UP) + ": 0, " + S(IDS_LEVELS_DOWN) + ": 0)";
  EXPECT_EQ(HelpText(tag_), S(IDS_DISTANCELOCALTAG) + named + named);

  Link(1, Vector());
  Data(tag_).SetLong(DISTANCE_OBJECT_COUNT, 4);
  Data(tag_).SetString(DISTANCE_NAME1 + 3, "Far");
  Data(tag_).SetLong(DISTANCE_LEVELS_UP, 2);
  Data(tag_).SetBool(ID_TAG_ENABLED, FALSE);
  const std::string up2 = " (" + S(IDS_LEVELS_UP) + ": 2, " + S(IDS_LEVELS_DOWN) + ": 0)";
  // The linked second object shows its name and the linked text with no levels part. The others
  // show their stored name (empty, or "Far") with levels up 2. The disabled tag adds the
  // switched-off line.
  EXPECT_EQ(HelpText(tag_), S(IDS_DISTANCELOCALTAG) + "\n" + S(IDS_COMBINED_OBJECT) + ": " + up2 + "\n" +
                                S(IDS_COMBINED_OBJECT) + ": C2 (" + S(IDS_LINKED) + ")" + "\n" +
                                S(IDS_COMBINED_OBJECT) + ": " + up2 + "\n" + S(IDS_COMBINED_OBJECT) + ": Far" + up2 +
                                "\n" + S(IDS_SWITCHED_OFF));
}

}  // namespace
