/*
 * Tests the host's undo history. Records added between StartUndo and EndUndo form one step, which
 * the tests read back through host::UndoSteps and apply with host::UndoLastStep and
 * host::RedoLastStep. UndoSharingTest builds a point object with container values, a nested
 * container, a position and a tag. It then compares snapshots of the live elements (Now) with
 * snapshots of the last step's records (Recorded), both held in Kept. Each fixture gets a fresh
 * active document when it is constructed, and TearDown kills every document.
 */
#include "host/undo.h"

#include <gtest/gtest.h>

#include <functional>

#include "c4d_basetag.h"
#include "headless/point_edit.h"
#include "headless/test_facade.h"
#include "host/documents.h"

namespace {

class UndoTest : public ::testing::Test {
 protected:
  void TearDown() override { host::KillAllDocuments(); }
  BaseDocument* doc_ = headless::NewActiveDocument();
};

// The two records in one step each keep the points as they were at their own AddUndo: the first
// (1, 2, 3), the second (9, 9, 9) after the write.
TEST_F(UndoTest, RecordsTheElementAsItWasBeforeTheChange) {
  PointObject* object = headless::AddPointObject(doc_, "o", {Vector(1, 2, 3)});
  doc_->StartUndo();
  EXPECT_TRUE(doc_->AddUndo(UNDO_CHANGE_SMALL, object));
  object->GetPointW()[0] = Vector(9, 9, 9);
  EXPECT_TRUE(doc_->AddUndo(UNDO_CHANGE, object));
  doc_->EndUndo();

  const auto& steps = host::UndoSteps(doc_);
  ASSERT_EQ(steps.size(), 1u);
  ASSERT_EQ(steps[0].entries.size(), 2u);
  EXPECT_EQ(steps[0].entries[0].type, UNDO_CHANGE_SMALL);
  EXPECT_EQ(steps[0].entries[0].Serial(), object->GetSerial());
  EXPECT_EQ(steps[0].entries[0].Points(), std::vector<Vector>{Vector(1, 2, 3)});
  EXPECT_EQ(steps[0].entries[1].Points(), std::vector<Vector>{Vector(9, 9, 9)});
}

// AddUndo and EndUndo outside a step both return FALSE. An empty step still counts as a step. A
// nested StartUndo makes the inner EndUndo leave the step open, so both records land in the second
// step.
TEST_F(UndoTest, EmptyAndNestedStepsAndRecordsOutsideAStep) {
  BaseObject* object = headless::AddNullObject(doc_, "o");
  EXPECT_FALSE(doc_->AddUndo(UNDO_CHANGE, object));
  EXPECT_FALSE(doc_->EndUndo());
  doc_->StartUndo();
  doc_->EndUndo();
  doc_->StartUndo();
  doc_->StartUndo();
  doc_->AddUndo(UNDO_CHANGE, object);
  doc_->EndUndo();
  EXPECT_TRUE(host::UndoStepOpen(doc_));
  doc_->AddUndo(UNDO_CHANGE, object);
  doc_->EndUndo();
  const auto& steps = host::UndoSteps(doc_);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_TRUE(steps[0].entries.empty());
  EXPECT_EQ(steps[1].entries.size(), 2u);
}

// After the undo the mode is MODE_UNDEF again, as recorded before SetMode. Opening a new step,
// even an empty one, drops the undone step so that nothing is left to redo.
TEST_F(UndoTest, AStepIsUndoneOnlyOnceClosedAndANewStepDropsWhatWasToRedo) {
  BaseObject* object = headless::AddNullObject(doc_, "o");
  doc_->StartUndo();
  doc_->AddUndo(UNDO_CHANGE, object);
  EXPECT_FALSE(host::UndoLastStep(doc_)) << "a step is open";
  object->SetMode(OBJECT_MODE_EDITOR, MODE_ON);
  doc_->EndUndo();
  ASSERT_TRUE(host::UndoLastStep(doc_));
  EXPECT_EQ(object->GetMode(OBJECT_MODE_EDITOR), MODE_UNDEF);
  EXPECT_FALSE(host::UndoLastStep(doc_)) << "nothing left to undo";
  doc_->StartUndo();
  doc_->EndUndo();
  EXPECT_FALSE(host::RedoLastStep(doc_));
  EXPECT_EQ(object->GetMode(OBJECT_MODE_EDITOR), MODE_UNDEF);
}

// What a record of type UNDO_CHANGE keeps of an object and its tag, and the
// object and tag as they are.
struct Kept {
  std::string name;
  // The object's own container entry kValueId.
  LONG value;
  // kValueId inside the container stored under kNestedId.
  LONG nested;
  // Position, rotation and scale, in that order.
  std::vector<Vector> transformation;
  std::vector<Vector> points;
  // kValueId in the tag's container.
  LONG tagValue;
  bool operator==(const Kept& other) const {
    return name == other.name && value == other.value && nested == other.nested &&
           transformation == other.transformation && points == other.points && tagValue == other.tagValue;
  }
};

// Lets gtest print both sides when an EXPECT_EQ on Kept fails.
std::ostream& operator<<(std::ostream& out, const Kept& kept) {
  out << kept.name << " " << kept.value << " " << kept.nested << " " << kept.tagValue;
  for (const Vector& p : kept.transformation) out << " (" << p.x << " " << p.y << " " << p.z << ")";
  out << " points";
  for (const Vector& p : kept.points) out << " (" << p.x << " " << p.y << " " << p.z << ")";
  return out;
}

// Container ids used only by these tests, for the values set in SetUp.
constexpr LONG kValueId = 5000, kNestedId = 5001;

LONG Value(const BaseContainer& data) { return data.GetLong(kValueId); }
LONG Nested(const BaseContainer& data) { return data.GetContainer(kNestedId).GetLong(kValueId); }

class UndoSharingTest : public UndoTest {
 protected:
  // The values 1, 2 and 3 differ, so a mismatch in Kept shows which container it came from. The
  // test with cases calls this again by hand for each fresh document.
  void SetUp() override {
    object_ = headless::AddPointObject(doc_, "mesh", {Vector(1, 2, 3), Vector(4, 5, 6)});
    object_->GetDataInstance()->SetLong(kValueId, 1);
    BaseContainer nested;
    nested.SetLong(kValueId, 2);
    object_->GetDataInstance()->SetContainer(kNestedId, nested);
    object_->SetPos(Vector(1, 1, 1));
    tag_ = object_->MakeTag(Tprotection);
    tag_->GetDataInstance()->SetLong(kValueId, 3);
  }

