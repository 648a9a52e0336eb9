// What the five tags share: the switch and the search by name.
#include "KinematicExpressions/DistanceLocalTag.h"
#include "KinematicExpressions/LimitFunctions.h"
#include "KinematicExpressions/SplineControllerTag.h"
#include "KinematicExpressions/TargetLocalTag.h"
#include "KinematicExpressions/TransformationApplyLocalTag.h"
#include "KinematicExpressions/TransformationLimitTag.h"
#include "tag_fixture.h"

namespace {

using namespace torsandi_test;

// Each tag set up so that one evaluation changes its object's position X,
// with what it works with found by the name "Mark".
struct TagSetup {
  LONG type;
  const char* name;
  LONG levelsUp, levelsDown;  // container ids; 0 for a tag without a search
  void (*configure)(BaseContainer& data);
};

const TagSetup kSetups[] = {
    {ID_TARGETLOCALTAG, "target", TARGET_LEVELS_UP, TARGET_LEVELS_DOWN,
     [](BaseContainer& data) { data.SetString(TARGET_NAME, "Mark"); }},
    {ID_TRANSFORMATIONLIMITTAG, "limit", 0, 0,
     [](BaseContainer& data) {
       data.SetLong(LIMIT_POSITION_X + LIMIT_TYPE, LIMIT_HOLD);
       data.SetReal(LIMIT_POSITION_X + LIMIT_MINIMUM, 42.0f);
     }},
    {ID_TRANSFORMATIONAPPLYLOCALTAG, "apply", APPLY_LEVELS_UP, APPLY_LEVELS_DOWN,
     [](BaseContainer& data) {
       data.SetString(APPLY_SOURCE_NAME, "Mark");
       data.SetBool(APPLY_POSITION_X + APPLY_ON, TRUE);
     }},
    {ID_DISTANCELOCALTAG, "distance", DISTANCE_LEVELS_UP, DISTANCE_LEVELS_DOWN,
     [](BaseContainer& data) {
       data.SetString(DISTANCE_NAME1, "Mark");
       data.SetString(DISTANCE_NAME1 + 1, "Mark");
       data.SetBool(DISTANCE_POSITION_X + DISTANCE_ON, TRUE);
     }},
    {ID_SPLINECONTROLLERTAG, "spline", SPLINE_LEVELS_UP, SPLINE_LEVELS_DOWN,
     [](BaseContainer& data) { data.SetString(SPLINE_POINT_NAME, "Mark"); }},
};

class TagConventionsTest : public TagTest {
 protected:
  // The tagged object (a spline with one point) under a rig, and "Mark" at
  // (7, 0, 100) beside it, or, with deep, under a holder beside the rig:
  //   Top > Rig > Tagged, Top > Holder > Mark.
  BaseTag* Build(const TagSetup& setup, bool deep = false) {
    BaseObject* top = deep ? Null("Top") : nullptr;
    BaseObject* rig = Null("Rig", Vector(), top);
    op_ = headless::AddPointObject(doc_, "Tagged", {Vector()}, rig, Ospline);
    Null("Mark", Vector(7, 0, 100), deep ? Null("Holder", Vector(), top) : rig);
    BaseTag* tag = AddTag(op_, setup.type);
    setup.configure(Data(tag));
    return tag;
  }

  // Position, rotation and the spline's point.
  std::vector<Vector> State() const { return {op_->GetPos(), op_->GetRot(), headless::Points(op_)[0]}; }

  BaseObject* op_ = nullptr;
};

TEST_F(TagConventionsTest, EachSetupChangesItsObject) {
  for (const TagSetup& setup : kSetups) {
    SCOPED_TRACE(setup.name);
    BaseTag* tag = Build(setup);
    const std::vector<Vector> before = State();
    Execute(tag);
    EXPECT_NE(State(), before);
    EXPECT_TRUE(headless::ConsoleText().empty());
  }
}

TEST_F(TagConventionsTest, AnAbsentSwitchReadsAsOff) {
  for (const TagSetup& setup : kSetups) {
    SCOPED_TRACE(setup.name);
    BaseTag* tag = Build(setup);
    ASSERT_TRUE(Data(tag).RemoveData(ID_TAG_ENABLED));
    const std::vector<Vector> before = State();
    EXPECT_EQ(Execute(tag), 0);
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(headless::ConsoleText().empty());
  }
}

TEST_F(TagConventionsTest, ExtremeLevelsAreSearchedWithoutOverflow) {
  const LONG extremes[] = {0x7FFFFFFF, -0x7FFFFFFF - 1};
  for (const TagSetup& setup : kSetups) {
    if (setup.levelsUp == 0) continue;
    for (LONG up : extremes) {
      for (LONG down : extremes) {
        SCOPED_TRACE(testing::Message() << setup.name << " up " << up << " down " << down);
        headless::ClearCaptures();
        BaseTag* tag = Build(setup, true);
        Data(tag).SetLong(setup.levelsUp, up);
        Data(tag).SetLong(setup.levelsDown, down);
        const std::vector<Vector> before = State();
        Execute(tag);
        // Mark lies two levels below Top: only a search from Top (any levels
        // up above one) that goes down more than one level finds it.
        const bool found = up > 0 && down > 0;
        EXPECT_EQ(headless::ConsoleText().empty(), found);
        EXPECT_EQ(State() != before, found);
      }
    }
  }
}

}  // namespace
