/*
 * Exercises the morph target tag in a headless host. Each test builds a point mesh, usually
 * records a base tag on it and links a target tag to that base. It then presses one of the tag's
 * buttons or calls MorphTargetTag::MirrorDeltas directly. Results are read back as the target's
 * delta list, the mesh's points and selection, the base tag's enabled flag, the undo steps and the
 * captured console, message-box and event logs. The mirror tests rely on the defaults checked
 * first: 0.001 in parameter 1109, and 1110 and 1111 switched on.
 */
#include "Morph/MorphTargetTag.h"
#include "morph_tag_fixture.h"

namespace {

using headless::ConsoleText;
using Lines = std::vector<std::string>;
using DeltaList = std::vector<std::pair<LONG, Vector>>;

class MorphTargetTagTest : public MorphTagTest {
 protected:
  // Rebuilds the console line the mirror button prints, so MirrorLine(1, 0) ends in "OK: 1, Miss:
  // 0" and whole lines can be compared.
  std::string MirrorLine(LONG ok, LONG miss) {
    return "Test: MorphTargetTag Mirroring: OK: " + std::to_string(ok) + ", Miss: " + std::to_string(miss);
  }
  // The miss box is string resource 10007 with the miss count appended, so it follows whatever
  // resource text was loaded.
  std::string MissBox(LONG miss) { return headless::Utf8(GeLoadString(10007)) + std::to_string(miss); }
};

TEST_F(MorphTargetTagTest, InitSetsTheMirrorParameters) {
  BaseTag* target = headless::AddTag(Mesh(Line(1)), ID_MORPHTARGETTAG);
  const BaseContainer* data = target->GetDataInstance();
  EXPECT_NE(TargetStorage(target), nullptr);
  EXPECT_EQ(data->GetLink(ID_MORPH_BASE_LINK, doc_), nullptr);
  EXPECT_EQ(data->GetReal(1109), 0.001f);
  EXPECT_TRUE(data->GetBool(1110));
  EXPECT_TRUE(data->GetBool(1111));
}

TEST_F(MorphTargetTagTest, RecordTakesTheDifferencesAndSwitchesTheBaseOn) {
  PointObject* mesh = Mesh(Line(4));
  BaseTag* base = RecordedBase(mesh);
  BaseObject* holder = headless::AddNullObject(doc_, "holder");
  BaseTag* target = TargetOf(base, holder);
  // The base is switched off first, so the check after Record proves that the button switched it
  // back on.
  base->GetDataInstance()->SetBool(ID_TAG_ENABLED, FALSE);
  // Only point 2 moves, so the single recorded difference is (0, 1, 0).
  mesh->GetPointW()[2] += Vector(0, 1, 0);
  headless::PressButton(target, ID_TARGET_RECORD);
  EXPECT_EQ(Deltas(target), (DeltaList{{2, Vector(0, 1, 0)}}));
  EXPECT_TRUE(Enabled(base));
  ASSERT_EQ(host::UndoSteps(doc_).size(), 2u);
  // The second undo step records the holder object that carries the target tag, not the mesh whose
  // points were read.
  EXPECT_EQ(host::UndoSteps(doc_)[1].entries[0].Serial(), holder->GetSerial()) << "the own object is recorded";
}

// With no base to compare against, Record keeps the existing delta, yet still adds one undo step
// and posts one event with id 1.
TEST_F(MorphTargetTagTest, RecordWithoutABaseMakesAnEmptyStep) {
  BaseTag* target = headless::AddTag(Mesh(Line(2)), ID_MORPHTARGETTAG);
  AddDelta(target, 1, Vector(1, 1, 1));
  headless::PressButton(target, ID_TARGET_RECORD);
  EXPECT_EQ(Deltas(target).size(), 1u);
  ASSERT_EQ(host::UndoSteps(doc_).size(), 1u);
  EXPECT_EQ(host::EventLog(), std::vector<LONG>{1});
}

// The link points at another target tag rather than a base tag, so Base On switches on neither
// that tag nor the real base.
TEST_F(MorphTargetTagTest, ALinkToAnotherKindOfTagCountsAsNone) {
  PointObject* mesh = Mesh(Line(2));
  BaseTag* base = RecordedBase(mesh);
  BaseTag* other = TargetOf(base, mesh);
  BaseTag* target = TargetOf(nullptr, mesh);
  target->GetDataInstance()->SetLink(ID_MORPH_BASE_LINK, other);
  other->GetDataInstance()->SetBool(ID_TAG_ENABLED, FALSE);
  base->GetDataInstance()->SetBool(ID_TAG_ENABLED, FALSE);
  headless::PressButton(target, ID_TARGET_BASE_ON);
  EXPECT_FALSE(other->GetDataInstance()->GetBool(ID_TAG_ENABLED));
  EXPECT_FALSE(Enabled(base));
}

// Show rebuilds each point as rest position plus delta, with the rest positions of Line(3) at
// (0,0,0), (1,0,0) and (2,0,0). Point 0 becomes (0,0,5), and the stray (7,7,7) on point 1 is
// overwritten with (1,0,0).
TEST_F(MorphTargetTagTest, ShowWritesRestShapePlusDifferencesAndTurnsTheBaseOff) {
  PointObject* mesh = Mesh(Line(3));
  BaseTag* base = RecordedBase(mesh);
  BaseTag* target = TargetOf(base, mesh);
  AddDelta(target, 0, Vector(0, 0, 5));
  mesh->GetPointW()[1] = Vector(7, 7, 7);
  headless::PressButton(target, ID_TARGET_SHOW);
  EXPECT_EQ(headless::Points(mesh), (std::vector<Vector>{Vector(0, 0, 5), Vector(1, 0, 0), Vector(2, 0, 0)}));
  EXPECT_FALSE(Enabled(base));
  EXPECT_EQ(mesh->GetMessageLog().back(), MSG_UPDATE);
  EXPECT_EQ(host::UndoSteps(doc_).back().entries[0].Serial(), mesh->GetSerial());
}

// Once the active document is cleared, none of the listed buttons switches the base on, prints a
// line or posts an event.
TEST_F(MorphTargetTagTest, ButtonsDoNothingWithoutAnActiveDocument) {
  PointObject* mesh = Mesh(Line(2));
  BaseTag* base = RecordedBase(mesh);
  BaseTag* target = TargetOf(base, mesh);
  base->GetDataInstance()->SetBool(ID_TAG_ENABLED, FALSE);
  host::SetActiveDocument(nullptr);
  host::ClearEventLog();
  for (LONG button : {1100, 1101, 1102, 1104, 1107, 1108}) headless::PressButton(target, button);
  EXPECT_FALSE(Enabled(base));
  EXPECT_TRUE(ConsoleText().empty());
  EXPECT_TRUE(host::EventLog().empty());
}

// With points at x = 1 and x = -1, button 1105 moves the delta of point 0 to point 1 and negates
// only x, so (0.5, 0.2, 0) becomes (-0.5, 0.2, 0).
TEST_F(MorphTargetTagTest, MirrorFindsTheMirrorPoint) {
  PointObject* mesh = Mesh({Vector(1, 0, 0), Vector(-1, 0, 0)});
  BaseTag* target = TargetOf(RecordedBase(mesh), mesh);
  AddDelta(target, 0, Vector(0.5f, 0.2f, 0));
  headless::PressButton(target, 1105);
  EXPECT_EQ(Deltas(target), (DeltaList{{1, Vector(-0.5f, 0.2f, 0)}}));
  EXPECT_EQ(ConsoleText(), Lines{MirrorLine(1, 0)});
  EXPECT_TRUE(headless::MessageBoxText().empty());
}

// -1.01 lies 0.01 from the mirror of x = 1, beyond the default 0.001 in 1109. The delta of point 0
// therefore finds no partner: it is dropped, point 0 is selected, and the miss is printed and
// shown in a box.
TEST_F(MorphTargetTagTest, MirrorMissesAreSelectedDeletedAndReported) {
  PointObject* mesh = Mesh({Vector(1, 0, 0), Vector(-1.01f, 0, 0)});
  BaseTag* target = TargetOf(RecordedBase(mesh), mesh);
  AddDelta(target, 0, Vector(0.5f, 0.2f, 0));
  headless::PressButton(target, 1105);
  EXPECT_TRUE(Deltas(target).empty());
  EXPECT_EQ(Selected(mesh), std::vector<LONG>{0});
  EXPECT_EQ(ConsoleText(), Lines{MirrorLine(0, 1)});
  EXPECT_EQ(headless::MessageBoxText(), Lines{MissBox(1)});
}

// With 1110 and 1111 off, the same miss keeps its delta and leaves the earlier selection of point
// 1 alone.
TEST_F(MorphTargetTagTest, MirrorMissesStayWhenTheOptionsAreOff) {
  PointObject* mesh = Mesh({Vector(1, 0, 0), Vector(-1.01f, 0, 0)});
  BaseTag* target = TargetOf(RecordedBase(mesh), mesh);
  target->GetDataInstance()->SetBool(1110, FALSE);
  target->GetDataInstance()->SetBool(1111, FALSE);
  mesh->GetPointS()->Select(1);
  AddDelta(target, 0, Vector(0.5f, 0.2f, 0));
  headless::PressButton(target, 1105);
  EXPECT_EQ(Deltas(target), (DeltaList{{0, Vector(0.5f, 0.2f, 0)}}));
  EXPECT_EQ(Selected(mesh), std::vector<LONG>{1}) << "the selection is not touched";
}

TEST_F(MorphTargetTagTest, MirrorWithAnEmptyBaseStorageStillClearsTheSelection) {
  // An empty shape, as recorded or with a negative count read from a file.
  for (LONG count : {0, -3}) {
    SCOPED_TRACE(count);
    PointObject* mesh = Mesh(Line(3));
    BaseTag* base = RecordedBase(mesh);
    BaseTag* target = TargetOf(base, mesh);
    MorphBaseStorage* storage = BaseStorage(base);
    storage->Free();
    storage->count = count;
    mesh->GetPointS()->Select(1);
    AddDelta(target, 0, Vector(0.5f, 0.2f, 0));
    // With no rest points, MirrorDeltas returns 0 and moves nothing, yet the selection of point 1
    // is still cleared.
    EXPECT_EQ(MorphTargetTag::MirrorDeltas(1, target), 0);
    EXPECT_TRUE(Selected(mesh).empty());
    EXPECT_EQ(Deltas(target), (DeltaList{{0, Vector(0.5f, 0.2f, 0)}}));
  }
}

TEST_F(MorphTargetTagTest, MirrorPutsTheDifferencesBackInOrder) {
  // Mirrors across XY (z negated): 0 <-> 3 and 2 <-> 1.
  PointObject* mesh = Mesh({Vector(0, 0, 1), Vector(5, 0, -2), Vector(5, 0, 2), Vector(0, 0, -1)});
  BaseTag* target = TargetOf(RecordedBase(mesh), mesh);
  AddDelta(target, 0, Vector(0, 0, 1));
  AddDelta(target, 2, Vector(0, 0, 2));
  EXPECT_EQ(MorphTargetTag::MirrorDeltas(0, target), 0);
  // Point 0 (z = 1) pairs with point 3, and point 2 (z = 2) with point 1, each delta getting a
  // negated z. The results come back sorted by their new index, 1 before 3.
  EXPECT_EQ(Deltas(target), (DeltaList{{1, Vector(0, 0, -2)}, {3, Vector(0, 0, -1)}}));
}

// With 1109 at -1, the exact mirror at x = -1 is still found, just as with zero.
TEST_F(MorphTargetTagTest, ANegativeMirrorDistanceCountsAsZero) {
  PointObject* mesh = Mesh({Vector(1, 0, 0), Vector(-1, 0, 0)});
  BaseTag* target = TargetOf(RecordedBase(mesh), mesh);
  target->GetDataInstance()->SetReal(1109, -1.0f);
  AddDelta(target, 0, Vector(1, 0, 0));
  headless::PressButton(target, 1105);
  EXPECT_EQ(Deltas(target), (DeltaList{{1, Vector(-1, 0, 0)}}));
}

// SelectAll(2, 3) selects points 2 and 3. Point 3 returns to its rest position (3,0,0) and loses
// both of its deltas, while unselected point 5 keeps its position and its delta.
TEST_F(MorphTargetTagTest, ResetPutsSelectedPointsBackAndDropsAllTheirDifferences) {
  PointObject* mesh = Mesh(Line(6));
  BaseTag* target = TargetOf(RecordedBase(mesh), mesh);
  AddDelta(target, 3, Vector(1, 0, 0));
  AddDelta(target, 3, Vector(2, 0, 0));
  AddDelta(target, 5, Vector(3, 0, 0));
  mesh->GetPointW()[3] = Vector(40, 0, 0);
  mesh->GetPointW()[5] = Vector(50, 0, 0);
  mesh->GetPointS()->SelectAll(2, 3);
  headless::PressButton(target, 1107);
  EXPECT_EQ(mesh->GetPointR()[3], Vector(3, 0, 0));
  EXPECT_EQ(mesh->GetPointR()[5], Vector(50, 0, 0));
  EXPECT_EQ(Deltas(target), (DeltaList{{5, Vector(3, 0, 0)}}));
  const auto& entries = host::UndoSteps(doc_).back().entries;
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].Serial(), mesh->GetSerial());
  // The undo entry holds the mesh as it was before Reset, with point 3 still at (40,0,0).
  EXPECT_EQ(entries[1].Points()[3], Vector(40, 0, 0));
}

