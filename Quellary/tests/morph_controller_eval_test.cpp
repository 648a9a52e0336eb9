/*
 * Tests how the morph controller tag evaluates a recorded base shape and target differences placed
 * along a 0 to 100 position. This covers the default mode, which the tests call linear, and modes
 * 1 and 2, which they call curve blends. Controller builds the tag from blocks of a tag, a
 * position and further values, and Evaluate runs the document and returns the console lines. Texts
 * gives the lines expected for a list of message ids. Setup and link errors must print and leave
 * the rest shape, and the last tests drive the position from another object's values.
 */
#include <climits>
#include <cmath>

#include "morph_controller_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// A line of four points with its rest shape recorded, and targets of it.
class MorphControllerEvalTest : public MorphControllerTest {
 protected:
  // Every test starts from mesh_ as Line(4) with base_ recording it, so the base storage holds
  // four points; tests that loop call SetUp again per case.
  void SetUp() override {
    MorphControllerTest::SetUp();
    mesh_ = Mesh(Line(4));
    base_ = RecordedBase(mesh_);
  }

  // A target of the base that moves each listed point.
  BaseTag* Target(const std::vector<std::pair<LONG, Vector>>& deltas, BaseTag* base = nullptr) {
    // Without a base argument, the target links to base_.
    BaseTag* target = TargetOf(base ? base : base_, mesh_);
    for (const auto& [index, delta] : deltas) AddDelta(target, index, delta);
    return target;
  }

  std::vector<Vector> Rest() const { return Line(4); }
  // Takes the points by value, so the caller's vector, such as Rest(), is not changed.
  static std::vector<Vector> Moved(std::vector<Vector> points, LONG index, const Vector& by) {
    points[index] += by;
    return points;
  }

  // Compares each component within 1e-5. A size mismatch makes the ASSERT return from this helper
  // only, and the test goes on.
  static void ExpectNear(const std::vector<Vector>& got, const std::vector<Vector>& want, const char* what = "") {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].x, want[i].x, 1e-5) << what << " point " << i;
      EXPECT_NEAR(got[i].y, want[i].y, 1e-5) << what << " point " << i;
      EXPECT_NEAR(got[i].z, want[i].z, 1e-5) << what << " point " << i;
    }
  }

  // Detaches the tag from its object before freeing it, so later evaluations in the same test no
  // longer meet it.
  static void Drop(BaseTag* tag) {
    tag->Remove();
    BaseTag::Free(tag);
  }

  PointObject* mesh_ = nullptr;
  BaseTag* base_ = nullptr;
};

TEST_F(MorphControllerEvalTest, LinearBlendScalesTheDifferencesByPositionAndStrength) {
  struct Case {
    Real strength;
    Real factor;
  };
  // Position 25 between the base at 0 and the target at 100 gives weight 0.25, scaled by strength
  // / 100: 100, 200 and -100 give 0.25, 0.5 and -0.25. For example, point 1 moves 4 × 0.25 = 1 in
  // x in the first case.
  for (const Case& c : {Case{100, 0.25f}, Case{200, 0.5f}, Case{-100, -0.25f}}) {
    SetUp();
    BaseTag* target = Target({{1, Vector(4, 0, 0)}, {3, Vector(0, 8, -4)}});
    Controller(mesh_, {{base_, 0}, {target, 100, c.strength}}, 25.0f);
    EXPECT_TRUE(Evaluate().empty());
    ExpectNear(headless::Points(mesh_),
               Moved(Moved(Rest(), 1, Vector(4, 0, 0) * c.factor), 3, Vector(0, 8, -4) * c.factor));
  }
}

