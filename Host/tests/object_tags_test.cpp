/*
 * Tests tag handling on a BaseObject: MakeTag building and placing tags by type, the host's own
 * protection tag, and KillTag removing the nth tag of a type. SetUp registers the test types and
 * makes one null object. TearDown resets allocation failures, frees the documents and clears the
 * registry so no test sees another's types.
 */
#include <gtest/gtest.h>

#include <vector>

#include "headless/test_facade.h"
#include "host/documents.h"
#include "host/memory_control.h"
#include "test_types.h"

namespace {

using hosttest::kPlainTag;

class ObjectTagsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hosttest::RegisterTestTypes();
    object_ = headless::AddNullObject(headless::NewActiveDocument(), "object");
  }
  void TearDown() override {
    host::FailNthAllocation(0);
    host::KillAllDocuments();
    host::Registry::Get().Clear();
  }

  std::vector<BaseTag*> Tags() const {
    std::vector<BaseTag*> tags;
    for (BaseTag* tag = object_->GetFirstTag(); tag; tag = tag->GetNext()) tags.push_back(tag);
    return tags;
  }

  BaseObject* object_ = nullptr;
};

TEST_F(ObjectTagsTest, MakeTagInsertsANewTagAfterPredOrFirst) {
  BaseTag* a = object_->MakeTag(kPlainTag);
  ASSERT_NE(a, nullptr);
  BaseTag* b = object_->MakeTag(kPlainTag, a);
  BaseTag* c = object_->MakeTag(kPlainTag);
  // Without a predecessor a tag goes first, so c precedes a, and b follows a.
  EXPECT_EQ(Tags(), (std::vector<BaseTag*>{c, a, b}));
  EXPECT_EQ(a->GetObject(), object_);
  EXPECT_EQ(a->GetType(), kPlainTag);
}

TEST_F(ObjectTagsTest, MakeTagGivesNullForAnUnknownTypeOrWithoutMemory) {
  EXPECT_EQ(object_->MakeTag(990999), nullptr);
  // The first allocation fails, so MakeTag gives null and leaves no tag behind.
  host::FailNthAllocation(1);
  EXPECT_EQ(object_->MakeTag(kPlainTag), nullptr);
  EXPECT_TRUE(Tags().empty());
}

TEST_F(ObjectTagsTest, TheHostMakesItsOwnProtectionTag) {
  BaseTag* protection = object_->MakeTag(Tprotection);
  ASSERT_NE(protection, nullptr);
  EXPECT_EQ(protection->GetType(), Tprotection);
  EXPECT_TRUE(protection->IsInstanceOf(Tbase));
  // The protection tag has no NodeData, yet it answers messages and survives a save and reload.
  EXPECT_EQ(protection->GetNodeData(), nullptr);
  EXPECT_TRUE(protection->Message(MSG_UPDATE));
  std::string error;
  BaseDocument* loaded = headless::SaveAndReload(object_->GetDocument(), &error);
  ASSERT_NE(loaded, nullptr) << error;
  EXPECT_EQ(loaded->GetFirstObject()->GetFirstTag()->GetType(), Tprotection);
}

TEST_F(ObjectTagsTest, KillTagFreesTheNthTagOfItsType) {
  BaseTag* first = object_->MakeTag(kPlainTag);
  BaseTag* second = object_->MakeTag(kPlainTag, first);
  BaseTag* third = object_->MakeTag(kPlainTag, second);
  const int64_t live = host::LiveAllocations();
  // Index 1 counts only tags of this type, so it frees the second one.
  object_->KillTag(kPlainTag, 1);
  EXPECT_EQ(Tags(), (std::vector<BaseTag*>{first, third}));
  EXPECT_LT(host::LiveAllocations(), live);
  // An index past the tags of the type, or a type with no tags, frees nothing.
  object_->KillTag(kPlainTag, 5);
  object_->KillTag(990999);
  EXPECT_EQ(Tags().size(), 2u);
  // Without an index the first tag of the type goes.
  object_->KillTag(kPlainTag);
  EXPECT_EQ(Tags(), (std::vector<BaseTag*>{third}));
}

}  // namespace
