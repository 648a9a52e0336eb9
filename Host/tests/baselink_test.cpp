/*
 * Tests BaseLink as a weak reference: GetLink resolves only in the element's own document, only
 * for the kind asked for, and only while the element is alive; Alloc fails under a forced
 * allocation failure.
 */
#include <gtest/gtest.h>

#include "headless/test_facade.h"
#include "host/documents.h"
#include "host/memory_control.h"

namespace {

class BaseLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc_ = headless::NewActiveDocument();
    object_ = headless::AddNullObject(doc_, "object");
    link_ = BaseLink::Alloc();
    ASSERT_NE(link_, nullptr);
  }
  void TearDown() override {
    BaseLink::Free(link_);
    // Undoes any FailNthAllocation a test set, before the next test allocates.
    host::FailNthAllocation(0);
    host::KillAllDocuments();
  }

  BaseDocument* doc_ = nullptr;
  BaseObject* object_ = nullptr;
  BaseLink* link_ = nullptr;
};

TEST_F(BaseLinkTest, ANewLinkNamesNothingAndSetLinkNamesTheElement) {
  EXPECT_EQ(link_->GetLink(doc_), nullptr);
  link_->SetLink(object_);
  EXPECT_EQ(link_->GetLink(doc_), object_);
  EXPECT_EQ(link_->GetLink(doc_, Obase), object_);
  link_->SetLink(nullptr);
  EXPECT_EQ(link_->GetLink(doc_), nullptr);
}

TEST_F(BaseLinkTest, TheElementIsFoundOnlyInItsDocumentAndAsItsKind) {
  link_->SetLink(object_);
  BaseDocument* other = headless::NewActiveDocument();
  EXPECT_EQ(link_->GetLink(other), nullptr);
  EXPECT_EQ(link_->GetLink(nullptr), nullptr);
  EXPECT_EQ(link_->GetLink(doc_, Tbase), nullptr);
}

TEST_F(BaseLinkTest, AFreedElementIsNoLongerFound) {
  link_->SetLink(object_);
  // Removal takes the object out of its document before Free; the link must then report the freed
  // element as gone rather than return its pointer.
  object_->Remove();
  BaseObject::Free(object_);
  EXPECT_EQ(link_->GetLink(doc_), nullptr);
}

TEST_F(BaseLinkTest, AllocReturnsNullWithoutMemoryAndFreeClearsThePointer) {
  host::FailNthAllocation(1);
  EXPECT_EQ(BaseLink::Alloc(), nullptr);
  // Free takes the pointer by reference and nulls it, so the Free in TearDown receives null.
  BaseLink::Free(link_);
  EXPECT_EQ(link_, nullptr);
}

}  // namespace
