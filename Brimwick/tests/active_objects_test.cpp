/*
 * Tests CActiveObjects, a snapshot of a document's selected objects: their order, indexed access
 * including out-of-range indices, iteration, the empty state it falls back to with no document or
 * a failed allocation, and that its storage is released when it is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/memory_control.h"
#include "host/string_codec.h"
#include "organiser/ActiveObjects.h"
#include "scene_fixture.h"

namespace {

using Names = std::vector<std::string>;

class ActiveObjectsTest : public BrimwickSceneTest {
 protected:
  // Turns allocation failure off again, so a test that arms it cannot affect the next one.
  void TearDown() override { host::FailNthAllocation(0); }

  static Names Visited(const CActiveObjects& active) {
    Names names;
    active.ForEach([&](BaseObject* op) { names.push_back(headless::Utf8(op->GetName())); });
    return names;
  }
};

TEST_F(ActiveObjectsTest, TheActiveObjectsComeInDocumentOrderWithActiveChildren) {
  BaseObject* body = Add("body");
  BaseObject* arm = Add("arm", body);
  Add("leg", body);
  BaseObject* hand = Add("hand", arm);
  BaseObject* head = Add("head");
  Select(head);
  Select(hand);
  Select(body);
  const CActiveObjects active(doc_);
  EXPECT_TRUE(active.IsTaken());
  EXPECT_EQ(active.GetCount(), 3);
  // This is document order, not selection order: head was selected first yet comes last, and hand
  // is listed although arm above it is not active.
  EXPECT_EQ(Visited(active), (Names{"body", "hand", "head"}));
  EXPECT_EQ(active.GetObject(1), hand);
  EXPECT_EQ(active.GetObject(3), nullptr) << "past the end";
  EXPECT_EQ(active.GetObject(-1), nullptr);
}

TEST_F(ActiveObjectsTest, WithoutADocumentOrMemoryNothingIsTakenAndNothingLeaks) {
  Select(Add("body"));
  const CActiveObjects none(nullptr);
  EXPECT_FALSE(none.IsTaken());
  EXPECT_EQ(none.GetCount(), 0);
  EXPECT_TRUE(Visited(none).empty());

  const int64_t live = host::LiveAllocations();
  {
    // The next allocation fails, so the snapshot cannot be taken and the object stays empty.
    host::FailNthAllocation(1);
    const CActiveObjects failed(doc_);
    EXPECT_FALSE(failed.IsTaken());
    EXPECT_EQ(failed.GetCount(), 0);
    EXPECT_EQ(failed.GetObject(0), nullptr);
  }
  host::FailNthAllocation(0);
  { const CActiveObjects taken(doc_); }
  EXPECT_EQ(host::LiveAllocations(), live) << "the array is freed with its owner";
}

}  // namespace
