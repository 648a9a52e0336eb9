/*
 * Tests the eight fold and unfold commands, a pair for each of the four object-manager views. Each
 * command sets or clears only its own view's fold bit on the branches of the active objects. The
 * walk stops below an object that carries a blocking tag, unless it starts at that object. The
 * commands make no undo step, and they return FALSE without a document or when an allocation
 * fails.
 */
#include <gtest/gtest.h>

#include "host/commands.h"
#include "host/memory_control.h"
#include "organiser/BrimwickIds.h"
#include "scene_fixture.h"

namespace {

// The fold bits of all four views; each command may touch only one of them.
constexpr LONG kFoldBits[] = {NBIT_OM1_FOLD, NBIT_OM2_FOLD, NBIT_OM3_FOLD, NBIT_OM4_FOLD};

struct FoldCommand {
  LONG id;
  bool unfold;
  LONG bit;
};

const FoldCommand kCommands[] = {
    {ID_FOLDBRANCHOM1COMMAND, false, NBIT_OM1_FOLD}, {ID_UNFOLDBRANCHOM1COMMAND, true, NBIT_OM1_FOLD},
    {ID_FOLDBRANCHOM2COMMAND, false, NBIT_OM2_FOLD}, {ID_UNFOLDBRANCHOM2COMMAND, true, NBIT_OM2_FOLD},
    {ID_FOLDBRANCHOM3COMMAND, false, NBIT_OM3_FOLD}, {ID_UNFOLDBRANCHOM3COMMAND, true, NBIT_OM3_FOLD},
    {ID_FOLDBRANCHOM4COMMAND, false, NBIT_OM4_FOLD}, {ID_UNFOLDBRANCHOM4COMMAND, true, NBIT_OM4_FOLD},
};

class FoldCommandsTest : public BrimwickSceneTest {
 protected:
  // top (active) > a, blocked > inner > deep; blocked carries a BlockFoldingTag.
  void Scene() {
    top_ = Add("top");
    a_ = Add("a", top_);
    blocked_ = Add("blocked", top_);
    inner_ = Add("inner", blocked_);
    deep_ = Add("deep", inner_);
    ASSERT_NE(headless::AddTag(blocked_, ID_BLOCKFOLDINGTAG), nullptr);
    Select(top_);
  }

  // Every object with all four fold bits set (folded: false) or clear.
  void SetAll(bool unfolded) {
    for (BaseObject* op : {top_, a_, blocked_, inner_, deep_})
      for (LONG bit : kFoldBits) op->ChangeNBit(bit, unfolded ? NBITCONTROL_SET : NBITCONTROL_CLEAR);
  }

  BaseObject *top_ = nullptr, *a_ = nullptr, *blocked_ = nullptr, *inner_ = nullptr, *deep_ = nullptr;
};

TEST_F(FoldCommandsTest, EachCommandChangesItsViewsBitAlone) {
  Scene();
  for (const FoldCommand& c : kCommands) {
    SCOPED_TRACE(c.id);
    // Every object starts in the opposite state, so any object the command reaches shows the
    // change.
    SetAll(!c.unfold);
    EXPECT_TRUE(host::ExecuteCommand(c.id, doc_));
    for (BaseObject* op : {top_, a_, blocked_, inner_, deep_}) {
      // Only top and a change: blocked carries the blocking tag, so it and everything under it are
      // skipped.
      const bool changed = op == top_ || op == a_;
      for (LONG bit : kFoldBits)
        EXPECT_EQ(op->GetNBit(bit) != 0, bit == c.bit && changed ? c.unfold : !c.unfold)
            << headless::Utf8(op->GetName()) << " bit " << bit;
    }
  }
  // One EVENT_NONE entry for each command run, eight in all.
  EXPECT_EQ(host::EventLog(), std::vector<LONG>(8, EVENT_NONE));
  EXPECT_TRUE(host::UndoSteps(doc_).empty());
}

TEST_F(FoldCommandsTest, TheBlockingTagIsIgnoredWhereTheWalkStarts) {
  Scene();
  // The walk starts at blocked itself, so its tag does not stop it: blocked, inner and deep
  // unfold, while top, above the start, stays folded.
  doc_->SetActiveObject(blocked_);
  EXPECT_TRUE(host::ExecuteCommand(ID_UNFOLDBRANCHOM1COMMAND, doc_));
  for (BaseObject* op : {blocked_, inner_, deep_}) EXPECT_TRUE(op->GetNBit(NBIT_OM1_FOLD));
  EXPECT_FALSE(top_->GetNBit(NBIT_OM1_FOLD));

  ASSERT_NE(headless::AddTag(deep_, ID_BLOCKFOLDINGTAG), nullptr);
  doc_->SetActiveObject(top_);
  Select(inner_);
  EXPECT_TRUE(host::ExecuteCommand(ID_FOLDBRANCHOM1COMMAND, doc_));
  EXPECT_FALSE(inner_->GetNBit(NBIT_OM1_FOLD)) << "active inside a blocked branch: its own walk changes it";
  EXPECT_TRUE(blocked_->GetNBit(NBIT_OM1_FOLD));
  EXPECT_TRUE(deep_->GetNBit(NBIT_OM1_FOLD)) << "tagged below the second start";
}

TEST_F(FoldCommandsTest, AParentAndItsChildBothActiveAgree) {
  Scene();
  Select(a_);
  // a lies in top's branch and inner in blocked's; inner's own walk changes inner and deep, while
  // blocked between them stays as it was.
  Select(inner_);
  EXPECT_TRUE(host::ExecuteCommand(ID_UNFOLDBRANCHOM2COMMAND, doc_));
  for (BaseObject* op : {top_, a_, inner_, deep_}) EXPECT_TRUE(op->GetNBit(NBIT_OM2_FOLD));
  EXPECT_FALSE(blocked_->GetNBit(NBIT_OM2_FOLD));
}

TEST_F(FoldCommandsTest, NothingActiveNoDocumentOrNoMemory) {
  Scene();
  // With nothing active the command succeeds, having nothing to do, and posts no event.
  doc_->SetActiveObject(nullptr);
  EXPECT_TRUE(host::ExecuteCommand(ID_UNFOLDBRANCHOM1COMMAND, doc_));
  EXPECT_TRUE(host::EventLog().empty());

  Select(top_);
  EXPECT_FALSE(host::ExecuteCommand(ID_UNFOLDBRANCHOM1COMMAND, nullptr));
  host::FailNthAllocation(1);
  // A failed allocation makes the command return FALSE before it changes any bit or posts any
  // event.
  EXPECT_FALSE(host::ExecuteCommand(ID_UNFOLDBRANCHOM1COMMAND, doc_));
  EXPECT_FALSE(top_->GetNBit(NBIT_OM1_FOLD));
  EXPECT_TRUE(host::EventLog().empty());
}

}  // namespace
