/*
 * Tests for the spline controller tag. Each test builds a spline of three points whose points and
 * tangents all start at a sentinel vector, links null objects as drivers for one point and its two
 * tangents, and runs the tag. It then compares the written values, the console lines and the count
 * of update messages. SetUp creates the spline and its tag, Driver stores a null in the tag's
 * container, and Point, TangentAt, Updates and ExpectNothingWritten read the results back. A
 * driver therefore has to be linked after SetUp and before Execute.
 */
#include <algorithm>

#include "KinematicExpressions/SplineControllerTag.h"
#include "tag_fixture.h"

namespace {

using namespace torsandi_test;

// Sentinel put in every point and tangent. Any component still equal to it after Execute shows
// that the tag did not write there.
const Vector kUntouched(-7, -7, -7);

class SplineControllerTagTest : public TagTest {
 protected:
  void SetUp() override {
    TagTest::SetUp();
    spline_ =
        ToSpline(headless::AddPointObject(doc_, "Spline", {kUntouched, kUntouched, kUntouched}, nullptr, Ospline));
    // The tangent array is sized to the three points before the loop below, so indices 0 to 2 are
    // valid when each tangent is set to the sentinel.
    spline_->ResizeTangents(3);
    for (LONG i = 0; i < 3; ++i) spline_->GetTangentW()[i] = Tangent{kUntouched, kUntouched};
    // The tag is added only after the spline has its points and tangents; AddTag flags a null
    // result as a test failure.
    tag_ = AddTag(spline_, ID_SPLINECONTROLLERTAG);
  }

  // Creates a null at pos, local to parent when one is given, and stores it under link. The link
  // id chooses whether it drives the point, the right tangent or the left tangent. The returned
  // object lets a test compare written values with the driver's global matrix.
  BaseObject* Driver(LONG link, const std::string& name, const Vector& pos, BaseObject* parent = nullptr) {
    BaseObject* driver = Null(name, pos, parent);
    Data(tag_).SetLink(link, driver);
    return driver;
  }

  Vector Point(LONG i) const { return spline_->GetPointR()[i]; }
  const Tangent& TangentAt(LONG i) const { return spline_->GetTangentR()[i]; }

  // Counts the MSG_UPDATE entries in the spline's message log. Nothing here clears the log, so the
  // count adds up over every Execute in a test.
  size_t Updates() const {
    const std::vector<LONG>& log = spline_->GetMessageLog();
    return static_cast<size_t>(std::count(log.begin(), log.end(), MSG_UPDATE));
  }

  void ExpectNothingWritten() {
    for (LONG i = 0; i < 3; ++i) {
      EXPECT_EQ(Point(i), kUntouched) << i;
      EXPECT_EQ(TangentAt(i).vl, kUntouched) << i;
      EXPECT_EQ(TangentAt(i).vr, kUntouched) << i;
    }
  }

