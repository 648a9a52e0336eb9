#include "host/undo.h"

#include <gtest/gtest.h>

#include "headless/test_facade.h"
#include "host/documents.h"

namespace {

class UndoTest : public ::testing::Test {
 protected:
  void TearDown() override { host::KillAllDocuments(); }
  BaseDocument* doc_ = headless::NewActiveDocument();
};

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
  EXPECT_EQ(steps[0].entries[0].serial, object->GetSerial());
  EXPECT_EQ(steps[0].entries[0].points, std::vector<Vector>{Vector(1, 2, 3)});
  EXPECT_EQ(steps[0].entries[1].points, std::vector<Vector>{Vector(9, 9, 9)});
}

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

TEST_F(UndoTest, OnlyStepsOfModesAndBitsAreUndoneAndANewStepDropsWhatWasToRedo) {
  BaseObject* object = headless::AddNullObject(doc_, "o");
  doc_->StartUndo();
  doc_->AddUndo(UNDO_CHANGE_MODES, object);
  EXPECT_FALSE(host::UndoLastStep(doc_)) << "a step is open";
  object->SetMode(OBJECT_MODE_RENDER, MODE_OFF);
  doc_->EndUndo();
  doc_->StartUndo();
  doc_->AddUndo(UNDO_CHANGE, object);
  doc_->EndUndo();
  EXPECT_FALSE(host::UndoLastStep(doc_)) << "a full snapshot";
  ASSERT_EQ(host::UndoSteps(doc_).size(), 2u);

  host::ClearUndoSteps(doc_);
  doc_->StartUndo();
  doc_->AddUndo(UNDO_CHANGE_MODES, object);
  object->SetMode(OBJECT_MODE_EDITOR, MODE_ON);
  doc_->EndUndo();
  ASSERT_TRUE(host::UndoLastStep(doc_));
  EXPECT_EQ(object->GetMode(OBJECT_MODE_EDITOR), MODE_UNDEF);
  doc_->StartUndo();
  doc_->EndUndo();
  EXPECT_FALSE(host::RedoLastStep(doc_));
  EXPECT_EQ(object->GetMode(OBJECT_MODE_EDITOR), MODE_UNDEF);
}

}  // namespace
