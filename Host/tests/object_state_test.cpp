/*
 * Tests the per-object state the host keeps: node bits, editor and render modes, and the document
 * an object belongs to. It also follows that state through undo records and saved scenes. Bad bit
 * numbers, controls and mode values are refused without changing anything, and a scene file with
 * an unknown mode value fails to load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "headless/test_facade.h"
#include "host/documents.h"
#include "host/scene_file.h"
#include "host/undo.h"

namespace {

class ObjectStateTest : public ::testing::Test {
 protected:
  void TearDown() override { host::KillAllDocuments(); }
  BaseDocument* doc_ = headless::NewActiveDocument();
  BaseObject* op_ = headless::AddNullObject(doc_, "o");
};

TEST_F(ObjectStateTest, NodeBitsAreSetAndClearedOneByOne) {
  // A new object starts with all 32 node bits clear.
  for (LONG bit = 0; bit < 32; ++bit) EXPECT_FALSE(op_->GetNBit(bit)) << bit;
  EXPECT_TRUE(op_->ChangeNBit(NBIT_OM2_FOLD, NBITCONTROL_SET));
  // Bit 31, the last valid one, works like any other.
  EXPECT_TRUE(op_->ChangeNBit(31, NBITCONTROL_SET));
  EXPECT_TRUE(op_->GetNBit(NBIT_OM2_FOLD));
  EXPECT_FALSE(op_->GetNBit(NBIT_OM1_FOLD));
  EXPECT_TRUE(op_->GetNBit(31));
  EXPECT_EQ(op_->GetAllBits(), 0) << "node bits are not element bits";
  EXPECT_TRUE(op_->ChangeNBit(NBIT_OM2_FOLD, NBITCONTROL_CLEAR));
  EXPECT_FALSE(op_->GetNBit(NBIT_OM2_FOLD));

  const ULONG before = op_->GetAllNBits();
  // Bits outside 0 to 31 are refused and read as clear.
  for (LONG bit : {-1, 32, 1 << 20}) {
    EXPECT_FALSE(op_->ChangeNBit(bit, NBITCONTROL_SET)) << bit;
    EXPECT_FALSE(op_->GetNBit(bit)) << bit;
  }
  // Only known control values are accepted; 0, 3 and -1 are not.
  for (LONG control : {0, 3, -1}) EXPECT_FALSE(op_->ChangeNBit(NBIT_OM3_FOLD, control)) << control;
  // None of the refused calls changed any bit.
  EXPECT_EQ(op_->GetAllNBits(), before);
}

// The host remembers the documents it has answered; every move of a node
// must still show at once, for the moved branch and the rest.
TEST_F(ObjectStateTest, TheDocumentFollowsEveryMoveOfABranch) {
  BaseObject* mid = headless::AddNullObject(doc_, "mid", op_);
  BaseObject* deep = headless::AddNullObject(doc_, "deep", mid);
  BaseDocument* other = headless::NewActiveDocument();
  BaseObject* otherTop = headless::AddNullObject(other, "otherTop");
  const auto documents = [&] {
    return std::vector<BaseDocument*>{op_->GetDocument(), mid->GetDocument(), deep->GetDocument()};
  };
  using Docs = std::vector<BaseDocument*>;
  EXPECT_EQ(documents(), (Docs{doc_, doc_, doc_}));
  // Removing mid takes its whole branch out of the document, deep included.
  mid->Remove();
  EXPECT_EQ(documents(), (Docs{doc_, nullptr, nullptr}));
  // Inserting the branch into another document moves every member's answer to it.
  other->InsertObject(mid, otherTop, nullptr);
  EXPECT_EQ(documents(), (Docs{doc_, other, other}));
  mid->InsertUnder(op_);
  EXPECT_EQ(documents(), (Docs{doc_, doc_, doc_}));
  op_->Remove();
  EXPECT_EQ(documents(), (Docs{nullptr, nullptr, nullptr}));
  // fresh may lie where op_ lay; GetDocument must not give back what was remembered for the freed
  // object.
  BaseObject::Free(op_);
  BaseObject* fresh = BaseObject::Alloc(Onull);
  EXPECT_EQ(fresh->GetDocument(), nullptr) << "a new object where a freed one lay";
  BaseObject::Free(fresh);
}

TEST_F(ObjectStateTest, ModesStartUndefinedAndTakeOnlyKnownValues) {
  EXPECT_EQ(op_->GetMode(OBJECT_MODE_EDITOR), MODE_UNDEF);
  EXPECT_EQ(op_->GetMode(OBJECT_MODE_RENDER), MODE_UNDEF);
  EXPECT_TRUE(op_->SetMode(OBJECT_MODE_EDITOR, MODE_OFF));
  EXPECT_TRUE(op_->SetMode(OBJECT_MODE_RENDER, MODE_ON));
  EXPECT_EQ(op_->GetMode(OBJECT_MODE_EDITOR), MODE_OFF);
  EXPECT_EQ(op_->GetMode(OBJECT_MODE_RENDER), MODE_ON);
  // Unknown mode values and the unknown mode id 2 are refused, and id 2 reads as MODE_UNDEF.
  EXPECT_FALSE(op_->SetMode(OBJECT_MODE_EDITOR, 3));
  EXPECT_FALSE(op_->SetMode(OBJECT_MODE_RENDER, -1));
  EXPECT_FALSE(op_->SetMode(2, MODE_ON));
  EXPECT_EQ(op_->GetMode(2), MODE_UNDEF);
  // The refused calls left the earlier modes in place.
  EXPECT_EQ(op_->GetMode(OBJECT_MODE_EDITOR), MODE_OFF);
  EXPECT_EQ(op_->GetMode(OBJECT_MODE_RENDER), MODE_ON);
}

TEST_F(ObjectStateTest, AnUndoRecordKeepsTheModes) {
  op_->SetMode(OBJECT_MODE_EDITOR, MODE_OFF);
  doc_->StartUndo();
  doc_->AddUndo(UNDO_CHANGE, op_);
  op_->SetMode(OBJECT_MODE_EDITOR, MODE_ON);
  doc_->EndUndo();
  // The entry holds the modes as they were at AddUndo, before the change to MODE_ON.
  const host::UndoEntry& entry = host::UndoSteps(doc_).at(0).entries.at(0);
  EXPECT_EQ(entry.editorMode, MODE_OFF);
  // The render mode was never set, so it stays MODE_UNDEF.
  EXPECT_EQ(entry.renderMode, MODE_UNDEF);
}

TEST_F(ObjectStateTest, ScenesKeepModesNodeBitsAndTheSelection) {
  BaseObject* child = headless::AddNullObject(doc_, "child", op_);
  op_->SetMode(OBJECT_MODE_EDITOR, MODE_OFF);
  op_->SetMode(OBJECT_MODE_RENDER, MODE_ON);
  op_->ChangeNBit(NBIT_OM4_FOLD, NBITCONTROL_SET);
  doc_->SetActiveObject(child);
  std::string error;
  BaseDocument* loaded = headless::SaveAndReload(doc_, &error);
  ASSERT_NE(loaded, nullptr) << error;
  BaseObject* op = loaded->GetFirstObject();
  EXPECT_EQ(op->GetMode(OBJECT_MODE_EDITOR), MODE_OFF);
  EXPECT_EQ(op->GetMode(OBJECT_MODE_RENDER), MODE_ON);
  EXPECT_TRUE(op->GetNBit(NBIT_OM4_FOLD));
  EXPECT_FALSE(op->GetNBit(NBIT_OM1_FOLD));
  // Only op was given modes; its child keeps MODE_UNDEF after the reload.
  EXPECT_EQ(op->GetDown()->GetMode(OBJECT_MODE_EDITOR), MODE_UNDEF);
  AtomArray* active = AtomArray::Alloc();
  loaded->GetActiveObjects(active, TRUE);
  ASSERT_EQ(active->GetCount(), 1);
  // The active object is the child again after loading.
  EXPECT_EQ(active->GetIndex(0), op->GetDown());
  AtomArray::Free(active);
}

TEST_F(ObjectStateTest, AnUnknownModeInAFileIsRefused) {
  op_->SetMode(OBJECT_MODE_EDITOR, MODE_OFF);
  op_->SetMode(OBJECT_MODE_RENDER, MODE_UNDEF);
  host::Bytes bytes;
  std::string error;
  ASSERT_TRUE(host::SaveDocument(doc_, &bytes, &error)) << error;
  // The two modes as LONG items: kind 1, then the value.
  const unsigned char modes[] = {1, MODE_OFF, 0, 0, 0, 1, MODE_UNDEF, 0, 0, 0};
  auto at = std::search(bytes.begin(), bytes.end(), std::begin(modes), std::end(modes));
  ASSERT_NE(at, bytes.end());
  // Index 6 is the value byte of the second item, the render mode; 3 is a value SetMode refuses.
  at[6] = 3;
  EXPECT_EQ(host::LoadDocument(bytes.data(), bytes.size(), &error), nullptr);
  // The load fails as a whole and reports the file as corrupt.
  EXPECT_NE(error.find("corrupt"), std::string::npos) << error;
}

}  // namespace