TEST_F(MorphControllerEvalTest, APositionOnATargetGivesThatTargetInBothModes) {
  for (LONG mode : {0, 1, 2, 3, 4}) {
    SetUp();
    BaseTag* middle = Target({{1, Vector(0, 2, 0)}});
    BaseTag* last = Target({{2, Vector(0, 0, 6)}});
    // Position 50 sits on the middle block, whose strength 150 moves point 1 by 2 × 1.5 = 3 in y,
    // and the last target's point 2 stays put.
    Controller(mesh_, {{base_, 0}, {middle, 50, 150}, {last, 100}}, 50.0f, mode);
    Evaluate();
    ExpectNear(headless::Points(mesh_), Moved(Rest(), 1, Vector(0, 3, 0)), std::to_string(mode).c_str());
  }
}

TEST_F(MorphControllerEvalTest, PositionZeroOnTheBaseKeepsTheRestShape) {
  for (LONG mode : {0, 2}) {
    SetUp();
    BaseTag* target = Target({{0, Vector(1, 1, 1)}});
    Controller(mesh_, {{base_, 0}, {target, 100}}, 0.0f, mode);
    // Point 0 is spoiled after setup, yet evaluation writes the recorded rest shape, not the
    // current points.
    mesh_->GetPointW()[0] = Vector(50, 50, 50);
    Evaluate();
    ExpectNear(headless::Points(mesh_), Rest());
  }
}

TEST_F(MorphControllerEvalTest, LinearBlendUsesTheLowerBlocksEasingForBothWeights) {
  // Both blocks are targets of the base; easing type 4 gives each the weight
  // sin(pi / 4) at the middle, so the weights add up to more than 1.
  BaseTag* first = Target({{1, Vector(1, 0, 0)}});
  BaseTag* second = Target({{1, Vector(0, 1, 0)}});
  Controller(mesh_, {{first, 0, 100, 4, 100}, {second, 100}}, 50.0f);
  Evaluate();
  ExpectNear(headless::Points(mesh_), Moved(Rest(), 1, Vector(0.70710678f, 0.70710678f, 0)));
}

TEST_F(MorphControllerEvalTest, APositionOutsideTheRangeIsClampedForTheEvaluationOnly) {
  struct Case {
    Real stored;
    Real factor;
  };
  // 150 clamps to 100 for the full target, -20 clamps to 0, and NaN acts as 0.
  for (const Case& c : {Case{150, 1}, Case{-20, 0}, Case{NAN, 0}}) {
    SetUp();
    BaseTag* target = Target({{2, Vector(0, 4, 0)}});
    BaseTag* controller = Controller(mesh_, {{base_, 0}, {target, 100}}, c.stored);
    Evaluate();
    ExpectNear(headless::Points(mesh_), Moved(Rest(), 2, Vector(0, 4, 0) * c.factor));
    // 1001 keeps the value as stored; NaN is checked with isnan because it never equals itself.
    const Real stored = controller->GetDataInstance()->GetReal(1001);
    if (std::isnan(c.stored))
      EXPECT_TRUE(std::isnan(stored));
    else
      EXPECT_EQ(stored, c.stored);
  }
}

TEST_F(MorphControllerEvalTest, EverySetupErrorIsPrintedAndNothingIsComputed) {
  struct Case {
    const char* what;
    std::vector<Real> positions;
    std::vector<LONG> expected;
  };
  // A single block at 50 gives the ids of both the 'first at 5' and 'last at 90' cases, as its one
  // block is first and last; a single block at 0 gives only the latter.
  const std::vector<Case> cases = {
      {"equal positions", {0, 50, 50, 100}, {10017}},
      {"falling positions", {0, 60, 40, 100}, {10016}},
      {"first at 5", {5, 100}, {10022}},
      {"last at 90", {0, 90}, {10023}},
      {"single block at 0", {0}, {10023}},
      {"single block at 50", {50}, {10022, 10023}},
      {"above 100", {0, 120}, {10024, 10023}},
      {"below 0", {-5, 100}, {10024, 10022}},
      {"not a number", {0, NAN, 100}, {10024}},
      // the block after an out-of-range one compares with its position
      {"after an error", {0, 150, 100}, {10024, 10016, 10023}},
  };
  for (const Case& c : cases) {
    SetUp();
    BaseTag* target = Target({{1, Vector(1, 1, 1)}});
    std::vector<BlockValues> blocks;
    for (size_t i = 0; i < c.positions.size(); ++i) blocks.push_back({i == 0 ? base_ : target, c.positions[i]});
    Controller(mesh_, blocks, 50.0f);
    EXPECT_EQ(Evaluate(), Texts(c.expected)) << c.what;
    ExpectNear(headless::Points(mesh_), Rest(), c.what);
  }
}

