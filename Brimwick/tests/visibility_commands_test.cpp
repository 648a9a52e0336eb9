/*
 * Tests commands that change the editor and render modes over the branches of the active objects.
 * Scene builds a small hierarchy with a BlockVisibilityTag on one object, and each command runs
 * through host::ExecuteCommand. Results are read from the modes, the undo steps host::UndoSteps
 * records, and the event log. Setting commands skip a blocked branch unless the active object sits
 * inside it, while copy commands ignore the tag. Each run makes one undo step holding a record of
 * each visited object as it was before, and undo and redo are checked on bits, names and container
 * values.
 */
#include <gtest/gtest.h>

#include <map>

#include "host/commands.h"
#include "host/documents.h"
#include "host/elements.h"
#include "host/memory_control.h"
#include "organiser/BrimwickIds.h"
#include "scene_fixture.h"

namespace {

// Compared as a pair so a failure prints both modes.
struct Modes {
  LONG editor;
  LONG render;
  bool operator==(const Modes& other) const { return editor == other.editor && render == other.render; }
};

std::ostream& operator<<(std::ostream& out, const Modes& modes) {
  return out << "editor " << modes.editor << ", render " << modes.render;
}

Modes ModesOf(BaseObject* op) { return {op->GetMode(OBJECT_MODE_EDITOR), op->GetMode(OBJECT_MODE_RENDER)}; }

void SetModes(BaseObject* op, Modes modes) {
  op->SetMode(OBJECT_MODE_EDITOR, modes.editor);
  op->SetMode(OBJECT_MODE_RENDER, modes.render);
}

class VisibilityCommandsTest : public BrimwickSceneTest {
 protected:
  // top (active) > a, blocked > inner; blocked carries a BlockVisibilityTag.
  // Every object starts with the editor mode 0 and the render mode 1.
  void Scene() {
    top_ = Add("top");
    a_ = Add("a", top_);
    blocked_ = Add("blocked", top_);
    inner_ = Add("inner", blocked_);
    // Only blocked carries the tag; inner is kept only through its parent.
    ASSERT_NE(headless::AddTag(blocked_, ID_BLOCKVISIBILITYTAG), nullptr);
    for (BaseObject* op : All()) SetModes(op, kStart);
    // The tests rely on Select adding to the objects already active: after Select(a_), both top
    // and a are visited.
    Select(top_);
  }

  std::vector<BaseObject*> All() const { return {top_, a_, blocked_, inner_}; }

  std::vector<BaseObject*> ActiveObjects() const {
    AtomArray* array = AtomArray::Alloc();
    doc_->GetActiveObjects(array, TRUE);
    std::vector<BaseObject*> active;
    for (LONG i = 0; i < array->GetCount(); ++i) active.push_back(static_cast<BaseObject*>(array->GetIndex(i)));
    AtomArray::Free(array);
    return active;
  }

  // Undo records of the one step, per object name, each of type UNDO_CHANGE.
  std::map<std::string, int> RecordsPerObject() const {
    std::map<std::string, int> records;
    const auto& steps = host::UndoSteps(doc_);
    EXPECT_EQ(steps.size(), 1u);
    if (steps.empty()) return records;
    for (const host::UndoEntry& record : steps[0].entries) {
      EXPECT_EQ(record.type, UNDO_CHANGE);
      BaseList2D* element = host::FindElement(record.Serial());
      EXPECT_NE(element, nullptr);
      if (element) ++records[headless::Utf8(element->GetName())];
    }
    return records;
  }

  static constexpr Modes kStart{MODE_ON, MODE_OFF};
  BaseObject *top_ = nullptr, *a_ = nullptr, *blocked_ = nullptr, *inner_ = nullptr;
};

// Each case resets the modes first. A command changes only its own mode, so the render commands
// leave the editor at MODE_ON.
TEST_F(VisibilityCommandsTest, SettingCommandsWriteTheirModeAndSkipBlockedBranches) {
  struct Case {
    LONG id;
    Modes changed;
  };
  const Case cases[] = {
      {ID_BRANCHEDITORVISIBLECOMMAND, {MODE_ON, MODE_OFF}},     {ID_BRANCHEDITORINVISIBLECOMMAND, {MODE_OFF, MODE_OFF}},
      {ID_BRANCHEDITORVISUNDEFCOMMAND, {MODE_UNDEF, MODE_OFF}}, {ID_BRANCHRENDERVISIBLECOMMAND, {MODE_ON, MODE_ON}},
      {ID_BRANCHRENDERINVISIBLECOMMAND, {MODE_ON, MODE_OFF}},   {ID_BRANCHRENDERVISUNDEFCOMMAND, {MODE_ON, MODE_UNDEF}},
  };
  Scene();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    for (BaseObject* op : All()) SetModes(op, kStart);
    EXPECT_TRUE(host::ExecuteCommand(c.id, doc_));
    EXPECT_EQ(ModesOf(top_), c.changed);
    EXPECT_EQ(ModesOf(a_), c.changed);
    EXPECT_EQ(ModesOf(blocked_), kStart);
    EXPECT_EQ(ModesOf(inner_), kStart);
  }
  // The log is not cleared between cases: one EVENT_NONE per run, six in all.
  EXPECT_EQ(host::EventLog(), std::vector<LONG>(6, EVENT_NONE));
}