  SplineObject* spline_ = nullptr;
  BaseTag* tag_ = nullptr;
};

TEST_F(SplineControllerTagTest, InitValues) {
  const BaseContainer& data = Data(tag_);
  EXPECT_TRUE(data.GetBool(ID_TAG_ENABLED));
  // The default of -1 tells an absent entry apart from a stored 0.
  EXPECT_EQ(data.GetLong(SPLINE_POINT_INDEX, -1), 0);
  for (LONG id : {SPLINE_POINT_GLOBAL, SPLINE_RIGHT_TANGENT_GLOBAL, SPLINE_LEFT_TANGENT_GLOBAL})
    EXPECT_EQ(data.GetLong(id), 1) << id;
  EXPECT_EQ(data.GetLong(SPLINE_LEVELS_DOWN, -1), 0);
}

TEST_F(SplineControllerTagTest, OnAnObjectThatIsNoSplineItComplainsEvenSwitchedOff) {
  BaseObject* polygon = headless::AddPointObject(doc_, "Mesh", {Vector(1, 2, 3)});
  BaseTag* tag = AddTag(polygon, ID_SPLINECONTROLLERTAG);
  Data(tag).SetBool(ID_TAG_ENABLED, FALSE);
  const Lines expected = {S(IDS_SPLINE_ERROR), S(IDS_SPLINE_NOT_A_SPLINE)};
  // Two evaluations show that the complaint comes on every run, not just the first, even with the
  // tag switched off.
  for (int evaluation = 0; evaluation < 2; ++evaluation) {
    headless::ClearCaptures();
    Execute(tag);
    EXPECT_EQ(headless::ConsoleText(), expected);
  }
  EXPECT_EQ(headless::Points(polygon), std::vector<Vector>{Vector(1, 2, 3)});
}

// The drivers sit under a rig at (50, 0, 0) and the spline is moved to (0, 30, 0). The written
// values still equal the drivers' own local positions, so in local mode neither offset enters.
TEST_F(SplineControllerTagTest, LocalChoicesWriteTheDriversLocalPositions) {
  BaseObject* rig = Null("Rig", Vector(50, 0, 0));
  spline_->SetPos(Vector(0, 30, 0));
  Driver(SPLINE_POINT_LINK, "P", Vector(1, 2, 3), rig);
  Driver(SPLINE_RIGHT_TANGENT_LINK, "R", Vector(4, 5, 6), rig);
  Driver(SPLINE_LEFT_TANGENT_LINK, "L", Vector(-4, -5, -6), rig);
  BaseContainer& data = Data(tag_);
  data.SetLong(SPLINE_POINT_INDEX, 1);
  for (LONG id : {SPLINE_POINT_GLOBAL, SPLINE_RIGHT_TANGENT_GLOBAL, SPLINE_LEFT_TANGENT_GLOBAL}) data.SetLong(id, 0);
  Execute(tag_);
  EXPECT_EQ(Point(1), Vector(1, 2, 3));
  // The right tangent (4, 5, 6) is stored as it is; the point (1, 2, 3) is not taken away from it.
  EXPECT_EQ(TangentAt(1).vr, Vector(4, 5, 6)) << "the point is not subtracted";
  EXPECT_EQ(TangentAt(1).vl, Vector(-4, -5, -6));
  EXPECT_EQ(Point(0), kUntouched);
  EXPECT_EQ(Updates(), 1u);
}

TEST_F(SplineControllerTagTest, GlobalChoicesLandInTheWorldUnderAMovedSpline) {
  // The spline at (100, 0, 0) turned a quarter heading: world (100, 0, 50)
  // is -50 along its x axis.
  spline_->SetPos(Vector(100, 0, 0));
  spline_->SetRot(Vector(static_cast<float>(PI / 2), 0, 0));
  BaseObject* point = Driver(SPLINE_POINT_LINK, "P", Vector(100, 0, 50));
  BaseObject* right = Driver(SPLINE_RIGHT_TANGENT_LINK, "R", Vector(100, 20, 50));
  Data(tag_).SetLong(SPLINE_POINT_INDEX, 2);
  Execute(tag_);
  ExpectNear(Point(2), Vector(-50, 0, 0));
  // Mapping the written point back through the spline's global matrix must return the driver's
  // world position, whatever the rotation convention.
  ExpectNear(spline_->GetMg() * Point(2), point->GetMg().off);
  // A tangent is measured from the point: the world offset from P to R is (0, 20, 0). That offset
  // lies on the heading axis, which a quarter heading leaves as it is.
  ExpectNear(TangentAt(2).vr, Vector(0, 20, 0));
  ExpectNear(spline_->GetMg() * (Point(2) + TangentAt(2).vr), right->GetMg().off);
  // No left driver is linked, so the left tangent keeps the sentinel.
  EXPECT_EQ(TangentAt(2).vl, kUntouched);
}

// With no point driver, the tangent is the driver's world (100, 20, 0) less the spline origin
// (100, 0, 0), giving (0, 20, 0); the point itself is not written.
TEST_F(SplineControllerTagTest, WithoutAPointDriverATangentIsMeasuredFromTheSplinesOrigin) {
  spline_->SetPos(Vector(100, 0, 0));
  Driver(SPLINE_RIGHT_TANGENT_LINK, "R", Vector(100, 20, 0));
  Execute(tag_);
  ExpectNear(TangentAt(0).vr, Vector(0, 20, 0));
  EXPECT_EQ(Point(0), kUntouched);
}

TEST_F(SplineControllerTagTest, AnyNonzeroChoiceMeansGlobal) {
  spline_->SetPos(Vector(0, 0, 10));
  BaseObject* rig = Null("Rig", Vector(0, 5, 0));
  Driver(SPLINE_POINT_LINK, "P", Vector(1, 0, 0), rig);
  // 5, -1 and 1 all give the global result. The driver's world position (1, 0, 0) + (0, 5, 0) =
  // (1, 5, 0), less the spline at (0, 0, 10), is (1, 5, -10).
  for (LONG choice : {5, -1, 1}) {
    Data(tag_).SetLong(SPLINE_POINT_GLOBAL, choice);
    Execute(tag_);
    ExpectNear(Point(0), Vector(1, 5, -10));
  }
}

TEST_F(SplineControllerTagTest, ANameThatMatchesNothingStopsBeforeWriting) {
  BaseObject* rig = Null("Rig");
  // The spline is moved under a rig so that the search by name, which the later comment shows
  // reaching the spline's siblings, has objects to look through.
  spline_->Remove();
  doc_->InsertObject(spline_, rig, nullptr);
  Driver(SPLINE_POINT_LINK, "P", Vector(1, 2, 3));
  Data(tag_).SetString(SPLINE_RIGHT_TANGENT_NAME, "Nobody");
  Data(tag_).SetString(SPLINE_LEFT_TANGENT_NAME, "Nobody either");
  Execute(tag_);
  // Only the right tangent's name is reported, though the left one is missing too. The point
  // driver resolved, but it is not written either: the run stops before any write and before the
  // update.
  EXPECT_EQ(headless::ConsoleText(), (Lines{S(IDS_SPLINE_ERROR), S(IDS_SPLINE_RIGHT_TANGENT_DRIVER_NAME) + "Nobody"}));
  ExpectNothingWritten();
  EXPECT_EQ(Updates(), 0u);

  // Found by name among the spline's siblings.
  Null("Nobody", Vector(0, 9, 0), rig);
  Null("Nobody either", Vector(0, 0, 9), rig);
  headless::ClearCaptures();
  Execute(tag_);
  EXPECT_TRUE(headless::ConsoleText().empty());
  // Each tangent is the world offset from the point driver at (1, 2, 3): (0, 9, 0) gives (-1, 7,
  // -3) and (0, 0, 9) gives (-1, -2, 6).
  ExpectNear(TangentAt(0).vr, Vector(-1, 7, -3));
  ExpectNear(TangentAt(0).vl, Vector(-1, -2, 6));
}

TEST_F(SplineControllerTagTest, ASetLinkWinsOverAName) {
  Driver(SPLINE_POINT_LINK, "P", Vector(1, 2, 3));
  // The name matches no object, yet no error appears, because the set link is used without a
  // search.
  Data(tag_).SetString(SPLINE_POINT_NAME, "Ghost");
  Execute(tag_);
  EXPECT_TRUE(headless::ConsoleText().empty());
  EXPECT_EQ(Point(0), Vector(1, 2, 3));
}

// With no driver at all the tag still sends exactly one update.
TEST_F(SplineControllerTagTest, WithoutDriversNothingIsWrittenButTheUpdateIsSent) {
  Execute(tag_);
  ExpectNothingWritten();
  EXPECT_EQ(Updates(), 1u);
  EXPECT_TRUE(headless::ConsoleText().empty());
}

TEST_F(SplineControllerTagTest, ThePointIndexMustNameAPoint) {
  Driver(SPLINE_POINT_LINK, "P", Vector(1, 2, 3));
  const Lines outside = {S(IDS_SPLINE_ERROR), S(IDS_SPLINE_INDEX_OUT_OF_RANGE)};
  struct Case {
    LONG index;
    bool accepted;
  };
  // 3 and -1 lie just outside 0 to 2. The LONG extremes check that the range test neither wraps
  // nor overflows.
  for (const Case& c : {Case{3, false}, Case{-1, false}, Case{0x7FFFFFFF, false}, Case{-0x7FFFFFFF - 1, false},
                        Case{2, true}, Case{0, true}}) {
    headless::ClearCaptures();
    Data(tag_).SetLong(SPLINE_POINT_INDEX, c.index);
    Execute(tag_);
    EXPECT_EQ(headless::ConsoleText(), c.accepted ? Lines() : outside) << c.index;
  }
  // Index 2 ran before index 0, so point 2 keeps the driver's value from its accepted run.
  EXPECT_EQ(Point(2), Vector(1, 2, 3));

  // With no points left, even index 0 is out of range.
  spline_->ResizeObject(0);
  headless::ClearCaptures();
  Data(tag_).SetLong(SPLINE_POINT_INDEX, 0);
  Execute(tag_);
  EXPECT_EQ(headless::ConsoleText(), outside);
}

TEST_F(SplineControllerTagTest, ASplineWithoutTangentsGetsOnlyItsPoint) {
  Driver(SPLINE_POINT_LINK, "P", Vector(1, 2, 3));
  Driver(SPLINE_RIGHT_TANGENT_LINK, "R", Vector(4, 5, 6));
  Driver(SPLINE_LEFT_TANGENT_LINK, "L", Vector(7, 8, 9));
  // With no tangent array the point is still written and one update is sent.
  spline_->ResizeTangents(0);
  Execute(tag_);
  EXPECT_EQ(Point(0), Vector(1, 2, 3));
  EXPECT_EQ(spline_->GetTangentR(), nullptr);
  EXPECT_EQ(Updates(), 1u);

  // Tangents for fewer points than the index needs: left as they are.
  spline_->ResizeTangents(1);
  // One tangent for three points: index 2 has no tangent, so no tangent is written.
  Data(tag_).SetLong(SPLINE_POINT_INDEX, 2);
  Execute(tag_);
  EXPECT_EQ(Point(2), Vector(1, 2, 3));
  // After the resize the remaining tangent reads as the zero vector, not the sentinel.
  EXPECT_EQ(TangentAt(0).vr, Vector());
  EXPECT_EQ(spline_->GetTangentCount(), 1);
}

TEST_F(SplineControllerTagTest, ASplineWithoutFiniteInverseGetsNothingInGlobalMode) {
  // A y scale of 0 makes the spline's matrix singular. With the default global choices, neither
  // the point nor the tangent is written.
  spline_->SetScale(Vector(1, 0, 1));
  Driver(SPLINE_POINT_LINK, "P", Vector(1, 2, 3));
  Driver(SPLINE_RIGHT_TANGENT_LINK, "R", Vector(4, 5, 6));
  Execute(tag_);
  ExpectNothingWritten();

  // Local positions need no inverse.
  for (LONG id : {SPLINE_POINT_GLOBAL, SPLINE_RIGHT_TANGENT_GLOBAL}) Data(tag_).SetLong(id, 0);
  Execute(tag_);
  EXPECT_EQ(Point(0), Vector(1, 2, 3));
  EXPECT_EQ(TangentAt(0).vr, Vector(4, 5, 6));
}

// Even with a left-tangent name that matches nothing, a switched-off tag prints nothing, writes
// nothing and sends no update.
TEST_F(SplineControllerTagTest, SwitchedOffItDoesNothing) {
  Driver(SPLINE_POINT_LINK, "P", Vector(1, 2, 3));
  Data(tag_).SetString(SPLINE_LEFT_TANGENT_NAME, "Nobody");
  Data(tag_).SetBool(ID_TAG_ENABLED, FALSE);
  Execute(tag_);
  ExpectNothingWritten();
  EXPECT_TRUE(headless::ConsoleText().empty());
  EXPECT_EQ(Updates(), 0u);
}

TEST_F(SplineControllerTagTest, HelpText) {
  const std::string index = "\n" + S(IDS_SPLINE_POINT_INDEX) + ": ";
  // With the defaults, the help text is the tag name followed by the point index line.
  EXPECT_EQ(HelpText(tag_), S(IDS_SPLINECONTROLLERTAG) + index + "0");

  Driver(SPLINE_POINT_LINK, "P", Vector());
  BaseContainer& data = Data(tag_);
  data.SetString(SPLINE_LEFT_TANGENT_NAME, "Left");
  data.SetLong(SPLINE_LEFT_TANGENT_GLOBAL, 0);
  data.SetLong(SPLINE_LEVELS_UP, 1);
  data.SetLong(SPLINE_LEVELS_DOWN, 3);
  data.SetLong(SPLINE_POINT_INDEX, 2);
  // Only drivers that are set appear, each with its global or local choice. The linked point shows
  // "linked"; the named left tangent shows its levels up and down. The right tangent has neither a
  // link nor a name and is left out.
  EXPECT_EQ(HelpText(tag_), S(IDS_SPLINECONTROLLERTAG) + "\n" + S(IDS_POINT_DRIVER) + ": P (" + S(IDS_LINKED) + ") - " +
                                S(IDS_GLOBAL) + "\n" + S(IDS_LEFT_TANGENT_DRIVER) + ": Left (" + S(IDS_LEVELS_UP) +
                                ": 1, " + S(IDS_LEVELS_DOWN) + ": 3) - " + S(IDS_LOCAL) + index + "2");
}

}  // namespace
