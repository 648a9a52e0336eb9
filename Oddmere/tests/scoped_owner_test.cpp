/*
 * Tests that ScopedOwner frees its object when the scope ends, hands it on through Take and moves,
 * frees the old object on move assignment, survives self-move, and holds null after a failed
 * allocation. host::LiveAllocations is compared before and after each scope to show that nothing
 * leaks and nothing is freed twice.
 */
#include <gtest/gtest.h>

#include <utility>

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
  // All three owners freed their objects on leaving the block.
  EXPECT_EQ(host::LiveAllocations(), before);

  String* taken = nullptr;
  {
    OwnedObj<String> text(NewObj<String>("handed on"));
    // After Take the owner is empty, so its destructor frees nothing. The string is deleted by
    // hand further down.
    taken = text.Take();
    EXPECT_FALSE(text);
    EXPECT_EQ(text.Get(), nullptr);
  }
  ASSERT_NE(taken, nullptr);
  EXPECT_TRUE(*taken == String("handed on"));
  DeleteObj(taken);
  EXPECT_EQ(host::LiveAllocations(), before);
}

OwnedObj<String> NewText(const char* text) { return OwnedObj<String>(NewObj<String>(text)); }

TEST(ScopedOwnerTest, AMoveHandsTheObjectOnAndAssignmentFreesTheOldOne) {
  const int64_t before = host::LiveAllocations();
  {
    OwnedObj<String> first = NewText("first");
    const int64_t withOne = host::LiveAllocations();
    OwnedObj<String> second(std::move(first));
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_TRUE(*second.Get() == String("first"));
    // A move hands the pointer over without a new allocation.
    EXPECT_EQ(host::LiveAllocations(), withOne);

    second = NewText("second");
    EXPECT_TRUE(*second.Get() == String("second"));
    // The temporary's "second" replaces "first", which is freed, so the count stays at one object.
    EXPECT_EQ(host::LiveAllocations(), withOne);

    OwnedObj<String>& same = second;
    // The this != &other guard keeps the object. Without it, Take would empty the owner before
    // Reset.
    second = std::move(same);
    ASSERT_TRUE(second);
    EXPECT_TRUE(*second.Get() == String("second"));
  }
  EXPECT_EQ(host::LiveAllocations(), before);
}

TEST(ScopedOwnerTest, AFailedAllocationHoldsNull) {
  host::FailNthAllocation(1);
  OwnedObj<String> text(NewObj<String>());
  // The failure is reset before any assertion, so the checks and later tests allocate normally.
  host::FailNthAllocation(0);
  EXPECT_FALSE(text);
}

}  // namespace