TEST_F(MorphControllerEvalTest, LinkErrorsArePrinted) {
  PointObject* other = Mesh(Line(4), "other");
  BaseTag* otherBase = RecordedBase(other);
  BaseTag* target = Target({{1, Vector(1, 1, 1)}});
  BaseTag* foreign = Target({{1, Vector(1, 1, 1)}}, otherBase);
  // A controller is neither a base nor a target; this one blends nothing.
  BaseTag* notAMorphTag = Controller(other, {{otherBase, 0}, {otherBase, 100}});
  BaseDocument* elsewhere = headless::NewActiveDocument();
  BaseTag* inAnotherDocument = headless::AddTag(headless::AddPointObject(elsewhere, "far", Line(4)), ID_MORPHBASETAG);
  // After a tag is built in a second document, doc_ is set active again, because the cases below
  // evaluate controllers on mesh_.
  host::SetActiveDocument(doc_);
  struct Case {
    const char* what;
    std::vector<BlockValues> blocks;
    std::vector<LONG> expected;
  };
  const std::vector<Case> cases = {
      {"empty link", {{base_, 0}, {nullptr, 50}, {target, 100}}, {10018}},
      {"tag of another document", {{inAnotherDocument, 0}, {target, 100}}, {10018}},
      {"two bases", {{base_, 0}, {otherBase, 100}}, {10020}},
      {"target of another base", {{base_, 0}, {foreign, 100}}, {10021}},
      {"another kind of tag", {{base_, 0}, {notAMorphTag, 100}}, {10019}},
      {"no base at all", {{nullptr, 0}, {notAMorphTag, 100}}, {10018, 10019, 10025}},
  };
  for (const Case& c : cases) {
    BaseTag* controller = Controller(mesh_, c.blocks, 50.0f);
    EXPECT_EQ(Evaluate(), Texts(c.expected)) << c.what;
    ExpectNear(headless::Points(mesh_), Rest(), c.what);
    Drop(controller);
  }
}

TEST_F(MorphControllerEvalTest, CountsWithoutBlocksOrWithTooManyComputeNothing) {
  BaseTag* target = Target({{1, Vector(1, 1, 1)}});
  BaseTag* controller = Controller(mesh_, {{base_, 0}, {target, 100}}, 50.0f);
  struct Case {
    LONG count;
    std::vector<LONG> expected;
  };
  for (const Case& c :
       {Case{0, {10022, 10023, 10025}}, Case{-7, {10022, 10023, 10025}}, Case{1484, {10032}}, Case{INT_MAX, {10032}}}) {
    controller->GetDataInstance()->SetLong(1004, c.count);
    EXPECT_EQ(Evaluate(), Texts(c.expected)) << c.count;
    ExpectNear(headless::Points(mesh_), Rest());
  }
}

