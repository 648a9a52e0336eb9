#include <gtest/gtest.h>

#include <map>

#include "host/commands.h"
#include "host/documents.h"
#include "host/memory_control.h"
#include "organiser/BrimwickIds.h"
#include "scene_fixture.h"

namespace {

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
    ASSERT_NE(headless::AddTag(blocked_, ID_BLOCKVISIBILITYTAG), nullptr);
    for (BaseObject* op : All()) SetModes(op, kStart);
    Select(top_);
  }

  std::vector<BaseObject*> All() const { return {top_, a_, blocked_, inner_}; }

  // Undo records of the one step, per object name.
  std::map<std::string, int> RecordsPerObject() const {
    std::map<std::string, int> records;
    const auto& steps = host::UndoSteps(doc_);
    EXPECT_EQ(steps.size(), 1u);
    if (steps.empty()) return records;
    for (const host::UndoEntry& entry : steps[0].entries) {
      EXPECT_EQ(entry.type, UNDO_CHANGE);
      ++records[headless::Utf8(entry.name)];
    }
    return records;
  }

  static constexpr Modes kStart{MODE_ON, MODE_OFF};
  BaseObject *top_ = nullptr, *a_ = nullptr, *blocked_ = nullptr, *inner_ = nullptr;
};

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
  EXPECT_EQ(host::EventLog(), std::vector<LONG>(6, EVENT_NONE));
}

TEST_F(VisibilityCommandsTest, OneUndoStepWithARecordOfEachObjectBeforeItChanged) {
  Scene();
  EXPECT_TRUE(host::ExecuteCommand(ID_BRANCHRENDERVISIBLECOMMAND, doc_));
  EXPECT_EQ(RecordsPerObject(), (std::map<std::string, int>{{"top", 1}, {"a", 1}}));
  for (const host::UndoEntry& entry : host::UndoSteps(doc_)[0].entries)
    EXPECT_EQ((Modes{entry.editorMode, entry.renderMode}), kStart);
  EXPECT_FALSE(host::UndoStepOpen(doc_));
}

TEST_F(VisibilityCommandsTest, ABlockingTagOnTheActiveObjectKeepsItsWholeBranch) {
  Scene();
  doc_->SetActiveObject(blocked_);
  EXPECT_TRUE(host::ExecuteCommand(ID_BRANCHEDITORINVISIBLECOMMAND, doc_));
  EXPECT_EQ(ModesOf(blocked_), kStart);
  EXPECT_EQ(ModesOf(inner_), kStart);
  EXPECT_TRUE(RecordsPerObject().empty()) << "the step is still made";
}

TEST_F(VisibilityCommandsTest, AnActiveObjectInsideABlockedBranchIsChanged) {
  Scene();
  Select(inner_);
  EXPECT_TRUE(host::ExecuteCommand(ID_BRANCHEDITORINVISIBLECOMMAND, doc_));
  EXPECT_EQ(ModesOf(inner_), (Modes{MODE_OFF, MODE_OFF}));
  EXPECT_EQ(ModesOf(blocked_), kStart);
}

TEST_F(VisibilityCommandsTest, AParentAndItsChildBothActiveGiveTwoRecordsInOneStep) {
  Scene();
  Select(a_);
  EXPECT_TRUE(host::ExecuteCommand(ID_BRANCHEDITORVISUNDEFCOMMAND, doc_));
  EXPECT_EQ(RecordsPerObject(), (std::map<std::string, int>{{"top", 1}, {"a", 2}}));
}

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

TEST_F(VisibilityCommandsTest, NothingActiveNoDocumentOrNoMemoryChangeNothing) {
  Scene();
  doc_->SetActiveObject(nullptr);
  EXPECT_TRUE(host::ExecuteCommand(ID_BRANCHEDITORINVISIBLECOMMAND, doc_));
  EXPECT_TRUE(host::UndoSteps(doc_).empty());
  EXPECT_TRUE(host::EventLog().empty());

  Select(top_);
  EXPECT_FALSE(host::ExecuteCommand(ID_BRANCHEDITORINVISIBLECOMMAND, nullptr));
  host::FailNthAllocation(1);
  EXPECT_FALSE(host::ExecuteCommand(ID_BRANCHEDITORINVISIBLECOMMAND, doc_));
  EXPECT_EQ(ModesOf(top_), kStart);
  EXPECT_TRUE(host::UndoSteps(doc_).empty());
  EXPECT_TRUE(host::EventLog().empty());
}

}  // namespace
