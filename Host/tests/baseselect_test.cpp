/*
 * Tests BaseSelect as a set of indices kept as sorted, merged runs, read back one run at a time
 * through GetRange.
 */
#include <gtest/gtest.h>

#include "c4d.h"

namespace {

// Collects every run by asking GetRange for segment 0, 1 and so on until it returns FALSE.
std::vector<std::pair<LONG, LONG>> Runs(const BaseSelect& select) {
  std::vector<std::pair<LONG, LONG>> runs;
  LONG first = 0, last = 0;
  for (LONG segment = 0; select.GetRange(segment, &first, &last); ++segment) runs.push_back({first, last});
  return runs;
}

using Runs_t = std::vector<std::pair<LONG, LONG>>;

TEST(BaseSelectTest, SelectionsMergeIntoAscendingRuns) {
  BaseSelect select;
  for (LONG i : {5, 1, 2, 9, 3, 8}) select.Select(i);
  EXPECT_EQ(Runs(select), (Runs_t{{1, 3}, {5, 5}, {8, 9}}));
  select.Select(4);
  // Selecting 4 joins the neighbouring runs {1,3} and {5,5} into {1,5}.
  EXPECT_EQ(Runs(select), (Runs_t{{1, 5}, {8, 9}}));
  select.SelectAll(7, 20);
  EXPECT_EQ(Runs(select), (Runs_t{{1, 5}, {7, 20}}));
  // The count is of indices, not runs: 5 in 1..5 plus 14 in 7..20 makes 19.
  EXPECT_EQ(select.GetCount(), 19);
  EXPECT_TRUE(select.IsSelected(7));
  EXPECT_FALSE(select.IsSelected(6));
  EXPECT_FALSE(select.IsSelected(0));
}

TEST(BaseSelectTest, DeselectSplitsARun) {
  BaseSelect select;
  select.SelectAll(0, 4);
  EXPECT_TRUE(select.Deselect(2));
  // Deselect reports whether the index was selected, so a second call on 2 gives FALSE.
  EXPECT_FALSE(select.Deselect(2));
  EXPECT_EQ(Runs(select), (Runs_t{{0, 1}, {3, 4}}));
  select.Deselect(0);
  select.Deselect(4);
  EXPECT_EQ(Runs(select), (Runs_t{{1, 1}, {3, 3}}));
  select.DeselectAll();
  LONG first = 0, last = 0;
  EXPECT_FALSE(select.GetRange(0, &first, &last));
  EXPECT_EQ(select.GetCount(), 0);
}

TEST(BaseSelectTest, APointObjectKeepsItsSelection) {
  PointObject* object = static_cast<PointObject*>(BaseObject::Alloc(Opolygon));
  object->GetPointS()->Select(3);
  EXPECT_TRUE(object->GetPointS()->IsSelected(3));
  BaseObject* free = object;
  BaseObject::Free(free);
}

}  // namespace