  // Reads through const pointers, the read-only path that the sharing test checks leaves a record
  // shared.
  Kept Now() const {
    const BaseList2D* object = object_;
    const BaseList2D* tag = tag_;
    const BaseContainer& data = *object->GetDataInstance();
    return {headless::Utf8(object_->GetName()),
            Value(data),
            Nested(data),
            {object_->GetPos(), object_->GetRot(), object_->GetScale()},
            headless::Points(object_),
            Value(*tag->GetDataInstance())};
  }
  // The last step's records of the object and of its tag.
  Kept Recorded() const {
    // Relies on Record's order: entry 0 is the object, entry 1 the tag.
    const auto& entries = host::UndoSteps(doc_).back().entries;
    const host::UndoEntry& object = entries[0];
    return {headless::Utf8(object.Name()),
            Value(object.Data()),
            Nested(object.Data()),
            {object.Pos(), object.Rot(), object.Scale()},
            object.Points(),
            Value(entries[1].Data())};
  }
  // One step holding the object's record and then the tag's.
  void Record() {
    doc_->StartUndo();
    doc_->AddUndo(UNDO_CHANGE, object_);
    doc_->AddUndo(UNDO_CHANGE, tag_);
    doc_->EndUndo();
  }

  PointObject* object_ = nullptr;
  BaseTag* tag_ = nullptr;
};

// Each way the host or a plug-in changes a name, a container or points after
// the record: the record keeps what was, undo puts it back and redo the change.
TEST_F(UndoSharingTest, EveryKindOfChangeAfterTheRecordIsUndoneExactly) {
  struct Case {
    const char* what;
    std::function<void(PointObject*, BaseTag*)> change;
  };
  const Case cases[] = {
      {"name", [](PointObject* op, BaseTag*) { op->SetName(String("renamed")); }},
      {"container", [](PointObject* op, BaseTag*) { op->GetDataInstance()->SetLong(kValueId, 10); }},
      {"nested container",
       [](PointObject* op, BaseTag*) {
         op->GetDataInstance()->GetContainerInstance(kNestedId)->SetLong(kValueId, 20);
       }},
      {"container emptied", [](PointObject* op, BaseTag*) { op->GetDataInstance()->FlushAll(); }},
      {"position", [](PointObject* op, BaseTag*) { op->SetPos(Vector(0, 5, 0)); }},
      {"rotation", [](PointObject* op, BaseTag*) { op->SetRot(Vector(0.5f, 0, 0)); }},
      {"scale", [](PointObject* op, BaseTag*) { op->SetScale(Vector(2, 2, 2)); }},
      {"global matrix",
       [](PointObject* op, BaseTag*) {
         op->SetMg(Matrix(Vector(3, 0, 0), Vector(0, 1, 0), Vector(-1, 0, 0), Vector(0, 0, 1)));
       }},
      {"points written", [](PointObject* op, BaseTag*) { op->GetPointW()[1] = Vector(7, 8, 9); }},
      {"points resized", [](PointObject* op, BaseTag*) { op->ResizeObject(5); }},
      {"points edited by the user",
       [](PointObject* op, BaseTag*) { headless::PointEdit(2).Delete(0).InsertInterpolated(0, 1, 0.5f).Perform(op); }},
      {"tag container", [](PointObject*, BaseTag* tag) { tag->GetDataInstance()->SetLong(kValueId, 30); }},
      {"everything",
       [](PointObject* op, BaseTag* tag) {
         op->SetName(String("renamed"));
         op->GetDataInstance()->SetLong(kValueId, 10);
         op->GetPointW()[0] = Vector(-1, -1, -1);
         tag->GetDataInstance()->SetLong(kValueId, 30);
       }},
  };
  // Each case starts from a new document and a new object, so records and changes from earlier
  // cases play no part.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::KillAllDocuments();
    doc_ = headless::NewActiveDocument();
    SetUp();
    const Kept before = Now();
    Record();
    c.change(object_, tag_);
    const Kept after = Now();
    // Without a visible change, the checks of undo and redo below would pass trivially.
    ASSERT_FALSE(after == before);
    // The record must still hold the old state after the change, so the element's data cannot stay
    // shared with it.
    EXPECT_EQ(Recorded(), before);

    ASSERT_TRUE(host::UndoLastStep(doc_));
    EXPECT_EQ(Now(), before);
    ASSERT_TRUE(host::RedoLastStep(doc_));
    EXPECT_EQ(Now(), after);
    // After redo the step is on the history again, still holding the state before the change, so a
    // second undo restores it as well.
    EXPECT_EQ(Recorded(), before) << "the step is back on the history";
    ASSERT_TRUE(host::UndoLastStep(doc_));
    EXPECT_EQ(Now(), before);
  }
}

