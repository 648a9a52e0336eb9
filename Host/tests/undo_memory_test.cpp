// Undo and redo with operator new failing; Linux only, where the failing
// operator new reaches the host library.
#include <gtest/gtest.h>

#include "headless/failing_new.h"
#include "headless/test_facade.h"
#include "host/documents.h"
#include "host/undo.h"

namespace {

class UndoMemoryTest : public ::testing::Test {
 protected:
  void TearDown() override { host::KillAllDocuments(); }
  BaseDocument* doc_ = headless::NewActiveDocument();
};

TEST_F(UndoMemoryTest, AnUndoWithoutMemoryKeepsTheStepsToRedo) {
  BaseObject* object = headless::AddNullObject(doc_, "o");
  for (LONG mode : {MODE_ON, MODE_OFF}) {
    doc_->StartUndo();
    doc_->AddUndo(UNDO_CHANGE, object);
    object->SetMode(OBJECT_MODE_EDITOR, mode);
    doc_->EndUndo();
  }
  ASSERT_TRUE(host::UndoLastStep(doc_));
  headless::FailNthNew(1);
  EXPECT_FALSE(host::UndoLastStep(doc_));
  headless::FailNthNew(0);
  EXPECT_EQ(object->GetMode(OBJECT_MODE_EDITOR), MODE_ON);
  ASSERT_TRUE(host::RedoLastStep(doc_));
  EXPECT_EQ(object->GetMode(OBJECT_MODE_EDITOR), MODE_OFF);
}

}  // namespace
