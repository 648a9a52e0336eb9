/*
 * Tests the transformation-apply tag, which copies one source object's channels into its own
 * position, rotation and scale. Each of the nine target components is a block of container entries
 * at offsets from its block id. Drive switches a block on and sets its source channel, mode,
 * factor and offset; Soften adds a soft limit. SetUp links a source null to a driven null, and
 * tests then place objects, run the tag and compare the driven components, console and help text.
 */
#include <cmath>

#include "KinematicExpressions/LimitFunctions.h"
#include "KinematicExpressions/TransformationApplyLocalTag.h"
#include "tag_fixture.h"

namespace {

using namespace torsandi_test;

// Rotation values pass through the tag in degrees while objects store radians, so expected values
// are converted with these.
Real Radians(double degrees) { return static_cast<Real>(degrees * PI / 180.0); }
double Degrees(double radians) { return radians * 180.0 / PI; }

class TransformationApplyLocalTagTest : public TagTest {
 protected:
  void SetUp() override {
    TagTest::SetUp();
    source_ = Null("Source");
    op_ = Null("Driven");
    tag_ = AddTag(op_, ID_TRANSFORMATIONAPPLYLOCALTAG);
    Data(tag_).SetLink(APPLY_SOURCE_LINK, source_);
  }

  // block is one of the APPLY_* component ids, and each field id is added to it. In these tests
  // mode 0 writes in the local pass, 1 in the global pass, and 2 or -1 write nothing.
  void Drive(LONG block, LONG channel, LONG mode, Real factor = 1.0f, Real offset = 0.0f) {
    BaseContainer& data = Data(tag_);
    data.SetBool(block + APPLY_ON, TRUE);
    data.SetLong(block + APPLY_CHANNEL, channel);
    data.SetLong(block + APPLY_MODE, mode);
    data.SetReal(block + APPLY_FACTOR, factor);
    data.SetReal(block + APPLY_OFFSET, offset);
  }

  void Soften(LONG block, Real minimum, Real maximum, LONG type, Real shape) {
    BaseContainer& data = Data(tag_);
    data.SetBool(block + APPLY_SOFT, TRUE);
    data.SetReal(block + APPLY_SOFT_MINIMUM, minimum);
    data.SetReal(block + APPLY_SOFT_MAXIMUM, maximum);
    data.SetLong(block + APPLY_SOFT_TYPE, type);
    data.SetReal(block + APPLY_SOFT_SHAPE, shape);
  }

  void Place(BaseObject* op, const Vector& pos, const Vector& rot, const Vector& scale) {
    op->SetPos(pos);
    op->SetRot(rot);
    op->SetScale(scale);
  }

