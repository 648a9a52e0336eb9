/*
 * Tests headless::PointEdit, which records deletes, moves, welds and interpolated inserts against
 * a starting point count. It produces TranslationMaps: one record for each point whose index or
 * status changed (old index, new index, flags, interpolation index), plus the interpolation data
 * and the weld pairs. Records and Welds flatten these maps into tuples that compare directly.
 * Indices given to the edit refer to the original points. The last test applies an edit to a
 * polygon object with Perform and checks the new points and the two messages each tag receives.
 */
#include "headless/point_edit.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

using headless::PointEdit;
using Record = std::tuple<LONG, LONG, LONG, LONG>;  // old, new, flags, map index
using Weld = std::pair<LONG, LONG>;                 // source, target

constexpr LONG kMoved = TRANSMAP_FLAG_MOVED;
constexpr LONG kDeleted = TRANSMAP_FLAG_DELETED;
constexpr LONG kWelded = TRANSMAP_PNTFLAG_WELDED;
constexpr LONG kInter = TRANSMAP_FLAG_NEW | TRANSMAP_PNTFLAG_INTER;

// Copies the pointMapCount records in their stored order, so the expected vectors below also fix
// the order in which the maps list records.
std::vector<Record> Records(const TranslationMaps& maps) {
  std::vector<Record> records;
  for (LONG i = 0; i < maps.pointMapCount; ++i) {
    const TransMapData& r = maps.pointMap[i];
    records.emplace_back(r.oIndex, r.nIndex, r.lFlags, r.mIndex);
  }
  return records;
}

std::vector<Weld> Welds(const TranslationMaps& maps) {
  std::vector<Weld> welds;
  for (LONG i = 0; i < maps.weldCount; ++i) welds.emplace_back(maps.weldData[i].source, maps.weldData[i].target);
  return welds;
}

TEST(PointEditTest, DeletingShiftsTheLaterPointsDown) {
  PointEdit edit(5);
  // Point 1 is deleted once; the repeated delete and index 9, outside 0..4, add nothing. Points 2,
  // 3 and 4 become 1, 2 and 3, and point 0, which is unchanged, gets no record.
  const TranslationMaps& maps = *edit.Delete(1).Delete(1).Delete(9).Maps();
  EXPECT_EQ(maps.oldPointCount, 5);
  EXPECT_EQ(maps.newPointCount, 4);
  EXPECT_EQ(Records(maps),
            (std::vector<Record>{{1, -1, kDeleted, -1}, {2, 1, kMoved, -1}, {3, 2, kMoved, -1}, {4, 3, kMoved, -1}}));
  EXPECT_EQ(maps.interCount, 0);
  EXPECT_EQ(maps.interData, nullptr);
  EXPECT_EQ(maps.weldCount, 0);
  EXPECT_EQ(maps.weldData, nullptr);
}

TEST(PointEditTest, MovingAPointRenumbersThoseItPasses) {
  PointEdit edit(5);
  // Moving 3 to 0 shifts 0, 1 and 2 up by one; point 4 keeps its index and so has no record.
  EXPECT_EQ(Records(*edit.Move(3, 0).Maps()),
            (std::vector<Record>{{0, 1, kMoved, -1}, {1, 2, kMoved, -1}, {2, 3, kMoved, -1}, {3, 0, kMoved, -1}}));
  // Target 99 is past the end, and the result puts point 3 last with point 4 in its old place.
  EXPECT_EQ(Records(*edit.Move(3, 99).Maps()), (std::vector<Record>{{3, 4, kMoved, -1}, {4, 3, kMoved, -1}}));
  // Moving a point onto its own index changes nothing, so the maps hold no records.
  EXPECT_TRUE(Records(*PointEdit(3).Move(1, 1).Maps()).empty());
}

TEST(PointEditTest, InterpolatedPointsComeLastWithTheirRecords) {
  PointEdit edit(3);
  // Inserts (0,2) and (1,1) are kept and (0,3) is dropped, since 3 is no point of 3. Interpolating
  // from point 0 still works after it is deleted. So 3 - 1 + 2 gives 4 points, and the new points
  // come last with map indices 0 and 1.
  const TranslationMaps& maps = *edit.InsertInterpolated(0, 2, 0.25f)
                                     .Delete(0)
                                     .InsertInterpolated(1, 1, 0.5f)
                                     .InsertInterpolated(0, 3, 0.5f)
                                     .Maps();
  EXPECT_EQ(maps.newPointCount, 4);
  EXPECT_EQ(
      Records(maps),
      (std::vector<Record>{
          {0, -1, kDeleted, -1}, {1, 0, kMoved, -1}, {2, 1, kMoved, -1}, {-1, 2, kInter, 0}, {-1, 3, kInter, 1}}));
  ASSERT_EQ(maps.interCount, 2);
  EXPECT_EQ(maps.interData[0].first, 0);
  EXPECT_EQ(maps.interData[0].second, 2);
  EXPECT_EQ(maps.interData[0].t, 0.25f);
  EXPECT_EQ(maps.interData[1].first, 1);
}