TEST_F(MorphControllerEvalTest, TheBaseSwitchOffStopsTheBlendButNotTheChecks) {
  BaseTag* target = Target({{1, Vector(1, 1, 1)}});
  BaseTag* controller = Controller(mesh_, {{base_, 0}, {target, 100}}, 50.0f);
  base_->GetDataInstance()->SetBool(ID_TAG_ENABLED, FALSE);
  mesh_->GetPointW()[3] = Vector(7, 7, 7);
  const LONG dirty = mesh_->GetDirtyCount();
  EXPECT_TRUE(Evaluate().empty());
  // Point 1 stays at its rest (1, 0, 0) rather than the half-way (1.5, 0.5, 0.5), point 3 keeps
  // the manual edit, and the dirty count does not move.
  EXPECT_EQ(headless::Points(mesh_)[1], Vector(1, 0, 0));
  EXPECT_EQ(headless::Points(mesh_)[3], Vector(7, 7, 7));
  EXPECT_EQ(mesh_->GetDirtyCount(), dirty);

  // Setting this value to 90 gives the id of the 'last at 90' case, so the block checks still run
  // while the base is off.
  controller->GetDataInstance()->SetReal(Id(1, 1), 90.0f);
  EXPECT_EQ(Evaluate(), Texts({10023}));
}

TEST_F(MorphControllerEvalTest, ABaseOnAnObjectWithoutPointsIsReported) {
  BaseObject* null = headless::AddNullObject(doc_, "null");
  BaseTag* baseOnNull = headless::AddTag(null, ID_MORPHBASETAG);
  // The flag is set directly because the buttons do nothing on an object without points.
  baseOnNull->GetDataInstance()->SetBool(ID_TAG_ENABLED, TRUE);
  BaseTag* target = TargetOf(baseOnNull, null);
  Controller(null, {{baseOnNull, 0}, {target, 100}}, 50.0f);
  EXPECT_EQ(Evaluate(), Lines{"Quellary MorphControllerTag: base object of wrong type!"});
}

TEST_F(MorphControllerEvalTest, TheControllerMarksTheObjectChanged) {
  for (LONG mode : {0, 2}) {
    SetUp();
    BaseTag* target = Target({{1, Vector(1, 1, 1)}});
    Controller(mesh_, {{base_, 0}, {target, 100}}, 50.0f, mode);
    const LONG dirty = mesh_->GetDirtyCount();
    Evaluate();
    EXPECT_EQ(mesh_->GetDirtyCount(), dirty + 2) << "the base tag and the controller, mode " << mode;
  }
}

TEST_F(MorphControllerEvalTest, LinearBlendLeavesPointsPastTheBaseShapeAlone) {
  // Differences at 5 and 9 lie past the four stored points, and 9 also lies past the six-point
  // object after the resize.
  BaseTag* target = Target({{1, Vector(2, 0, 0)}, {5, Vector(0, 1, 0)}, {9, Vector(0, 0, 1)}});
  Controller(mesh_, {{base_, 0}, {target, 100}}, 50.0f);
  mesh_->ResizeObject(6);
  mesh_->GetPointW()[5] = Vector(5, 5, 5);
  const Lines console = Evaluate();
  Evaluate();
  std::vector<Vector> want = Moved(Rest(), 1, Vector(1, 0, 0));
  want.push_back(Vector());
  want.push_back(Vector(5, 5, 5));
  // Point 4, added by the resize, stays at the origin, and point 5 keeps its value through two
  // evaluations.
  ExpectNear(headless::Points(mesh_), want, "point 5 does not drift");
  EXPECT_EQ(console, Texts({10001, 10002})) << "the base tag's count notice, then the difference past the object";
}

TEST_F(MorphControllerEvalTest, WithoutABaseStorageNothingIsBlended) {
  for (LONG mode : {0, 2}) {
    SetUp();
    BaseTag* target = Target({{1, Vector(1, 1, 1)}});
    Controller(mesh_, {{base_, 0}, {target, 100}}, 50.0f, mode);
    base_->GetDataInstance()->RemoveData(ID_MORPH_STORAGE);
    EXPECT_TRUE(Evaluate().empty()) << mode;
    ExpectNear(headless::Points(mesh_), Rest());
  }
}

