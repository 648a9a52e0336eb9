#include <gtest/gtest.h>

#include "BaseClasses/ScopedOwner.h"
#include "host/memory_control.h"

namespace {

TEST(ScopedOwnerTest, FreesOnLeavingTheScopeUnlessTaken) {
  const int64_t before = host::LiveAllocations();
  {
    OwnedObj<String> text(NewObj<String>("kept"));
    OwnedAtomArray atoms(AtomArray::Alloc());
    OwnedBaseSelect lines(BaseSelect::Alloc());
    ASSERT_TRUE(text && atoms && lines);
    EXPECT_EQ(atoms->GetCount(), 0);
    EXPECT_GT(host::LiveAllocations(), before);
  }
  EXPECT_EQ(host::LiveAllocations(), before);

  String* taken = nullptr;
  {
    OwnedObj<String> text(NewObj<String>("handed on"));
    taken = text.Take();
    EXPECT_FALSE(text);
    EXPECT_EQ(text.Get(), nullptr);
  }
  ASSERT_NE(taken, nullptr);
  EXPECT_TRUE(*taken == String("handed on"));
  DeleteObj(taken);
  EXPECT_EQ(host::LiveAllocations(), before);
}

TEST(ScopedOwnerTest, AFailedAllocationHoldsNull) {
  host::FailNthAllocation(1);
  OwnedObj<String> text(NewObj<String>());
  host::FailNthAllocation(0);
  EXPECT_FALSE(text);
}

}  // namespace