TEST(PointEditTest, WeldingGroupsTheSourcesByTarget) {
  PointEdit edit(6);
  // Each target is listed first as its own source, then its other sources. Point 2 is already
  // welded into 1, so the third weld adds only {0,0}. The sources 2, 3 and 4 are deleted, and
  // target 5 moves down to index 2.
  const TranslationMaps& maps = *edit.Weld(1, {1, 2, 3}).Weld(5, {4}).Weld(0, {2}).Maps();
  EXPECT_EQ(Welds(maps), (std::vector<Weld>{{1, 1}, {2, 1}, {3, 1}, {5, 5}, {4, 5}, {0, 0}}));
  EXPECT_EQ(Records(maps), (std::vector<Record>{{0, 0, kWelded, -1},
                                                {1, 1, kWelded, -1},
                                                {2, -1, kDeleted | kWelded, -1},
                                                {3, -1, kDeleted | kWelded, -1},
                                                {4, -1, kDeleted | kWelded, -1},
                                                {5, 2, kMoved | kWelded, -1}}));
}

// Keeps every message type with its data pointer, and for MSG_POINTS_CHANGED copies the counts and
// the origin map out of the VariableChanged, so the test can inspect them after Perform returns.
class RecordingTag : public TagData {
 public:
  Bool Message(GeListNode*, LONG type, void* data) override {
    received.emplace_back(type, data);
    if (type == MSG_POINTS_CHANGED) {
      const VariableChanged* change = static_cast<const VariableChanged*>(data);
      counts = {change->old_cnt, change->new_cnt};
      origins.assign(change->map, change->map + change->mapCount);
    }
    return TRUE;
  }
  std::vector<std::pair<LONG, void*>> received;
  std::pair<LONG, LONG> counts;
  std::vector<LONG> origins;
};

TEST(PointEditTest, PerformChangesThePointsAndTellsTheTags) {
  BaseObject* object = BaseObject::Alloc(Opolygon);
  PointObject* points = ToPoint(object);
  points->ResizeObject(5);
  for (LONG i = 0; i < 5; ++i) points->GetPointW()[i] = Vector(10.0f * i, 1.0f, 0.0f);
  RecordingTag* tags[2] = {NewObj<RecordingTag>(), NewObj<RecordingTag>()};
  object->InsertTag(NewObj<BaseTag>(990201, tags[0]));
  // The second tag goes in before the first, so the message check below covers a list of two tags.
  object->InsertTag(NewObj<BaseTag>(990202, tags[1]), object->GetFirstTag());

  PointEdit edit(5);
  // Points x = 0,10,20,30,40. Welding 2 into 1 gives (10+20)/2 = 15, 0 is deleted, and 4 moves to
  // the front. The new point halfway between 3 and 4 is 35, so the result is 40, 15, 30, 35.
  edit.Weld(1, {2}).Delete(0).Move(4, 0).InsertInterpolated(3, 4, 0.5f);
  // With no object, Perform fails and touches nothing.
  EXPECT_FALSE(edit.Perform(nullptr));
  ASSERT_TRUE(edit.Perform(points));
  const std::vector<Vector> expected = {Vector(40, 1, 0), Vector(15, 1, 0), Vector(30, 1, 0), Vector(35, 1, 0)};
  ASSERT_EQ(points->GetPointCount(), 4);
  for (LONG i = 0; i < 4; ++i) EXPECT_EQ(points->GetPointR()[i], expected[i]) << i;
  for (RecordingTag* tag : tags) {
    ASSERT_EQ(tag->received.size(), 2u);
    EXPECT_EQ(tag->received[0].first, MSG_TRANSLATE_POINTS);
    // MSG_TRANSLATE_POINTS carries the edit's own maps, not a copy.
    EXPECT_EQ(tag->received[0].second, edit.Maps());
    EXPECT_EQ(tag->received[1].first, MSG_POINTS_CHANGED);
    EXPECT_EQ(tag->counts, std::make_pair(5, 4));
    // Each entry is the original index of the new point at that position, and -1 marks the
    // interpolated point.
    EXPECT_EQ(tag->origins, (std::vector<LONG>{4, 1, 3, -1}));
  }

  // The object now has 4 points: the edit of 5 does not fit any more.
  EXPECT_FALSE(edit.Perform(points));
  EXPECT_EQ(points->GetPointCount(), 4);
  // The refused Perform sent no further messages to the tags.
  EXPECT_EQ(tags[0]->received.size(), 2u);
  BaseObject::Free(object);
}

}  // namespace
