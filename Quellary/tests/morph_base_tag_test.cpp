/*
 * Drives the morph base tag through a headless host by pressing its buttons, sending it messages,
 * executing it, building its description and saving it in a scene. The fixture builds point
 * objects with Mesh and Line, records a rest shape with RecordedBase and links targets with
 * TargetOf. The tests then read the base's point storage, its enabled flag, the host's undo steps
 * and event log, and the captured console lines. Recording copies the points and switches the tag
 * on, and restoring writes them back and switches it off. The renumber fixture checks which
 * targets follow a point deletion, which happens only while the base is off.
 */
#include "headless/point_edit.h"
#include "host/evaluate.h"
#include "morph_tag_fixture.h"

namespace {

using headless::ConsoleText;
using Lines = std::vector<std::string>;

// Adds nothing to MorphTagTest; it gives these tests their own suite name while sharing its
// document and helpers.
class MorphBaseTagTest : public MorphTagTest {};

TEST_F(MorphBaseTagTest, InitStoresAnEmptyShapeAndIsOff) {
  // Point i of Line(n) lies at (i, 0, 0), as the check on point 7 of Line(8) in the next test
  // shows.
  BaseTag* base = headless::AddTag(Mesh(Line(3)), ID_MORPHBASETAG);
  ASSERT_NE(BaseStorage(base), nullptr);
  // Adding the tag already creates the storage, so readers get a non-null shape of zero points
  // rather than nothing.
  EXPECT_EQ(BaseStorage(base)->count, 0);
  EXPECT_FALSE(Enabled(base));
}

TEST_F(MorphBaseTagTest, RecordTakesThePointsInOneUndoStepAndSwitchesOn) {
  PointObject* mesh = Mesh(Line(8));
  BaseTag* base = headless::AddTag(mesh, ID_MORPHBASETAG);
  headless::PressButton(base, ID_BASE_RECORD);
  ASSERT_EQ(BaseStorage(base)->count, 8);
  EXPECT_EQ(BaseStorage(base)->points[7], Vector(7, 0, 0));
  EXPECT_TRUE(Enabled(base));
  // Exactly one undo step holding one entry: the whole record is undone at once, and the entry is
  // tied to the mesh through its serial.
  const auto& steps = host::UndoSteps(doc_);
  ASSERT_EQ(steps.size(), 1u);
  ASSERT_EQ(steps[0].entries.size(), 1u);
  EXPECT_EQ(steps[0].entries[0].type, 41);
  EXPECT_EQ(steps[0].entries[0].Serial(), mesh->GetSerial());
  EXPECT_EQ(host::EventLog(), std::vector<LONG>{1});
}

TEST_F(MorphBaseTagTest, RestoreSwitchesOffAndPutsTheRestShapeBack) {
  PointObject* mesh = Mesh(Line(4));
  BaseTag* base = RecordedBase(mesh);
  mesh->GetPointW()[2] = Vector(50, 50, 50);
  // The message count is taken first so that only the messages sent by the restore are checked
  // below.
  const size_t updates = mesh->GetMessageLog().size();
  headless::PressButton(base, ID_BASE_RESTORE);
  EXPECT_FALSE(Enabled(base));
  EXPECT_EQ(headless::Points(mesh), Line(4));
  // Recording made step 0, and the restore adds step 1, whose entry keeps point 2 at its edited
  // value.
  ASSERT_EQ(host::UndoSteps(doc_).size(), 2u);
  EXPECT_EQ(host::UndoSteps(doc_)[1].entries[0].Points()[2], Vector(50, 50, 50)) << "recorded before the change";
  ASSERT_EQ(mesh->GetMessageLog().size(), updates + 1);
  EXPECT_EQ(mesh->GetMessageLog().back(), MSG_UPDATE);
}

TEST_F(MorphBaseTagTest, SwitchOnMakesNoUndoStep) {
  BaseTag* base = headless::AddTag(Mesh(Line(2)), ID_MORPHBASETAG);
  // Switching on only sets the flag, with no undo step and no copy, so an enabled base can hold
  // zero points.
  headless::PressButton(base, ID_BASE_SWITCH_ON);
  EXPECT_TRUE(Enabled(base));
  EXPECT_TRUE(host::UndoSteps(doc_).empty());
  EXPECT_EQ(BaseStorage(base)->count, 0);
}

TEST_F(MorphBaseTagTest, ButtonsNeedAnActiveDocumentAndAPointObject) {
  BaseTag* onNull = headless::AddTag(headless::AddNullObject(doc_, "null"), ID_MORPHBASETAG);
  headless::PressButton(onNull, ID_BASE_SWITCH_ON);
  EXPECT_FALSE(Enabled(onNull));
  BaseTag* base = headless::AddTag(Mesh(Line(2)), ID_MORPHBASETAG);
  // With no active document, even record does nothing, and doc_ gets no undo step.
  host::SetActiveDocument(nullptr);
  headless::PressButton(base, ID_BASE_RECORD);
  EXPECT_FALSE(Enabled(base));
  EXPECT_TRUE(host::UndoSteps(doc_).empty());
}

TEST_F(MorphBaseTagTest, EveryMessageIsTraced) {
  BaseTag* base = headless::AddTag(Mesh(Line(2)), ID_MORPHBASETAG);
  headless::ClearCaptures();
  base->Message(MSG_UPDATE);
  base->Message(123456789);
  EXPECT_EQ(ConsoleText(), (Lines{"Test: MorphBaseTag Message: MSG_UPDATE", "Test: MorphBaseTag Message: <unknown>"}));
}

TEST_F(MorphBaseTagTest, ExecuteWritesTheRestShapeOnlyWhileOn) {
  PointObject* mesh = Mesh(Line(3));
  BaseTag* base = RecordedBase(mesh);
  mesh->GetPointW()[1] = Vector(9, 9, 9);
  // The dirty count is read after the manual edit, so the single rise checked below comes from the
  // evaluation writing the rest shape.
  const LONG dirty = mesh->GetDirtyCount();
  base->GetDataInstance()->SetBool(ID_TAG_ENABLED, FALSE);
  EXPECT_EQ(host::ExecuteTag(base), 0);
  EXPECT_EQ(mesh->GetPointR()[1], Vector(9, 9, 9));
  base->GetDataInstance()->SetBool(ID_TAG_ENABLED, TRUE);
  host::EvaluateDocument(doc_);
  EXPECT_EQ(headless::Points(mesh), Line(3));
  EXPECT_EQ(mesh->GetDirtyCount(), dirty + 1);
  // With the storage gone the tag is still on, yet execute returns 0 and writes nothing, so it
  // needs both the flag and the storage.
  base->GetDataInstance()->RemoveData(ID_MORPH_STORAGE);
  mesh->GetPointW()[1] = Vector(9, 9, 9);
  EXPECT_EQ(host::ExecuteTag(base), 0);
  EXPECT_EQ(mesh->GetPointR()[1], Vector(9, 9, 9));
}

TEST_F(MorphBaseTagTest, DescriptionShowsTheStoredPointCount) {
  PointObject* mesh = Mesh(Line(5));
  BaseTag* base = RecordedBase(mesh);
  Description description;
  LONG flags = 0;
  ASSERT_TRUE(headless::TagDescription(base, &description, &flags));
  EXPECT_EQ(flags & DESCFLAGS_DESC_LOADED, DESCFLAGS_DESC_LOADED);
  ASSERT_NE(description.GetParameter(DescID(DescLevel(1100))), nullptr);
  const BaseContainer* text = description.GetParameter(DescID(DescLevel(1002)));
  ASSERT_NE(text, nullptr);
  // The name is string 10004 with the stored count appended, here 5.
  EXPECT_EQ(headless::Utf8(text->GetString(DESC_NAME)), headless::Utf8(GeLoadString(10004)) + "5");
  EXPECT_EQ(text->GetLong(DESC_CUSTOMGUI), 12);
  // The default of 1 passed here means a pass requires the description to set 0 itself; the TRUE
  // default below does the same for DESC_REMOVEABLE.
  EXPECT_EQ(text->GetLong(DESC_ANIMATE, 1), 0);
  EXPECT_FALSE(text->GetBool(DESC_REMOVEABLE, TRUE));
  EXPECT_EQ(headless::Utf8(headless::BubbleHelp(base)),
            headless::Utf8(GeLoadString(10003)) + "\n" + headless::Utf8(GeLoadString(10004)) + "5");

  // Without a storage the count shows as -- and the bubble help loses its second line.
  base->GetDataInstance()->RemoveData(ID_MORPH_STORAGE);
  Description bare;
  flags = 0;
  ASSERT_TRUE(headless::TagDescription(base, &bare, &flags));
  EXPECT_EQ(headless::Utf8(bare.GetParameter(DescID(DescLevel(1002)))->GetString(DESC_NAME)),
            headless::Utf8(GeLoadString(10004)) + "--");
  EXPECT_EQ(headless::Utf8(headless::BubbleHelp(base)), headless::Utf8(GeLoadString(10003)));
}

// Builds a branch for renumbering: a four-point mesh with a recorded base, a null under it and a
// null beside it. onMesh_ and onSibling_ link to base_, onChild_ has an empty link, and each holds
// one difference at point 3, so deleting a lower point shows in its index.
class MorphBaseTagRenumberTest : public MorphBaseTagTest {
 protected:
  void SetUp() override {
    MorphBaseTagTest::SetUp();
    mesh_ = Mesh(Line(4));
    child_ = headless::AddNullObject(doc_, "child", mesh_);
    sibling_ = headless::AddNullObject(doc_, "sibling");
    base_ = RecordedBase(mesh_);
    onMesh_ = TargetOf(base_, mesh_);
    onChild_ = TargetOf(nullptr, child_);
    onSibling_ = TargetOf(base_, sibling_);
    for (BaseTag* target : {onMesh_, onChild_, onSibling_}) AddDelta(target, 3, Vector(1, 0, 0));
    headless::ClearCaptures();
  }