TEST_F(MorphControllerEvalTest, CurveBlendAddsDifferencesThatShareAnIndex) {
  // The two differences at index 1 are summed, so (1, 0, 0) + (0, 2, 0) at strength 50 gives (0.5,
  // 1, 0), and point 2 gets 3 × 0.5 = 1.5 in z.
  BaseTag* target = Target({{1, Vector(1, 0, 0)}, {1, Vector(0, 2, 0)}, {2, Vector(0, 0, 3)}});
  ASSERT_EQ(Deltas(target).size(), 3u);
  Controller(mesh_, {{base_, 0}, {target, 100, 50}}, 100.0f, 2);
  Evaluate();
  ExpectNear(headless::Points(mesh_), Moved(Moved(Rest(), 1, Vector(0.5f, 1, 0)), 2, Vector(0, 0, 1.5f)));
}

TEST_F(MorphControllerEvalTest, CurveBlendThroughFourTargetsOnALine) {
  // Point 0 at x = 0, 1, 2 and 3 in the four shapes: the middle of the
  // interval from the second to the third lies at 1.5 on the line.
  BaseTag* one = Target({{0, Vector(1, 0, 0)}});
  BaseTag* two = Target({{0, Vector(2, 0, 0)}});
  BaseTag* three = Target({{0, Vector(3, 0, 0)}});
  for (LONG mode : {1, 2}) {
    // Position 45 lies halfway between the blocks at 30 and 60.
    Controller(mesh_, {{base_, 0}, {one, 30}, {two, 60}, {three, 100}}, 45.0f, mode);
    Evaluate();
    ExpectNear(headless::Points(mesh_), Moved(Rest(), 0, Vector(1.5f, 0, 0)), std::to_string(mode).c_str());
    // Each mode's controller is dropped, so the next mode is not evaluated alongside it.
    Drop(mesh_->GetTag(ID_MORPHCONTROLLERTAG));
  }
}

TEST_F(MorphControllerEvalTest, CurveBlendEasesTheWeight) {
  // Two blocks: no neighbours, so the curve is the plain cubic ease
  // 3t^2 - 2t^3 of the eased t = sin(pi / 4).
  BaseTag* target = Target({{3, Vector(0, 10, 0)}});
  Controller(mesh_, {{base_, 0, 100, 4, 100}, {target, 100}}, 50.0f, 2);
  Evaluate();
  // t ≈ 0.7071 gives 3t² − 2t³ ≈ 1.5 − 0.7071 = 0.7929, so point 3 rises about 7.93 in y.
  const double t = std::sin(PI / 4);
  ExpectNear(headless::Points(mesh_),
             Moved(Rest(), 3, Vector(0, static_cast<Real>(10 * (3 * t * t - 2 * t * t * t)), 0)));
}

TEST_F(MorphControllerEvalTest, CurveBlendOfBasesOnlyIsAnError) {
  Controller(mesh_, {{base_, 0}, {base_, 100}}, 50.0f, 1);
  EXPECT_EQ(Evaluate(),
            Lines{"Quellary MorphControllerTag: Error: All targets are actually morph bases - cannot proceed!"});
}

TEST_F(MorphControllerEvalTest, CurveBlendStoppingAtAnIndexPastTheBaseStillMarksTheObject) {
  BaseTag* target = Target({{1, Vector(0, 4, 0)}, {7, Vector(1, 1, 1)}});
  Controller(mesh_, {{base_, 0}, {target, 100}}, 100.0f, 2);
  const LONG dirty = mesh_->GetDirtyCount();
  EXPECT_EQ(Evaluate(),
            Lines{"Quellary MorphControllerTag: Unexpected error: Lowest index larger than morph base point count!"});
  // Point 1 comes before the bad index 7, so it is still moved and both marks still come.
  ExpectNear(headless::Points(mesh_), Moved(Rest(), 1, Vector(0, 4, 0)));
  EXPECT_EQ(mesh_->GetDirtyCount(), dirty + 2);
}

