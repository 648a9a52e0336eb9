/*
 * Checks MorphTargetStorage::RemapPoints, which carries per-point deltas through a point edit
 * described by TranslationMaps. It runs the method on one storage and LiteralRemapPoints on an
 * identical copy, and requires both delta lists to match. Maps owns the record arrays and hands
 * out views of them. A table of cases pins each kind of record to a hand-worked result, RandomMaps
 * feeds thousands of seeded colliding inputs, and one test makes an allocation fail. The last test
 * checks geometrically that the rest shape plus the remapped deltas lands on the edited target
 * shape.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "Datatypes/MorphTargetStorage.h"
#include "headless/plugin_fixture.h"
#include "headless/point_edit.h"
#include "host/memory_control.h"
#include "literal_remap_points.h"
#include "target_test_support.h"

namespace {

using headless::ConsoleText;
using targettest::Append;
using targettest::DeltaList;
using targettest::Deltas;

constexpr LONG kMoved = TRANSMAP_FLAG_MOVED;
constexpr LONG kDeleted = TRANSMAP_FLAG_DELETED;
constexpr LONG kNew = TRANSMAP_FLAG_NEW;
constexpr LONG kInter = TRANSMAP_PNTFLAG_INTER;

// Maps over arrays of their own; an empty array is handed as null.
struct Maps {
  std::vector<TransMapData> records;
  std::vector<TransPointInterData> inters;
  std::vector<TransWeldData> welds;

  // The view points into the vectors, so it stays valid only while this Maps lives unchanged; an
  // empty vector gives count 0 and a null pointer.
  TranslationMaps Get() const {
    TranslationMaps maps{};
    maps.pointMapCount = static_cast<LONG>(records.size());
    maps.pointMap = records.empty() ? nullptr : records.data();
    maps.interCount = static_cast<LONG>(inters.size());
    maps.interData = inters.empty() ? nullptr : inters.data();
    maps.weldCount = static_cast<LONG>(welds.size());
    maps.weldData = welds.empty() ? nullptr : welds.data();
    return maps;
  }
};

class RemapPointsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plugin_.Started());
    // Clears captured output so each test sees only its own console lines.
    headless::ClearCaptures();
  }

  // RemapPoints on the deltas, checked against the literal algorithm.
  static DeltaList Remap(const DeltaList& before, const TranslationMaps* maps) {
    MorphTargetStorage storage, reference;
    Append(storage, before);
    Append(reference, before);
    // A mismatch is a non-fatal failure, and the storage's result is still returned so callers can
    // also compare it with a hand-worked list.
    storage.RemapPoints(maps);
    LiteralRemapPoints(reference, maps);
    EXPECT_EQ(Deltas(storage), Deltas(reference));
    return Deltas(storage);
  }

  headless::StartedPlugin plugin_{ODDMERE_PLUGIN_DIR, "Quellary", c4d_main};
};

// An empty storage and null maps each still print one line, so three calls give three lines.
TEST_F(RemapPointsTest, PrintsOneLineForEveryCall) {
  MorphTargetStorage empty;
  const TranslationMaps maps = Maps{{{0, 1, kMoved, -1}}, {}, {}}.Get();
  empty.RemapPoints(&maps);
  empty.RemapPoints(nullptr);
  Remap({{0, Vector(1, 0, 0)}}, nullptr);
  EXPECT_EQ(ConsoleText(), std::vector<std::string>(3, "MorphTargetStorage::RemapPoints called"));
}

TEST_F(RemapPointsTest, FollowsEachKindOfRecord) {
  const Vector a(1, 0, 0), b(0, 1, 0), c(0, 0, 1);
  struct Case {
    const char* what;
    DeltaList before;
    Maps maps;
    DeltaList after;
  };
  // Point records read as old index, new index, flags and interpolation index; interpolation
  // records as two sources and a weight; weld records as source, then target.
  const Case cases[] = {
      {"moves that shift up in ascending order",
       {{0, a}, {1, b}, {2, c}},
       {{{0, 1, kMoved, -1}, {1, 2, kMoved, -1}, {2, 3, kMoved, -1}}, {}, {}},
       {{1, a}, {2, b}, {3, c}}},
      {"moves that swap two points",
       {{0, a}, {1, b}},
       {{{0, 1, kMoved, -1}, {1, 0, kMoved, -1}}, {}, {}},
       {{0, b}, {1, a}}},
      {"a delete, and a move of a point without delta",
       {{4, a}, {5, b}, {8, c}},
       {{{5, -1, kDeleted, -1}, {6, 7, kMoved, -1}}, {}, {}},
       {{4, a}, {8, c}}},
      {"a delete, then a move onto the deleted index",
       {{0, a}, {1, b}},
       {{{0, -1, kDeleted, -1}, {1, 0, kMoved, -1}}, {}, {}},
       {{0, b}}},
      {"new and interpolated records neither move nor delete",
       {{1, a}, {2, b}},
       {{{1, 5, kNew | kMoved, -1}, {2, -1, kInter | kDeleted, -1}, {2, 6, kInter | kMoved, -1}}, {}, {}},
       {{1, a}, {2, b}}},
      {"interpolation with one side or none",
       {{4, Vector(4, 0, 0)}},
       {{{-1, 10, kNew | kInter, 0}, {-1, 11, kNew | kInter, 1}}, {{4, 6, 0.25f}, {1, 2, 0.5f}}, {}},
       {{4, Vector(4, 0, 0)}, {10, Vector(3, 0, 0)}}},
      {"interpolation onto an index that has a delta",
       {{1, Vector(2, 0, 0)}, {3, Vector(4, 4, 4)}, {5, a}},
       {{{-1, 3, kInter, 0}}, {{1, 5, 0.5f}}, {}},
       {{1, Vector(2, 0, 0)}, {3, Vector(1.5f, 0, 0)}, {5, a}}},
      {"map indices outside the interpolation records",
       {{0, a}},
       {{{-1, 3, kInter, 1}, {-1, 4, kInter, -1}, {-1, 5, kInter, 7}}, {{0, 0, 0.5f}}, {}},
       {{0, a}}},
      {"a weld averages over every source",
       {{1, Vector(2, 0, 0)}, {3, c}},
       {{}, {}, {{1, 1}, {2, 1}}},
       {{1, Vector(1, 0, 0)}, {3, c}}},
      {"weld runs in order, each seeing those before; negative sources left out",
       {{0, Vector(6, 0, 0)}, {1, a}, {2, Vector(0, 3, 0)}},
       {{}, {}, {{0, 0}, {-1, 0}, {1, 0}, {2, 2}, {0, 2}, {5, 2}}},
       {{0, Vector(3.5f, 0, 0)}, {1, a}, {2, Vector(3.5f / 3.0f, 1, 0)}}},
      {"no delta is made for a weld target without one",
       {{2, Vector(2, 0, 0)}},
       {{}, {}, {{1, 1}, {2, 1}}},
       {{2, Vector(2, 0, 0)}}},
  };
  // Worked examples from the table: point 10 gets 0.75 × (4,0,0) plus 0.25 × nothing = (3,0,0),
  // while point 11, between two points without deltas, gets none. In the weld run, target 0
  // averages (6,0,0) and (1,0,0) to (3.5,0,0). Target 2 then averages (0,3,0), that new (3.5,0,0)
  // and nothing at 5 over three sources.
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    const TranslationMaps maps = row.maps.Get();
    EXPECT_EQ(Remap(row.before, &maps), row.after);
  }
}

// With pointMapCount 1, only the interpolation record is read, and its index 0 lies past
// interCount 0. With weldCount 1, target 1 welds from itself alone and keeps its delta.
TEST_F(RemapPointsTest, ReadsNoRecordBeyondTheCounts) {
  const DeltaList before = {{1, Vector(2, 0, 0)}, {2, Vector(4, 0, 0)}};
  const Maps full{{{-1, 3, kInter, 0}, {1, -1, kDeleted, -1}}, {{1, 2, 0.5f}}, {{1, 1}, {2, 1}}};
  TranslationMaps maps = full.Get();
  maps.pointMapCount = 1;
  maps.interCount = 0;
  maps.weldCount = 1;
  EXPECT_EQ(Remap(before, &maps), before) << "a weld run of the target alone leaves its delta";
  // Counts without arrays.
  maps = TranslationMaps{0, 0, 5, nullptr, 5, nullptr, 5, nullptr};
  EXPECT_EQ(Remap(before, &maps), before);
}

// Random maps with many collisions: small index ranges, duplicate deltas,
// every flag combination, stray map indices and negative sources.
class RandomMaps {
 public:
  explicit RandomMaps(unsigned seed) : rng_(seed) {}

  // Draws 0 to 14 indices from -1 to 15, so duplicates and a negative index occur. Sorting keeps
  // the list ascending, and y holds each delta's position so duplicates stay distinct.
  DeltaList NextDeltas() {
    std::vector<LONG> indices(Uniform(0, 14));
    for (LONG& index : indices) index = Uniform(-1, 15);
    std::sort(indices.begin(), indices.end());
    DeltaList deltas;
    for (LONG index : indices) deltas.emplace_back(index, Vector(Real(Uniform(-50, 50)), Real(deltas.size()), 0.5f));
    return deltas;
  }

  // The flag table mixes plain and contradictory combinations. Interpolation indices run from -2
  // to one past the last record, and welds come in runs of 1 to 3 that share a target.
  Maps NextMaps() {
    static const LONG flags[] = {0,
                                 kMoved,
                                 kDeleted,
                                 kNew,
                                 kNew | kMoved,
                                 kInter,
                                 kNew | kInter,
                                 kDeleted | kMoved,
                                 kInter | kDeleted,
                                 kMoved | TRANSMAP_PNTFLAG_WELDED};
    Maps maps;
    maps.inters.resize(Uniform(0, 4));
    for (TransPointInterData& inter : maps.inters)
      inter = {Uniform(-1, 16), Uniform(-1, 16), Real(Uniform(-4, 12)) / 8.0f};
    maps.records.resize(Uniform(0, 16));
    for (TransMapData& record : maps.records)
      record = {Uniform(-2, 16), Uniform(-2, 16), flags[Uniform(0, 9)], Uniform(-2, LONG(maps.inters.size()) + 1)};
    // The bound is redrawn at every check, so the weld count varies and a run can overshoot it.
    while (maps.welds.size() < size_t(Uniform(0, 8))) {
      const LONG target = Uniform(-1, 16);
      for (LONG n = Uniform(1, 3); n > 0; --n) maps.welds.push_back({Uniform(-2, 16), target});
    }
    return maps;
  }

  // Both ends are inclusive, as std::uniform_int_distribution defines.
  LONG Uniform(LONG low, LONG high) { return std::uniform_int_distribution<LONG>(low, high)(rng_); }

 private:
  std::mt19937 rng_;
};

TEST_F(RemapPointsTest, MatchesTheLiteralAlgorithmOnRandomMaps) {
  // A fixed seed makes a failing trial reproducible from its traced number, and the loop stops at
  // the first failure.
  RandomMaps random(20240611);
  for (int trial = 0; trial < 4000; ++trial) {
    SCOPED_TRACE(trial);
    const DeltaList before = random.NextDeltas();
    const Maps maps = random.NextMaps();
    const TranslationMaps translation = maps.Get();
    Remap(before, &translation);
    if (HasFailure()) break;
  }
}

TEST_F(RemapPointsTest, WithoutMemoryForItsIndexGivesTheSameResult) {
  RandomMaps random(7);
  for (int trial = 0; trial < 500; ++trial) {
    SCOPED_TRACE(trial);
    const DeltaList before = random.NextDeltas();
    const Maps maps = random.NextMaps();
    const TranslationMaps translation = maps.Get();
    MorphTargetStorage storage, reference;
    Append(storage, before);
    Append(reference, before);
    // The allocation failure is armed only around the storage's call and disarmed before the
    // reference runs, so the reference always has normal memory.
    host::FailNthAllocation(1);
    storage.RemapPoints(&translation);
    host::FailNthAllocation(0);
    LiteralRemapPoints(reference, &translation);
    ASSERT_EQ(Deltas(storage), Deltas(reference));
  }
}

// A user's edit of the points, carried out on the base shape and on the
// target shape: the remapped deltas still lead from the one to the other.
// Every point carries a delta here: a move to a higher index whose old
// holder has no delta is found again by the later records of the run.
TEST_F(RemapPointsTest, DeltasFollowAUsersEdit) {
  constexpr LONG kPoints = 12;
  struct Case {
    const char* what;
    std::function<void(headless::PointEdit&)> edit;
  };
  const Case cases[] = {
      {"delete and move", [](headless::PointEdit& e) { e.Delete(2).Delete(7).Move(10, 0).Move(3, 9); }},
      {"weld",
       [](headless::PointEdit& e) {
         e.Weld(4, {5, 6}).Weld(10, {1});
       }},
      {"weld and delete", [](headless::PointEdit& e) { e.Weld(2, {3}).Delete(0); }},
      {"interpolate", [](headless::PointEdit& e) { e.InsertInterpolated(1, 2, 0.25f).InsertInterpolated(4, 5, 0.5f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BaseDocument* doc = headless::NewActiveDocument();
    std::vector<Vector> rest, shape;
    // Each point's difference from rest varies in y and z, so a delta left at the wrong index
    // shows up as a wrong position.
    for (LONG i = 0; i < kPoints; ++i) {
      rest.push_back(Vector(Real(i), 0.0f, 1.0f));
      shape.push_back(rest.back() + Vector(0.5f, Real(i), -0.25f * i));
    }
    PointObject* base = headless::AddPointObject(doc, "base", rest);
    PointObject* target = headless::AddPointObject(doc, "target", shape);
    MorphTargetStorage storage;
    for (LONG i = 0; i < kPoints; ++i) Append(storage, {{i, shape[i] - rest[i]}});

    headless::PointEdit edit(kPoints);
    c.edit(edit);
    // The same edit is applied to both objects, and its maps then remap the deltas.
    ASSERT_TRUE(edit.Perform(base));
    ASSERT_TRUE(edit.Perform(target));
    storage.RemapPoints(edit.Maps());
    // Adding the deltas at weight 1 must turn the edited rest shape into the edited target shape,
    // within 1e-5 on each axis.
    storage.AddDeltas(base, 1.0f);
    const std::vector<Vector> morphed = headless::Points(base);
    const std::vector<Vector> expected = headless::Points(target);
    ASSERT_EQ(morphed.size(), expected.size());
    for (size_t i = 0; i < morphed.size(); ++i) {
      EXPECT_NEAR(morphed[i].x, expected[i].x, 1e-5f) << i;
      EXPECT_NEAR(morphed[i].y, expected[i].y, 1e-5f) << i;
      EXPECT_NEAR(morphed[i].z, expected[i].z, 1e-5f) << i;
    }
  }
}

}  // namespace