  PointObject* mesh_ = nullptr;
  BaseObject* child_ = nullptr;
  BaseObject* sibling_ = nullptr;
  BaseTag* base_ = nullptr;
  BaseTag *onMesh_ = nullptr, *onChild_ = nullptr, *onSibling_ = nullptr;
};

TEST_F(MorphBaseTagRenumberTest, WhileOnOnlyTheTraceIsPrinted) {
  headless::PointEdit edit(4);
  edit.Delete(0);
  headless::SendTranslatePoints(mesh_, edit.Maps());
  EXPECT_EQ(ConsoleText(), Lines{"Test: MorphBaseTag Message: MSG_TRANSLATE_POINTS"});
  // While the base is on, the difference keeps index 3, and only the trace line is printed.
  EXPECT_EQ(Deltas(onMesh_)[0].first, 3);
}

TEST_F(MorphBaseTagRenumberTest, WhileOffTheBranchIsRenumberedAndTheMapDumped) {
  base_->GetDataInstance()->SetBool(ID_TAG_ENABLED, FALSE);
  headless::PointEdit edit(4);
  edit.Delete(0);
  headless::SendTranslatePoints(mesh_, edit.Maps());
  EXPECT_EQ(Deltas(onMesh_)[0].first, 2);
  EXPECT_EQ(Deltas(onChild_)[0].first, 2) << "an empty link belongs to any base";
  EXPECT_EQ(Deltas(onSibling_)[0].first, 3) << "siblings are not in the branch";
  const Lines lines = ConsoleText();
  // Twelve lines fit the trace, two RemapPoints lines for the two renumbered targets, the header,
  // and two lines for each of the four old points.
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[1], "MorphTargetStorage::RemapPoints called");
  EXPECT_EQ(lines[2], "MorphTargetStorage::RemapPoints called");
  EXPECT_EQ(lines[3], "TranslationMaps data: -----------------------");
  EXPECT_EQ(lines[4], "Map Index: -1 Old Index: 0 New Index: -1");
  EXPECT_EQ(lines[5], "TRANSMAP_FLAG_DELETED");
  EXPECT_EQ(lines[6], "Map Index: -1 Old Index: 1 New Index: 0");
  EXPECT_EQ(lines[7], "TRANSMAP_FLAG_MOVED");
  EXPECT_EQ(host::EventLog().back(), 0);
}