// A record shares the element's data until a change. Saving and setting modes keep it shared;
// merely asking for writable points with GetPointW ends the sharing, even without a write.
TEST_F(UndoSharingTest, ARecordSharesUntilTheElementChangesAndReadingChangesNothing) {
  Record();
  const host::UndoEntry& entry = host::UndoSteps(doc_).back().entries[0];
  EXPECT_TRUE(entry.Shared());
  const BaseList2D* element = object_;
  EXPECT_EQ(element->GetDataInstance()->GetLong(kValueId), 1);
  EXPECT_EQ(object_->GetPointR()[0], Vector(1, 2, 3));
  std::string error;
  ASSERT_NE(headless::SaveAndReload(doc_, &error), nullptr) << error;
  EXPECT_TRUE(entry.Shared()) << "saving only reads";
  object_->SetMode(OBJECT_MODE_RENDER, MODE_OFF);
  EXPECT_TRUE(entry.Shared()) << "the modes are recorded at once";
  object_->GetPointW();
  EXPECT_FALSE(entry.Shared());
}

// Records in two steps share the same unchanged object; both keep it when it
// changes, and undoing both steps gives the first state back.
TEST_F(UndoSharingTest, RecordsInSeveralStepsKeepTheirOwnStates) {
  // The first two steps record the same unchanged state; the third records it after the container
  // change. Three undos must reach the state before any change, and three redos the last one.
  const Kept first = Now();
  Record();
  Record();
  object_->GetDataInstance()->SetLong(kValueId, 10);
  Record();
  object_->GetPointW()[0] = Vector(0, 0, 0);
  const Kept last = Now();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(host::UndoLastStep(doc_));
  EXPECT_EQ(Now(), first);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(host::RedoLastStep(doc_));
  EXPECT_EQ(Now(), last);
}

// The record still answers with the state before the frees. Undo succeeds by skipping the gone
// elements. A step forgotten through ClearUndoSteps must not stop later changes to the element it
// recorded.
TEST_F(UndoSharingTest, ARecordKeepsAnElementThatIsGoneAndAStepForgottenLeavesTheElementAlone) {
  const Kept before = Now();
  Record();
  BaseTag::Free(tag_);
  BaseObject* freed = object_;
  BaseObject::Free(freed);
  EXPECT_EQ(Recorded(), before);
  EXPECT_TRUE(host::UndoLastStep(doc_)) << "records of elements that are gone are skipped";

  object_ = headless::AddPointObject(doc_, "other", {Vector(1, 1, 1)});
  doc_->StartUndo();
  doc_->AddUndo(UNDO_CHANGE, object_);
  doc_->EndUndo();
  host::ClearUndoSteps(doc_);
  object_->SetName(String("renamed"));
  EXPECT_EQ(headless::Utf8(object_->GetName()), "renamed");
}

}  // namespace