// The records hold the modes from before the change, and the step is closed afterwards.
TEST_F(VisibilityCommandsTest, OneUndoStepWithARecordOfEachObjectBeforeItChanged) {
  Scene();
  EXPECT_TRUE(host::ExecuteCommand(ID_BRANCHRENDERVISIBLECOMMAND, doc_));
  EXPECT_EQ(RecordsPerObject(), (std::map<std::string, int>{{"top", 1}, {"a", 1}}));
  for (const host::UndoEntry& record : host::UndoSteps(doc_)[0].entries)
    EXPECT_EQ((Modes{record.editorMode, record.renderMode}), kStart);
  EXPECT_FALSE(host::UndoStepOpen(doc_));
}

// With the tagged object itself active, nothing changes, yet an empty step is still recorded.
TEST_F(VisibilityCommandsTest, ABlockingTagOnTheActiveObjectKeepsItsWholeBranch) {
  Scene();
  doc_->SetActiveObject(blocked_);
  EXPECT_TRUE(host::ExecuteCommand(ID_BRANCHEDITORINVISIBLECOMMAND, doc_));
  EXPECT_EQ(ModesOf(blocked_), kStart);
  EXPECT_EQ(ModesOf(inner_), kStart);
  EXPECT_TRUE(RecordsPerObject().empty()) << "the step is still made";
}

// The tag on blocked stops a walk from above, but not one that starts at inner.
TEST_F(VisibilityCommandsTest, AnActiveObjectInsideABlockedBranchIsChanged) {
  Scene();
  Select(inner_);
  EXPECT_TRUE(host::ExecuteCommand(ID_BRANCHEDITORINVISIBLECOMMAND, doc_));
  EXPECT_EQ(ModesOf(inner_), (Modes{MODE_OFF, MODE_OFF}));
  EXPECT_EQ(ModesOf(blocked_), kStart);
}

// top's branch reaches a, and a's own branch reaches it again, so two records of a land in one
// step.
TEST_F(VisibilityCommandsTest, AParentAndItsChildBothActiveGiveTwoRecordsInOneStep) {
  Scene();
  Select(a_);
  EXPECT_TRUE(host::ExecuteCommand(ID_BRANCHEDITORVISUNDEFCOMMAND, doc_));
  EXPECT_EQ(RecordsPerObject(), (std::map<std::string, int>{{"top", 1}, {"a", 2}}));
}

// Each case needs a fresh document because Scene adds new objects. One command copies the render
// mode (off) to the editor, the other the editor mode (on) to render. blocked is active and also
// under top, so it and inner get two records each.
TEST_F(VisibilityCommandsTest, CopyCommandsFollowTheirDirectionAndIgnoreBlockingTags) {
  struct Case {
    LONG id;
    Modes after;
  };
  for (const Case& c : {Case{ID_BRANCHRENDERTOEDITORCOMMAND, {MODE_OFF, MODE_OFF}},
                        Case{ID_BRANCHEDITORTORENDERCOMMAND, {MODE_ON, MODE_ON}}}) {
    SCOPED_TRACE(c.id);
    host::KillAllDocuments();
    doc_ = headless::NewActiveDocument();
    Scene();
    doc_->SetActiveObject(blocked_);
    Select(top_);
    EXPECT_TRUE(host::ExecuteCommand(c.id, doc_));
    for (BaseObject* op : All()) EXPECT_EQ(ModesOf(op), c.after) << headless::Utf8(op->GetName());
    EXPECT_EQ(RecordsPerObject(), (std::map<std::string, int>{{"top", 1}, {"a", 1}, {"blocked", 2}, {"inner", 2}}));
  }
}

// What an undo record of these commands puts back.
struct ObjectState {
  Modes modes;
  LONG bits;
  ULONG nbits;
  std::string name;
  // The value under kValueId in the object's container, read to see whether undo restores data
  // beyond the modes and bits.
  LONG value;
  bool operator==(const ObjectState& other) const {
    return modes == other.modes && bits == other.bits && nbits == other.nbits && name == other.name &&
           value == other.value;
  }
};