TEST_F(MorphControllerEvalTest, CurveBlendStopsAtANegativeIndex) {
  BaseTag* target = TargetOf(base_, mesh_);
  // Puts an index of -2 ahead of index 1 in the target's storage.
  targettest::Append(*TargetStorage(target), {{-2, Vector(1, 1, 1)}, {1, Vector(0, 4, 0)}});
  Controller(mesh_, {{base_, 0}, {target, 100}}, 100.0f, 2);
  const LONG dirty = mesh_->GetDirtyCount();
  EXPECT_EQ(Evaluate(), Lines{"Quellary MorphControllerTag: Unexpected error: Lowest index not found!"});
  // With -2 first, nothing is applied, not even point 1.
  ExpectNear(headless::Points(mesh_), Rest());
  EXPECT_EQ(mesh_->GetDirtyCount(), dirty + 1) << "only the base tag's mark";
}

TEST_F(MorphControllerEvalTest, CurveBlendReportsDifferencesPastTheObjectOnce) {
  BaseTag* target = Target({{1, Vector(0, 4, 0)}, {2, Vector(1, 0, 0)}, {3, Vector(1, 0, 0)}});
  Controller(mesh_, {{base_, 0}, {target, 100}}, 100.0f, 2);
  // Shrinking to two points leaves the differences at 2 and 3 past the object, yet 10026 appears
  // once.
  mesh_->ResizeObject(2);
  EXPECT_EQ(Evaluate(), Texts({10001, 10026}));
  ExpectNear(headless::Points(mesh_), {Vector(0, 0, 0), Vector(1, 4, 0)});
}

TEST_F(MorphControllerEvalTest, DrivingByLocalPitchWritesThePosition) {
  struct Case {
    Real pitchDegrees;
    Real at0, at100;
    Real position;
  };
  // Position = (value − at0) / (at100 − at0) × 100. For example, (45 + 90) / 180 × 100 = 75, -120
  // falls below 0 and is clamped, and with 90 to -90 the result is (30 − 90) / −180 × 100 = 33.3.
  const Case cases[] = {
      {0, -90, 90, 50},
      {45, -90, 90, 75},
      {-120, -90, 90, 0},            // clamped
      {30, 90, -90, 100.0f / 3.0f},  // a mapping that runs backwards
  };
  for (const Case& c : cases) {
    SetUp();
    BaseObject* driver = headless::AddNullObject(doc_, "driver");
    driver->SetRot(Vector(0, RadiansFromDegrees(c.pitchDegrees), 0));
    BaseTag* target = Target({{2, Vector(0, 0, 8)}});
    BaseTag* controller = Controller(mesh_, {{base_, 0}, {target, 100}}, 10.0f);
    BaseContainer* data = controller->GetDataInstance();
    // 1007 turns driving on, 1008 links the driver, 1009 and 1010 are the values mapped to 0 and
    // 100, and 1011 picks the channel; channel 4 reads the pitch set above.
    data->SetBool(1007, TRUE);
    data->SetLink(1008, driver);
    data->SetReal(1009, c.at0);
    data->SetReal(1010, c.at100);
    data->SetLong(1011, 4);
    Evaluate();
    // The driven position is written to 1001 and then blended, so point 2 moves 8 × position / 100
    // in z.
    EXPECT_NEAR(data->GetReal(1001), c.position, 1e-3) << c.pitchDegrees;
    EXPECT_NEAR(headless::Points(mesh_)[2].z, 8.0f * c.position / 100.0f, 1e-3) << c.pitchDegrees;
  }
}

