/*
 * Tests BaseContainer: typed getters fall back to the default, entries keep the order in which
 * they were first set, and copies and sub-containers are independent values. A move empties its
 * source, custom values are stored only for registered types, and links are weak. SetUp registers
 * the custom type and tag these rely on.
 */
#include <gtest/gtest.h>

#include "headless/test_facade.h"
#include "host/documents.h"
#include "test_types.h"

namespace {

using hosttest::Number;

class ContainerTest : public ::testing::Test {
 protected:
  void SetUp() override { hosttest::RegisterTestTypes(); }
  void TearDown() override {
    host::KillAllDocuments();
    host::Registry::Get().Clear();
  }
};

TEST_F(ContainerTest, GettersGiveTheDefaultForAbsentOrOtherKinds) {
  BaseContainer bc;
  bc.SetString(1, "text");
  bc.SetReal(2, 1.5f);
  // Entry 1 holds a String, so reading it as a Long gives the default 7 rather than a conversion.
  EXPECT_EQ(bc.GetLong(1, 7), 7);
  EXPECT_EQ(bc.GetReal(1, 0.25f), 0.25f);
  EXPECT_EQ(bc.GetBool(3, TRUE), TRUE);
  // A Real is not converted to a Long either; with no default argument the result is 0.
  EXPECT_EQ(bc.GetLong(2), 0);
  EXPECT_TRUE(bc.GetString(2, "x") == String("x"));
  EXPECT_EQ(bc.GetReal(2), 1.5f);
}

TEST_F(ContainerTest, BoolsAreLongsAndAnyNonzeroLongIsTrue) {
  BaseContainer bc;
  bc.SetBool(1, 5);
  // SetBool stores any nonzero value as the Long 1.
  EXPECT_EQ(bc.GetLong(1), 1);
  bc.SetLong(2, -3);
  EXPECT_EQ(bc.GetBool(2), TRUE);
  bc.SetLong(3, 0);
  EXPECT_EQ(bc.GetBool(3, TRUE), FALSE);
}

TEST_F(ContainerTest, KeepsOrderAndRemovesAndFlushes) {
  BaseContainer bc(17);
  bc.SetLong(30, 1);
  bc.SetLong(10, 2);
  // Setting 30 again replaces its value in place, and 30 stays first in order.
  bc.SetLong(30, 3);
  ASSERT_EQ(bc.GetEntryCount(), 2);
  EXPECT_EQ(bc.GetIndexId(0), 30);
  EXPECT_EQ(bc.GetIndexId(1), 10);
  EXPECT_EQ(bc.GetLong(30), 3);
  EXPECT_TRUE(bc.RemoveData(30));
  EXPECT_FALSE(bc.RemoveData(30));
  bc.FlushAll();
  EXPECT_EQ(bc.GetEntryCount(), 0);
  EXPECT_EQ(bc.GetId(), 17);
  EXPECT_EQ(bc.GetIndexData(5), nullptr);
}

TEST_F(ContainerTest, LargeContainersFindEveryEntryThroughRemovalsAndCopies) {
  BaseContainer bc;
  for (LONG id = 0; id < 40; ++id) bc.SetLong(1000 + id, id);
  EXPECT_EQ(bc.GetLong(1039, -1), 39);
  EXPECT_TRUE(bc.RemoveData(1010));
  bc.SetLong(5000, 7);
  EXPECT_EQ(bc.GetLong(1010, -1), -1);
  for (LONG id = 11; id < 40; ++id) EXPECT_EQ(bc.GetLong(1000 + id, -1), id) << id;
  EXPECT_EQ(bc.GetLong(5000), 7);
  // Removing 1010 does not let 5000 take its place; a newly set id goes at the end.
  EXPECT_EQ(bc.GetIndexId(bc.GetEntryCount() - 1), 5000) << "the order of first setting stays";

  BaseContainer copy(bc);
  copy.SetLong(1020, -20);
  copy.SetLong(6000, 6);
  // Changes to the copy leave the original untouched.
  EXPECT_EQ(bc.GetLong(1020), 20);
  EXPECT_EQ(bc.GetLong(6000, -1), -1);
  EXPECT_EQ(copy.GetLong(1020), -20);
  bc = copy;
  EXPECT_EQ(bc.GetLong(6000), 6);
  bc.FlushAll();
  EXPECT_EQ(bc.GetLong(1020, -1), -1);
}

TEST_F(ContainerTest, SubContainersAreCopiedByValue) {
  BaseContainer inner(14);
  inner.SetString(0, "zero");
  BaseContainer bc;
  // SetContainer stores a copy, so changing inner afterwards does not reach bc.
  bc.SetContainer(14, inner);
  inner.SetString(0, "changed");
  EXPECT_TRUE(bc.GetContainer(14).GetString(0) == String("zero"));
  EXPECT_EQ(bc.GetContainer(14).GetId(), 14);
  // GetContainerInstance gives the stored sub-container itself, so writes through it show up in
  // bc.
  bc.GetContainerInstance(14)->SetLong(1, 5);
  EXPECT_EQ(bc.GetContainer(14).GetLong(1), 5);
}

TEST_F(ContainerTest, AMoveTakesTheEntriesAndLeavesTheSourceEmpty) {
  BaseContainer source(3);
  for (LONG id = 0; id < 40; ++id) source.SetLong(id, id * 2);
  source.SetContainer(100, BaseContainer(14));
  BaseContainer moved(std::move(source));
  EXPECT_EQ(moved.GetId(), 3);
  // The 40 Longs plus the sub-container at 100 make 41 entries.
  EXPECT_EQ(moved.GetEntryCount(), 41);
  EXPECT_EQ(moved.GetLong(39), 78);
  EXPECT_EQ(moved.GetContainer(100).GetId(), 14);
  EXPECT_EQ(source.GetEntryCount(), 0);  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(source.GetLong(39, -1), -1);

  BaseContainer target;
  target.SetContainer(1, BaseContainer(5));
  // Move assignment replaces target's earlier entry at 1 with the 41 entries of moved.
  target = std::move(moved);
  EXPECT_EQ(target.GetEntryCount(), 41);
  EXPECT_EQ(target.GetLong(20), 40);
  EXPECT_EQ(moved.GetEntryCount(), 0);  // NOLINT(bugprone-use-after-move)
}

TEST_F(ContainerTest, AVeryDeepNestingIsFreedWithoutRecursion) {
  auto* bc = NewObj<BaseContainer>();
  // Deep enough that a destructor recursing once per level could exhaust the stack.
  hosttest::Nest(bc, 100000);
  EXPECT_EQ(hosttest::NestingDepth(*bc), 100000);
  DeleteObj(bc);
}

TEST_F(ContainerTest, CustomValuesAreOwnedCopiedAndReachableInPlace) {
  Number n;
  n.value = 4;
  BaseContainer bc;
  bc.SetData(1, GeData(hosttest::kNumberType, hosttest::AsCustom(n)));
  // Changing n after SetData does not reach the stored value, because it was copied.
  n.value = 5;
  CustomDataType* stored = bc.GetCustomDataType(1, hosttest::kNumberType);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(hosttest::ToNumber(stored)->value, 4);
  // GetCustomDataType returns the stored value itself, so this write persists.
  hosttest::ToNumber(stored)->value = 6;
  EXPECT_EQ(hosttest::ToNumber(bc.GetCustomDataType(1, hosttest::kNumberType))->value, 6);
  // Asking with another type id gives null even though entry 1 exists.
  EXPECT_EQ(bc.GetCustomDataType(1, hosttest::kNumberType + 1), nullptr);

  BaseContainer copy(bc);
  hosttest::ToNumber(copy.GetCustomDataType(1, hosttest::kNumberType))->value = 9;
  EXPECT_EQ(hosttest::ToNumber(bc.GetCustomDataType(1, hosttest::kNumberType))->value, 6);
}

TEST_F(ContainerTest, ValuesOfUnregisteredTypesAreNotStored) {
  Number n;
  BaseContainer bc;
  // kNumberType + 10 is not registered, so SetData stores nothing.
  bc.SetData(1, GeData(hosttest::kNumberType + 10, hosttest::AsCustom(n)));
  EXPECT_EQ(bc.GetEntryCount(), 0);
}

TEST_F(ContainerTest, LinksAreWeakAndFilteredByDocumentAndType) {
  BaseDocument* doc = headless::NewActiveDocument();
  BaseDocument* other = headless::NewActiveDocument();
  BaseObject* object = headless::AddNullObject(doc, "o");
  BaseTag* tag = headless::AddTag(object, hosttest::kPlainTag);
  BaseObject* foreign = headless::AddNullObject(other, "f");
  BaseContainer bc;
  bc.SetLink(1, tag);
  bc.SetLink(2, foreign);
  bc.SetLink(3, nullptr);
  EXPECT_EQ(bc.GetLink(1, doc), tag);
  EXPECT_EQ(bc.GetLink(1, doc, Tbase), tag);
  EXPECT_EQ(bc.GetLink(1, doc, Obase), nullptr);
  EXPECT_EQ(bc.GetLink(2, doc), nullptr);
  EXPECT_EQ(bc.GetLink(2, other, Obase), foreign);
  EXPECT_EQ(bc.GetLink(3, doc), nullptr);
  // Freeing the tag makes the weak link resolve to null without the container being told.
  BaseTag::Free(tag);
  EXPECT_EQ(bc.GetLink(1, doc), nullptr);
}

}  // namespace