TEST_F(MorphBaseTagRenumberTest, TargetsOfANestedBaseAreLeftAlone) {
  base_->GetDataInstance()->SetBool(ID_TAG_ENABLED, FALSE);
  PointObject* nested = Mesh(Line(4), "nested", mesh_);
  BaseTag* nestedBase = RecordedBase(nested);
  BaseTag* nestedTarget = TargetOf(nestedBase, nested);
  AddDelta(nestedTarget, 3, Vector(1, 0, 0));
  headless::PointEdit edit(4);
  edit.Delete(0);
  headless::SendTranslatePoints(mesh_, edit.Maps());
  // Though it lies under mesh_, the target linked to the nested base keeps index 3, while mesh_'s
  // own target moves to 2.
  EXPECT_EQ(Deltas(nestedTarget)[0].first, 3);
  EXPECT_EQ(Deltas(onMesh_)[0].first, 2);
}

TEST_F(MorphBaseTagRenumberTest, PointsChangedDumpStopsAtTheEndOfTheMap) {
  base_->GetDataInstance()->SetBool(ID_TAG_ENABLED, FALSE);
  const LONG map[] = {0, 1, 2, 3};
  VariableChanged change;
  change.old_cnt = 4;
  change.new_cnt = 5;
  change.map = map;
  change.mapCount = 4;
  base_->Message(MSG_POINTS_CHANGED, &change);
  // The dump prints mapCount entries rather than new_cnt, so four index lines follow the counts.
  EXPECT_EQ(ConsoleText(), (Lines{"Test: MorphBaseTag Message: MSG_POINTS_CHANGED",
                                  "VariableChanged data: -----------------------", "Old count: 4 New count: 5",
                                  "Index: 0 Value: 0", "Index: 1 Value: 1", "Index: 2 Value: 2", "Index: 3 Value: 3"}));
  headless::ClearCaptures();
  const LONG full[] = {0, 1, 2, 3, -1};
  change.map = full;
  change.mapCount = 5;
  base_->Message(MSG_POINTS_CHANGED, &change);
  EXPECT_EQ(ConsoleText().size(), 8u);
  EXPECT_EQ(ConsoleText().back(), "Index: 4 Value: -1");
}