TEST_F(MorphControllerEvalTest, DrivingNeedsADriverAndTwoDistinctValues) {
  BaseObject* driver = headless::AddNullObject(doc_, "driver");
  driver->SetPos(Vector(30, 0, 0));
  BaseTag* target = Target({{2, Vector(0, 0, 8)}});
  BaseTag* controller = Controller(mesh_, {{base_, 0}, {target, 100}}, 10.0f);
  BaseContainer* data = controller->GetDataInstance();
  data->SetBool(1007, TRUE);
  data->SetReal(1009, 0);
  data->SetReal(1010, 0);
  data->SetLink(1008, driver);
  // Equal values give no mapping, so 1001 stays at 10.
  Evaluate();
  EXPECT_EQ(data->GetReal(1001), 10.0f) << "equal values";
  data->SetReal(1010, 100);
  data->SetLink(1008, target);
  Evaluate();
  EXPECT_EQ(data->GetReal(1001), 10.0f) << "a link to a tag";
  data->SetLink(1008, driver);
  data->SetBool(1007, FALSE);
  Evaluate();
  EXPECT_EQ(data->GetReal(1001), 10.0f) << "not driven";
  data->SetBool(1007, TRUE);
  Evaluate();
  // 1011 was never set; the result 30 is the driver's x position mapped 0 to 0 and 100 to 100, the
  // value channel 0 reads in the next test.
  EXPECT_NEAR(data->GetReal(1001), 30.0f, 1e-4);
}

TEST_F(MorphControllerEvalTest, EveryChannelReadsItsValue) {
  // The driver sits under a moved and scaled parent.
  BaseObject* parent = headless::AddNullObject(doc_, "parent");
  parent->SetPos(Vector(10, 20, 30));
  parent->SetScale(Vector(2, 2, 2));
  BaseObject* driver = headless::AddNullObject(doc_, "driver", parent);
  driver->SetPos(Vector(5, 0, 0));
  driver->SetRot(Vector(RadiansFromDegrees(40), RadiansFromDegrees(20), RadiansFromDegrees(30)));
  driver->SetScale(Vector(1.5f, 2.5f, 3.5f));
  // Channels 0–8 read the driver's own position, rotation in degrees and scale. 9–11 read its
  // global position, (10, 20, 30) + 2 × (5, 0, 0) = (20, 20, 30), and 12–14 its global rotation,
  // unchanged under an unrotated parent. 15–17 read its global scale, 2 × (1.5, 2.5, 3.5), and
  // channel 18 reads 0 here.
  const Real expected[] = {5, 0, 0, 40, 20, 30, 1.5f, 2.5f, 3.5f, 20, 20, 30, 40, 20, 30, 3, 5, 7, 0};
  BaseTag* target = Target({{2, Vector(0, 0, 8)}});
  BaseTag* controller = Controller(mesh_, {{base_, 0}, {target, 100}});
  BaseContainer* data = controller->GetDataInstance();
  data->SetBool(1007, TRUE);
  data->SetLink(1008, driver);
  // Mapping -1000 to 0 and 1000 to 100 keeps every value inside the range.
  data->SetReal(1009, -1000);
  data->SetReal(1010, 1000);
  for (LONG channel = 0; channel <= 18; ++channel) {
    data->SetLong(1011, channel);
    Evaluate();
    // Position = (value + 1000) / 20, so channel 9's 20 gives 51.
    EXPECT_NEAR(data->GetReal(1001), (expected[channel] + 1000) / 20, 1e-3) << "channel " << channel;
  }
}

TEST_F(MorphControllerEvalTest, GlobalPitchAddsTheParentsPitch) {
  BaseObject* parent = headless::AddNullObject(doc_, "parent");
  parent->SetRot(Vector(0, RadiansFromDegrees(10), 0));
  BaseObject* driver = headless::AddNullObject(doc_, "driver", parent);
  driver->SetRot(Vector(0, RadiansFromDegrees(20), 0));
  BaseTag* target = Target({{2, Vector(0, 0, 8)}});
  BaseContainer* data = Controller(mesh_, {{base_, 0}, {target, 100}})->GetDataInstance();
  data->SetBool(1007, TRUE);
  data->SetLink(1008, driver);
  data->SetReal(1009, 0);
  data->SetReal(1010, 90);
  // Channel 13 reads the global pitch, 10 + 20 = 30 degrees, and with 0 to 90 mapped to 0 to 100
  // that is 33.3.
  data->SetLong(1011, 13);
  Evaluate();
  EXPECT_NEAR(data->GetReal(1001), 100.0f / 3.0f, 1e-3);
}

}  // namespace