constexpr LONG kValueId = 5000;

std::vector<ObjectState> States(const std::vector<BaseObject*>& objects) {
  std::vector<ObjectState> states;
  for (BaseObject* op : objects) {
    const BaseList2D* element = op;
    states.push_back({ModesOf(op), op->GetAllBits(), op->GetAllNBits(), headless::Utf8(op->GetName()),
                      element->GetDataInstance()->GetLong(kValueId)});
  }
  return states;
}

TEST_F(VisibilityCommandsTest, UndoRestoresTheBranchAsRecordedAndRedoAppliesTheChangesAgain) {
  Scene();
  Select(a_);  // a's branch is visited twice: two records of a
  // Distinct modes, bits and NBits per object make any wrong restore visible. BIT_ACTIVE on top
  // and a makes both active.
  const std::vector<LONG> bits = {BIT_ACTIVE | 0x40, BIT_ACTIVE, 0x8, 0};
  const std::vector<Modes> modes = {{MODE_OFF, MODE_UNDEF}, {MODE_UNDEF, MODE_ON}, kStart, {MODE_ON, MODE_ON}};
  for (size_t i = 0; i < All().size(); ++i) {
    SetModes(All()[i], modes[i]);
    All()[i]->SetAllBits(bits[i]);
    All()[i]->ChangeNBit(static_cast<LONG>(14 + i), NBITCONTROL_SET);
  }
  for (const LONG id : {ID_BRANCHEDITORTORENDERCOMMAND, ID_BRANCHEDITORINVISIBLECOMMAND}) {
    SCOPED_TRACE(id);
    host::ClearUndoSteps(doc_);
    const std::vector<ObjectState> before = States(All());
    ASSERT_TRUE(host::ExecuteCommand(id, doc_));
    ASSERT_NE(States(All()), before);
    // A later change of a recorded object is undone with the step...
    top_->SetMode(OBJECT_MODE_EDITOR, MODE_UNDEF);
    top_->SetAllBits(0);
    top_->ChangeNBit(NBIT_OM1_FOLD, NBITCONTROL_CLEAR);
    top_->GetDataInstance()->SetLong(kValueId, 7);
    a_->SetName(String("renamed"));
    const std::vector<ObjectState> after = States(All());

    ASSERT_TRUE(host::UndoLastStep(doc_));
    EXPECT_EQ(States(All()), before);
    EXPECT_EQ(ActiveObjects(), (std::vector<BaseObject*>{top_, a_})) << "the selection follows the restored bits";
    EXPECT_TRUE(host::UndoSteps(doc_).empty());

    // ...and redo brings back what undo replaced, over changes made since.
    a_->SetAllBits(0);
    a_->SetMode(OBJECT_MODE_RENDER, MODE_OFF);
    ASSERT_TRUE(host::RedoLastStep(doc_));
    EXPECT_EQ(States(All()), after);
    EXPECT_EQ(ActiveObjects(), (std::vector<BaseObject*>{a_}));
    ASSERT_EQ(host::UndoSteps(doc_).size(), 1u);
    EXPECT_FALSE(host::RedoLastStep(doc_)) << "nothing left to redo";
    // Makes top active again so the second command sees top and a active.
    top_->SetAllBits(BIT_ACTIVE);
  }
}

TEST_F(VisibilityCommandsTest, NothingActiveNoDocumentOrNoMemoryChangeNothing) {
  Scene();
  doc_->SetActiveObject(nullptr);
  // With nothing active, the command still succeeds but records no step and logs no event.
  EXPECT_TRUE(host::ExecuteCommand(ID_BRANCHEDITORINVISIBLECOMMAND, doc_));
  EXPECT_TRUE(host::UndoSteps(doc_).empty());
  EXPECT_TRUE(host::EventLog().empty());

  Select(top_);
  // A null document fails.
  EXPECT_FALSE(host::ExecuteCommand(ID_BRANCHEDITORINVISIBLECOMMAND, nullptr));
  // With an allocation made to fail, the command returns false and leaves the modes, undo steps
  // and log untouched.
  host::FailNthAllocation(1);
  EXPECT_FALSE(host::ExecuteCommand(ID_BRANCHEDITORINVISIBLECOMMAND, doc_));
  EXPECT_EQ(ModesOf(top_), kStart);
  EXPECT_TRUE(host::UndoSteps(doc_).empty());
  EXPECT_TRUE(host::EventLog().empty());
}

}  // namespace
