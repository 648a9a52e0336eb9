/*
 * Tests how a document reports its active objects and tags through an AtomArray. The fixture
 * allocates one array and one active document for each test, adds null objects by name, and reads
 * a selection back as a list of names through NamesIn. Each test selects with SetActiveObject or
 * SetActiveTag in one of the selection modes. It then compares what GetActiveObjects or
 * GetActiveTags returns, in order, with the expected names. TearDown frees the array, kills every
 * document and clears the registry, so no test sees objects, documents or registered types left by
 * another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless/test_facade.h"
#include "host/documents.h"
#include "host/memory_control.h"
#include "test_types.h"

namespace {

using Names = std::vector<std::string>;

// Each entry is cast to BaseList2D and its name read as UTF-8, so the array must hold only named
// elements and no null entries; the vector keeps the array's index order.
Names NamesIn(const AtomArray& array) {
  Names names;
  for (LONG i = 0; i < array.GetCount(); ++i)
    names.push_back(headless::Utf8(static_cast<BaseList2D*>(array.GetIndex(i))->GetName()));
  return names;
}

class SelectionTest : public ::testing::Test {
 protected:
  // doc_ and array_ are already set by their initialisers; stopping here when Alloc gave nullptr
  // keeps the tests from dereferencing it.
  void SetUp() override { ASSERT_NE(array_, nullptr); }
  void TearDown() override {
    // The array is freed before the documents whose objects it points at are killed.
    AtomArray::Free(array_);
    host::KillAllDocuments();
    host::Registry::Get().Clear();
  }

  BaseObject* Add(const std::string& name, BaseObject* parent = nullptr) {
    return headless::AddNullObject(doc_, name, parent);
  }

  // The tests call this repeatedly on one array and compare exact lists, so they rely on
  // GetActiveObjects replacing the array's contents rather than appending to them.
  Names Active(Bool children) {
    doc_->GetActiveObjects(array_, children);
    return NamesIn(*array_);
  }

  BaseDocument* doc_ = headless::NewActiveDocument();
  AtomArray* array_ = AtomArray::Alloc();
};

TEST_F(SelectionTest, AnArrayKeepsWhatIsAppendedUntilFlushed) {
  EXPECT_EQ(array_->GetCount(), 0);
  BaseObject* op = Add("o");
  array_->Append(op);
  array_->Append(nullptr);
  EXPECT_EQ(array_->GetCount(), 2);
  EXPECT_EQ(array_->GetIndex(0), op);
  EXPECT_EQ(array_->GetIndex(1), nullptr);
  // Indices outside 0..count-1, whether negative, one past the end or very large, read as nullptr
  // instead of failing.
  for (LONG outside : {-1, 2, 1 << 30}) EXPECT_EQ(array_->GetIndex(outside), nullptr) << outside;
  array_->Flush();
  EXPECT_EQ(array_->GetCount(), 0);

  // Making the first following allocation fail shows that Alloc reports failure as nullptr;
  // freeing a null array must also be accepted.
  host::FailNthAllocation(1);
  EXPECT_EQ(AtomArray::Alloc(), nullptr);
  AtomArray* none = nullptr;
  AtomArray::Free(none);
}

TEST_F(SelectionTest, ActiveObjectsComeInPreOrder) {
  BaseObject* a = Add("a");
  BaseObject* a1 = Add("a1", a);
  BaseObject* a1x = Add("a1x", a1);
  BaseObject* a2 = Add("a2", a);
  BaseObject* b = Add("b");
  // The objects are selected in an order unlike the tree, so the expected list shows the result
  // comes from a pre-order walk: a, then a's descendants a1x and a2, then b.
  for (BaseObject* op : {b, a2, a1x, a}) doc_->SetActiveObject(op, SELECTION_ADD);
  EXPECT_EQ(Active(TRUE), (Names{"a", "a1x", "a2", "b"}));
  // With children FALSE, a1x and a2 are dropped because their ancestor a is active; a1 was never
  // selected at all.
  EXPECT_EQ(Active(FALSE), (Names{"a", "b"})) << "without children, none below an active one";
  doc_->SetActiveObject(a, SELECTION_SUB);
  // Once a is removed, its active descendants are no longer hidden and appear again in tree order.
  EXPECT_EQ(Active(FALSE), (Names{"a1x", "a2", "b"}));
  EXPECT_FALSE(a1->GetBit(BIT_ACTIVE));
}

TEST_F(SelectionTest, SelectionModes) {
  BaseObject* a = Add("a");
  BaseObject* b = Add("b", a);
  doc_->SetActiveObject(a);
  doc_->SetActiveObject(b, SELECTION_ADD);
  EXPECT_EQ(Active(TRUE), (Names{"a", "b"}));
  doc_->SetActiveObject(b);
  EXPECT_EQ(Active(TRUE), (Names{"b"})) << "a new selection replaces the old one";
  // A null object with SELECTION_ADD and an unknown mode value (7) both leave the selection
  // unchanged.
  doc_->SetActiveObject(nullptr, SELECTION_ADD);
  doc_->SetActiveObject(a, 7);
  EXPECT_EQ(Active(TRUE), (Names{"b"}));
  // A null object with the default mode clears the selection.
  doc_->SetActiveObject(nullptr);
  EXPECT_TRUE(Active(TRUE).empty());

  BaseObject* elsewhere = headless::AddNullObject(headless::NewActiveDocument(), "elsewhere");
  doc_->SetActiveObject(a);
  doc_->SetActiveObject(elsewhere);
  EXPECT_EQ(Active(TRUE), (Names{"a"})) << "an object of another document changes nothing";
  EXPECT_FALSE(elsewhere->GetBit(BIT_ACTIVE));
}

TEST_F(SelectionTest, ActiveTagsComeObjectByObject) {
  hosttest::RegisterTestTypes();
  BaseObject* a = Add("a");
  BaseObject* b = Add("b", a);
  std::vector<BaseTag*> tags;
  // Tags go to b, a and a in that order and are numbered by count, giving "tag of b1", "tag of a2"
  // and "tag of a3".
  for (BaseObject* op : {b, a, a}) {
    tags.push_back(headless::AddTag(op, hosttest::kPlainTag));
    tags.back()->SetName(("tag of " + headless::Utf8(op->GetName()) + std::to_string(tags.size())).c_str());
  }
  for (BaseTag* tag : tags) doc_->SetActiveTag(tag, SELECTION_ADD);
  doc_->GetActiveTags(array_);
  // Tags come object by object in tree order (a before its child b), and in the order they were
  // added on each object.
  EXPECT_EQ(NamesIn(*array_), (Names{"tag of a2", "tag of a3", "tag of b1"}));
  doc_->SetActiveTag(tags[0]);
  doc_->GetActiveTags(array_);
  EXPECT_EQ(NamesIn(*array_), (Names{"tag of b1"}));
  EXPECT_TRUE(Active(TRUE).empty()) << "tags and objects are selected apart";
  doc_->SetActiveTag(nullptr);
  doc_->GetActiveTags(array_);
  EXPECT_EQ(array_->GetCount(), 0);
}

// Recursion per level would exhaust the stack here.
TEST_F(SelectionTest, AVeryDeepTreeIsWalkedAndFreedOnAFixedStack) {
  BaseObject* last = Add("top");
  for (int i = 0; i < 300000; ++i) last = Add("d", last);
  doc_->SetActiveObject(last);
  // Only the deepest object is active, but reaching it means walking all 300000 levels below
  // "top".
  EXPECT_EQ(Active(TRUE), (Names{"d"}));
  doc_->SetActiveObject(nullptr);
  EXPECT_TRUE(Active(FALSE).empty());
  // The whole chain is freed inside the test body, so freeing the deep tree is part of what this
  // test runs.
  host::KillDocument(doc_);
}

}  // namespace