// Select Points replaces the selection of 0 to 2 with exactly 1 and 4. The delta at 9 lies past
// the five points and selects nothing, and no undo step is added.
TEST_F(MorphTargetTagTest, SelectPointsSelectsExactlyThoseWithDifferencesInRange) {
  PointObject* mesh = Mesh(Line(5));
  BaseTag* target = TargetOf(RecordedBase(mesh), mesh);
  AddDelta(target, 1, Vector(1, 0, 0));
  AddDelta(target, 4, Vector(1, 0, 0));
  AddDelta(target, 9, Vector(1, 0, 0));
  mesh->GetPointS()->SelectAll(0, 2);
  const size_t steps = host::UndoSteps(doc_).size();
  headless::PressButton(target, 1108);
  EXPECT_EQ(Selected(mesh), (std::vector<LONG>{1, 4}));
  EXPECT_FALSE(mesh->GetPointS()->IsSelected(9));
  EXPECT_EQ(host::UndoSteps(doc_).size(), steps);
}

// Parameter 1002 is named with string 10006 followed by the delta count, here 2. The bubble help
// puts string 10005 on a line before that same text.
TEST_F(MorphTargetTagTest, DescriptionAndHelpShowTheNumberOfDifferences) {
  BaseTag* target = headless::AddTag(Mesh(Line(3)), ID_MORPHTARGETTAG);
  AddDelta(target, 0, Vector(1, 0, 0));
  AddDelta(target, 2, Vector(1, 0, 0));
  Description description;
  LONG flags = 0;
  ASSERT_TRUE(headless::TagDescription(target, &description, &flags));
  EXPECT_EQ(headless::Utf8(description.GetParameter(DescID(DescLevel(1002)))->GetString(DESC_NAME)),
            headless::Utf8(GeLoadString(10006)) + "2");
  EXPECT_NE(description.GetParameter(DescID(DescLevel(1109))), nullptr);
  EXPECT_EQ(headless::Utf8(headless::BubbleHelp(target)),
            headless::Utf8(GeLoadString(10005)) + "\n" + headless::Utf8(GeLoadString(10006)) + "2");
}

}  // namespace