TEST_F(MorphBaseTagRenumberTest, AUserEditRenumbersAndReportsTheNewPoints) {
  base_->GetDataInstance()->SetBool(ID_TAG_ENABLED, FALSE);
  ASSERT_TRUE(headless::PointEdit(4).Delete(1).Perform(mesh_));
  EXPECT_EQ(Deltas(onMesh_)[0].first, 2);
  const Lines lines = ConsoleText();
  const Lines tail(lines.end() - 6, lines.end());
  // This map is read by new index: new points 0, 1 and 2 came from old points 0, 2 and 3 after old
  // point 1 was deleted.
  EXPECT_EQ(tail,
            (Lines{"Test: MorphBaseTag Message: MSG_POINTS_CHANGED", "VariableChanged data: -----------------------",
                   "Old count: 4 New count: 3", "Index: 0 Value: 0", "Index: 1 Value: 2", "Index: 2 Value: 3"}));
}

TEST_F(MorphBaseTagTest, ABaseShapeWithTargetsAndLinksSurvivesASceneFile) {
  PointObject* mesh = Mesh(Line(3));
  BaseTag* base = RecordedBase(mesh);
  BaseTag* target = TargetOf(base, mesh);
  AddDelta(target, 1, Vector(0, 2, 0));
  std::string error;
  BaseDocument* loaded = headless::SaveAndReload(doc_, &error);
  ASSERT_NE(loaded, nullptr) << error;
  host::SetActiveDocument(loaded);
  // Relies on order surviving the load: the mesh comes first, the base is its first tag and the
  // target follows it.
  BaseObject* loadedMesh = loaded->GetFirstObject();
  BaseTag* loadedBase = loadedMesh->GetFirstTag();
  BaseTag* loadedTarget = loadedBase->GetNext();
  EXPECT_EQ(loadedTarget->GetDataInstance()->GetLink(ID_MORPH_BASE_LINK, loaded, Tbase), loadedBase);
  EXPECT_EQ(BaseStorage(loadedBase)->count, 3);
  EXPECT_TRUE(Enabled(loadedBase));
  ASSERT_EQ(Deltas(loadedTarget).size(), 1u);
  EXPECT_EQ(Deltas(loadedTarget)[0].second, Vector(0, 2, 0));
  // The loaded target acts on the loaded base.
  headless::PressButton(loadedTarget, ID_TARGET_SHOW);
  // Point 1 is its rest (1, 0, 0) plus the stored (0, 2, 0). Showing the target also switches the
  // base off, as restoring does.
  EXPECT_EQ(headless::Points(loadedMesh)[1], Vector(1, 2, 0));
  EXPECT_FALSE(Enabled(loadedBase));
}

}  // namespace
