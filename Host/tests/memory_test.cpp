/*
 * Checks the host allocator's test controls: failing one chosen allocation or every one from a
 * point on, and the checks NewMem applies to array counts.
 */
#include <gtest/gtest.h>

#include "c4d.h"
#include "host/memory_control.h"

namespace {

TEST(MemoryTest, TheChosenAllocationFailsOnce) {
  // Counting from one, only the second allocation after this call fails.
  host::FailNthAllocation(2);
  void* first = GeAlloc(8);
  void* second = GeAlloc(8);
  void* third = GeAlloc(8);
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(second, nullptr);
  EXPECT_NE(third, nullptr);
  GeFree(first);
  GeFree(third);
}

TEST(MemoryTest, AllocationsCanFailFromAPointOn) {
  host::FailAllocationsFrom(1);
  EXPECT_EQ(NewObj<LONG>(), nullptr);
  EXPECT_EQ(GeAlloc(1), nullptr);
  // Zero turns the failures off again.
  host::FailAllocationsFrom(0);
  LONG* value = NewObj<LONG>(5);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(*value, 5);
  DeleteObj(value);
  EXPECT_EQ(value, nullptr);
}

TEST(MemoryTest, ArraysRefuseBadCountsAndAreZeroed) {
  EXPECT_EQ(NewMem<Vector>(0), nullptr);
  EXPECT_EQ(NewMem<Vector>(-1), nullptr);
  EXPECT_EQ(NewMem<Vector>(LLONG(1) << 62), nullptr);
  const int64_t live = host::LiveAllocations();
  Vector* points = NewMem<Vector>(3);
  ASSERT_NE(points, nullptr);
  EXPECT_EQ(points[2], Vector());
  // The array counts as one live allocation until DeleteMem.
  EXPECT_EQ(host::LiveAllocations(), live + 1);
  DeleteMem(points);
  EXPECT_EQ(host::LiveAllocations(), live);
}

}  // namespace