  BaseObject* source_ = nullptr;
  BaseObject* op_ = nullptr;
  BaseTag* tag_ = nullptr;
};

TEST_F(TransformationApplyLocalTagTest, InitFeedsEachChannelFromTheSameLocalChannel) {
  const BaseContainer& data = Data(tag_);
  EXPECT_TRUE(data.GetBool(ID_TAG_ENABLED));
  struct Case {
    LONG block, source;
  };
  // Each block defaults to the same local component as its source: position 0 to 2, heading, pitch
  // and bank 3 to 5, scale 6 to 8.
  for (const Case& c : {Case{APPLY_ROTATION_H, 3}, Case{APPLY_ROTATION_P, 4}, Case{APPLY_ROTATION_B, 5},
                        Case{APPLY_POSITION_X, 0}, Case{APPLY_POSITION_Y, 1}, Case{APPLY_POSITION_Z, 2},
                        Case{APPLY_SCALE_X, 6}, Case{APPLY_SCALE_Y, 7}, Case{APPLY_SCALE_Z, 8}}) {
    SCOPED_TRACE(c.block);
    // A TRUE default makes a missing entry fail the check; each block must be stored switched off.
    EXPECT_FALSE(data.GetBool(c.block + APPLY_ON, TRUE));
    EXPECT_EQ(data.GetLong(c.block + APPLY_CHANNEL, -1), c.source);
    EXPECT_EQ(data.GetLong(c.block + APPLY_MODE, -1), 0);
    EXPECT_EQ(data.GetReal(c.block + APPLY_FACTOR), 1.0f);
    EXPECT_EQ(data.GetReal(c.block + APPLY_SOFT_SHAPE), 0.5f);
  }
}

// Position X driven in turn by every source channel: the source sits under a
// parent moved to (10, 0, 0) and scaled by 2, so its global position is
// (10, 0, 0) + 2 * local, its global rotation its local one and its global
// scale twice its local one.
TEST_F(TransformationApplyLocalTagTest, EverySourceChannel) {
  BaseObject* parent = Null("Parent", Vector(10, 0, 0));
  parent->SetScale(Vector(2, 2, 2));
  source_->Remove();
  doc_->InsertObject(source_, parent, nullptr);
  const Vector rot(0.5f, 0.25f, -0.125f);
  Place(source_, Vector(1, 2, 3), rot, Vector(1.5f, 2.5f, 3.5f));

  // Channels 0 to 8 are local position, rotation in degrees and scale; 9 to 17 are the same
  // globally. Position (10, 0, 0) + 2 * (1, 2, 3) = (12, 4, 6), rotation is unchanged and scale
  // doubles to (3, 5, 7).
  const double expected[18] = {1,  2, 3, Degrees(0.5), Degrees(0.25), Degrees(-0.125), 1.5, 2.5, 3.5,
                               12, 4, 6, Degrees(0.5), Degrees(0.25), Degrees(-0.125), 3,   5,   7};
  for (LONG channel = 0; channel < 18; ++channel) {
    Drive(APPLY_POSITION_X, channel, 0);
    Execute(tag_);
    EXPECT_NEAR(op_->GetPos().x, expected[channel], 1e-3) << channel;
  }
}

TEST_F(TransformationApplyLocalTagTest, FactorOffsetAndChannelsOutsideTheTable) {
  source_->SetPos(Vector(3, 0, 0));
  Drive(APPLY_POSITION_X, 0, 0, 2.0f, 5.0f);
  Execute(tag_);
  // Source x of 3 times factor 2, plus offset 5, gives 11.
  EXPECT_EQ(op_->GetPos().x, 11.0f);

  // Channels outside 0 to 17 contribute nothing, leaving only the offset: 5 for position Y and 5
  // degrees for bank.
  for (LONG channel : {18, -1, 1000}) {
    Drive(APPLY_POSITION_Y, channel, 0, 2.0f, 5.0f);
    Drive(APPLY_ROTATION_B, channel, 0, 2.0f, 5.0f);
    Execute(tag_);
    EXPECT_EQ(op_->GetPos().y, 5.0f) << channel;
    EXPECT_EQ(op_->GetRot().z, Radians(5.0)) << channel;
  }
}

TEST_F(TransformationApplyLocalTagTest, RotationsTravelInDegrees) {
  Place(source_, Vector(90, 0, 0), Vector(0.5f, 0, 0), Vector(1, 1, 1));
  Drive(APPLY_ROTATION_H, 0, 0);  // from local position X
  Drive(APPLY_POSITION_X, 3, 0);  // from local heading
  Execute(tag_);
  // Source x of 90 arrives as a heading of 90 degrees, that is PI/2.
  EXPECT_FLOAT_EQ(op_->GetRot().x, static_cast<float>(PI / 2));
  // A heading of 0.5 radians arrives as its value in degrees, about 28.65.
  EXPECT_NEAR(op_->GetPos().x, Degrees(0.5), 1e-4);
}

TEST_F(TransformationApplyLocalTagTest, OnlyTheDrivenGroupAndComponentChange) {
  Place(op_, Vector(1, 2, 3), Vector(0.1f, 0.2f, 0.3f), Vector(4, 5, 6));
  source_->SetRot(Vector(1.0f, 0, 0));
  Drive(APPLY_ROTATION_H, 3, 0);
  Execute(tag_);
  EXPECT_NEAR(op_->GetRot().x, 1.0, 1e-6);
  EXPECT_EQ(op_->GetRot().y, 0.2f);
  EXPECT_EQ(op_->GetRot().z, 0.3f);
  EXPECT_EQ(op_->GetPos(), Vector(1, 2, 3));
  EXPECT_EQ(op_->GetScale(), Vector(4, 5, 6));
}

TEST_F(TransformationApplyLocalTagTest, ChannelsThatAreOffOrInAnotherModeWriteNothing) {
  // A global rebuild would bring the heading back into the normal range.
  Place(op_, Vector(1, 2, 3), Vector(7.0f, 0, 0), Vector(4, 5, 6));
  source_->SetPos(Vector(50, 60, 70));
  // This first run, with nothing driven, must already leave the placement as it is.
  Execute(tag_);
  // Mode 2 and mode -1 write nothing. The heading of 7, beyond 2 PI, shows that no global rebuild
  // ran either.
  Drive(APPLY_POSITION_X, 0, 2);
  Drive(APPLY_SCALE_Z, 0, -1);
  Execute(tag_);
  EXPECT_EQ(op_->GetPos(), Vector(1, 2, 3));
  EXPECT_EQ(op_->GetRot(), Vector(7.0f, 0, 0));
  EXPECT_EQ(op_->GetScale(), Vector(4, 5, 6));
  EXPECT_TRUE(headless::ConsoleText().empty());
}

TEST_F(TransformationApplyLocalTagTest, TheSoftLimitShapesTheValue) {
  source_->SetPos(Vector(0.75f, 0.25f, 0));
  Drive(APPLY_POSITION_X, 0, 0);
  Soften(APPLY_POSITION_X, -1, 1, SOFTLIMIT_SATURATE, 0.5f);
  Drive(APPLY_ROTATION_H, 1, 0);  // 0.25 degrees before the limit
  Soften(APPLY_ROTATION_H, -1, 1, SOFTLIMIT_SATURATE, 0.5f);
  Execute(tag_);
  // Both blocks use the limit -1 to 1 with the saturate shape 0.5. Source 0.75 comes out below 1,
  // and 0.25, fed into the heading, comes out as 1/3 degree.
  EXPECT_NEAR(op_->GetPos().x, 1.0 - 4.0 / 3.0 * 0.0625, 1e-6);
  EXPECT_NEAR(op_->GetRot().x, (1.0 / 3.0) * PI / 180.0, 1e-7);
}

TEST_F(TransformationApplyLocalTagTest, TheSoftLimitWithItsDefaultBoundsGivesZeroNeverNaN) {
  source_->SetPos(Vector(42, 0, 0));
  // With soft on and the bounds left at their defaults, every type gives 0 for position X and a
  // finite scale Y. Scale Y in mode 1 leaves the y axis of the global matrix with zero length.
  for (LONG type : {LONG{0}, LONG{SOFTLIMIT_SATURATE}, LONG{SOFTLIMIT_SINE}}) {
    Drive(APPLY_POSITION_X, 0, 0);
    Drive(APPLY_SCALE_Y, 0, 1);
    for (LONG block : {APPLY_POSITION_X, APPLY_SCALE_Y}) {
      Data(tag_).SetBool(block + APPLY_SOFT, TRUE);
      Data(tag_).SetLong(block + APPLY_SOFT_TYPE, type);
    }
    Execute(tag_);
    EXPECT_EQ(op_->GetPos().x, 0.0f) << type;
    EXPECT_TRUE(std::isfinite(op_->GetScale().y)) << type;
    EXPECT_NEAR(Len(op_->GetMg().v2), 0.0, 1e-6) << type;
  }
}

TEST_F(TransformationApplyLocalTagTest, TheLocalPassComesBeforeTheGlobalPass) {
  // X is set locally first; the global pass starts from the matrix that holds it.
  BaseObject* parent = Null("Parent", Vector(100, 0, 0));
  op_->Remove();
  doc_->InsertObject(op_, parent, nullptr);
  op_->SetPos(Vector(1, 2, 3));
  source_->SetPos(Vector(7, 8, 9));
  Drive(APPLY_POSITION_X, 0, 0);
  Drive(APPLY_POSITION_Y, 1, 1);
  Execute(tag_);
  // Local X becomes 7; then the global pass sets world Y to 8. The parent is offset only along x,
  // so local y is 8 and the world offset is (107, 8, 3).
  ExpectNear(op_->GetPos(), Vector(7, 8, 3));
  ExpectNear(op_->GetMg().off, Vector(107, 8, 3));
}

TEST_F(TransformationApplyLocalTagTest, AGlobalChannelRebuildsTheWholeGlobalMatrix) {
  Place(op_, Vector(1, 2, 3), Vector(7.0f, 0, 0), Vector(2, 2, 2));
  source_->SetPos(Vector(50, 0, 0));
  Drive(APPLY_POSITION_X, 0, 1);
  Execute(tag_);
  ExpectNear(op_->GetPos(), Vector(50, 2, 3));
  // A global write rebuilds the matrix: the heading of 7 comes back as 7 - 2 PI, and scale 2
  // survives.
  ExpectNear(op_->GetRot(), Vector(static_cast<float>(7.0 - 2 * PI), 0, 0));
  ExpectNear(op_->GetScale(), Vector(2, 2, 2));
}

TEST_F(TransformationApplyLocalTagTest, UnderAParentWithoutInverseTheGlobalPassWritesNothing) {
  // Under a parent scaled to zero along y, no global matrix can be turned back into local values,
  // so the global pass writes nothing.
  UnderFlatParent(op_);
  const KeptPlacement placement(op_);
  source_->SetPos(Vector(50, 0, 0));
  Drive(APPLY_POSITION_X, 0, 1);
  Execute(tag_);
  placement.ExpectKept();
}

TEST_F(TransformationApplyLocalTagTest, ASourceThatIsItsOwnObjectGivesItsValuesFromBefore) {
  Data(tag_).SetLink(APPLY_SOURCE_LINK, op_);
  op_->SetPos(Vector(1, 2, 3));
  Drive(APPLY_POSITION_X, 1, 0);
  Drive(APPLY_POSITION_Y, 0, 0);
  Drive(APPLY_SCALE_X, 0, 0);  // still X from before the position was written
  Execute(tag_);
  // All channels are read before any write: X takes the old y of 2, Y the old x of 1, and scale X
  // also the old x of 1.
  EXPECT_EQ(op_->GetPos(), Vector(2, 1, 3));
  EXPECT_EQ(op_->GetScale().x, 1.0f);
}

TEST_F(TransformationApplyLocalTagTest, AMissingSourceIsReportedOnEveryEvaluation) {
  Data(tag_).SetLink(APPLY_SOURCE_LINK, nullptr);
  Data(tag_).SetString(APPLY_SOURCE_NAME, "Ghost");
  op_->SetPos(Vector(1, 2, 3));
  // Factor 0 and offset 9 would put 9 in X if anything were written, so an unchanged position
  // shows the tag stopped.
  Drive(APPLY_POSITION_X, 0, 0, 0.0f, 9.0f);
  for (int evaluation = 0; evaluation < 2; ++evaluation) {
    headless::ClearCaptures();
    Execute(tag_);
    EXPECT_EQ(headless::ConsoleText(), (Lines{S(IDS_APPLY_NO_SOURCE), S(IDS_APPLY_SOURCE_NAME) + "Ghost"}));
  }
  EXPECT_EQ(op_->GetPos(), Vector(1, 2, 3));
}

TEST_F(TransformationApplyLocalTagTest, SwitchedOffItDoesNothing) {
  Data(tag_).SetBool(ID_TAG_ENABLED, FALSE);
  Data(tag_).SetLink(APPLY_SOURCE_LINK, nullptr);
  Drive(APPLY_POSITION_X, 0, 0, 0.0f, 9.0f);
  Execute(tag_);
  EXPECT_EQ(op_->GetPos(), Vector());
  EXPECT_TRUE(headless::ConsoleText().empty());
  const std::string help = HelpText(tag_);
  const std::string off = "\n" + S(IDS_SWITCHED_OFF);
  // Whatever comes before it, the help text ends with the switched-off line.
  EXPECT_EQ(help.substr(help.size() - off.size()), off);
}

TEST_F(TransformationApplyLocalTagTest, Enabling) {
  const LONG b = APPLY_POSITION_Y;
  BaseContainer& data = Data(tag_);
  const auto enabled = [&](LONG first, LONG last) {
    std::vector<bool> answers;
    for (LONG id = first; id <= last; ++id) answers.push_back(Enabled(tag_, id));
    return answers;
  };
  // Entries b + 1 to b + 9 belong to block b. All are disabled while it is off, the first five
  // enable with the switch, the next three with soft, and the shape entry only once a soft type
  // such as saturate is set.
  EXPECT_EQ(enabled(b + 1, b + 9), std::vector<bool>(9, false));
  data.SetBool(b + APPLY_ON, TRUE);
  EXPECT_EQ(enabled(b + 1, b + 9), (std::vector<bool>{true, true, true, true, true, false, false, false, false}));
  data.SetBool(b + APPLY_SOFT, TRUE);
  EXPECT_EQ(enabled(b + 6, b + 9), (std::vector<bool>{true, true, true, false}));
  data.SetLong(b + APPLY_SOFT_TYPE, SOFTLIMIT_SATURATE);
  EXPECT_TRUE(Enabled(tag_, b + APPLY_SOFT_SHAPE));
  data.SetBool(b + APPLY_ON, FALSE);
  // Switching the block off disables the shape again, though soft and its type stay set.
  EXPECT_FALSE(Enabled(tag_, b + APPLY_SOFT_SHAPE));
  // The block's own switch, the tag switch, the source name and ids 1006 and 1007 stay enabled
  // here even with the block off.
  for (LONG id : {LONG{b}, LONG{ID_TAG_ENABLED}, LONG{APPLY_SOURCE_NAME}, LONG{1006}, LONG{1007}})
    EXPECT_TRUE(Enabled(tag_, id)) << id;
}

TEST_F(TransformationApplyLocalTagTest, SourceChannelDescriptions) {
  const std::string l = S(IDS_LOCAL), g = S(IDS_GLOBAL);
  struct Case {
    LONG channel, mode;
    std::string text;
  };
  // Channel 13 is pitch from the global group and channel 0 position X from the local group. Mode
  // 2 gives no arrow, channel 18 gives no name, and channel -1 with mode 5 gives an empty string.
  const Case cases[] = {
      {13, 0, "P" + g + "->" + l},  {0, 1, "X" + l + "->" + g}, {8, 2, "SZ" + l},
      {17, 1, "SZ" + g + "->" + g}, {18, 0, "->" + l},          {-1, 5, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(headless::Utf8(GetSourceChannelDesc(c.channel, c.mode)), c.text) << c.channel;
}

TEST_F(TransformationApplyLocalTagTest, HelpText) {
  Data(tag_).SetLink(APPLY_SOURCE_LINK, nullptr);
  const std::string none = "(--, --, --)";
  const auto line = [&](LONG group, const char* joint, const std::string& factors, const std::string& offsets,
                        const std::string& sources) {
    return "\n" + S(group) + ": " + S(IDS_FACTOR) + ": " + factors + joint + S(IDS_OFFSET) + ": " + offsets + "; " +
           S(IDS_SOURCE) + ": " + sources;
  };
  // With no link and no name, the object line shows an empty name followed by the levels.
  const std::string named = "\n" + S(IDS_OBJECT) + ":  (" + S(IDS_LEVELS_UP) + ": 0, " + S(IDS_LEVELS_DOWN) + ": 0)";
  EXPECT_EQ(HelpText(tag_), S(IDS_TRANSFORMATIONAPPLYLOCALTAG) + named + line(IDS_ROTATION, "; ", none, none, none) +
                                line(IDS_POSITION, ", ", none, none, none) + line(IDS_SCALE, ", ", none, none, none));

  Data(tag_).SetLink(APPLY_SOURCE_LINK, source_);
  Drive(APPLY_POSITION_Z, 9, 1, 2.0f, 0.5f);
  Drive(APPLY_ROTATION_H, 4, 0, -1.25f, 30.0f);
  const std::string linked = "\n" + S(IDS_OBJECT) + ": Source (" + S(IDS_LINKED) + ")";
  const std::string l = S(IDS_LOCAL), g = S(IDS_GLOBAL);
  // Only driven components show factor, offset and source; the rest print "--". The rotation line
  // joins factor and offset with "; ", position and scale with ", ".
  EXPECT_EQ(HelpText(tag_),
            S(IDS_TRANSFORMATIONAPPLYLOCALTAG) + linked +
                line(IDS_ROTATION, "; ", "(-1.25, --, --)", "(30, --, --)", "(P" + l + "->" + l + ", --, --)") +
                line(IDS_POSITION, ", ", "(--, --, 2)", "(--, --, 0.5)", "(--, --, X" + g + "->" + g + ")") +
                line(IDS_SCALE, ", ", none, none, none));
}

}  // namespace
