// AddDeltas over 1,000,000 deltas built by BuildFromObject, beside a plain
// loop over an array of the same (index, delta) records.
#include <benchmark/benchmark.h>

#include <vector>

#include "Quellary/source/Datatypes/MorphBaseStorage.h"
#include "Quellary/source/Datatypes/MorphTargetStorage.h"
#include "Quellary/source/Morph/QuellaryIds.h"
#include "headless/plugin_fixture.h"

namespace {

constexpr LONG kPoints = 1000000;
constexpr Real kStrength = 0.5f;

// Point i lies at (0.5 i + offset, -0.25 i, offset), so Shape(1) minus Shape(0) is (1, 0, 1) at
// every point, the same delta the array records hold.
std::vector<Vector> Shape(Real offset) {
  std::vector<Vector> points(kPoints);
  for (LONG i = 0; i < kPoints; ++i) points[i] = Vector(i * 0.5f + offset, i * -0.25f, offset);
  return points;
}

// The base tag reads the undeformed shape, then the points are overwritten with the target and the
// deltas are built against that base.
void AddDeltasOfTheList(benchmark::State& state) {
  headless::StartedPlugin plugin(ODDMERE_PLUGIN_DIR, "Quellary", c4d_main);
  BaseDocument* doc = headless::NewActiveDocument();
  PointObject* object = headless::AddPointObject(doc, "shape", Shape(0.0f));
  BaseTag* base = headless::AddTag(object, ID_MORPHBASETAG);
  ToBaseStorage(base->GetDataInstance()->GetCustomDataType(ID_MORPH_STORAGE, ID_MORPHBASESTORAGEDATA))
      ->ReadFromObject(object);
  const std::vector<Vector> target = Shape(1.0f);
  std::copy(target.begin(), target.end(), object->GetPointW());
  MorphTargetStorage storage;
  storage.BuildFromObject(object, base);
  if (storage.deltas.GetCount() != kPoints) state.SkipWithError("wrong number of deltas");
  // The points are not reset between iterations; each pass adds half a delta again, which leaves
  // the work the same.
  for (auto _ : state) {
    storage.AddDeltas(object, kStrength);
    // Keeps the compiler from dropping the point writes as unused.
    benchmark::DoNotOptimize(object->GetPointW());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}

void AddDeltasOfAnArray(benchmark::State& state) {
  struct Record {
    LONG index;
    Vector delta;
  };
  std::vector<Record> records(kPoints);
  for (LONG i = 0; i < kPoints; ++i) records[i] = {i, Vector(1.0f, 0.0f, 1.0f)};
  std::vector<Vector> points = Shape(0.0f);
  const LONG count = static_cast<LONG>(points.size());
  for (auto _ : state) {
    // Each record's index is checked against the point count, so the array loop also pays for a
    // bounds check.
    bool outOfRange = false;
    for (const Record& r : records) {
      if (r.index >= 0 && r.index < count)
        points[r.index] += r.delta * kStrength;
      else
        outOfRange = true;
    }
    benchmark::DoNotOptimize(outOfRange);
    benchmark::DoNotOptimize(points.data());
    benchmark::ClobberMemory();
  }
  // Reported as deltas per second, comparable with the list version.
  state.SetItemsProcessed(state.iterations() * kPoints);
}

}  // namespace

BENCHMARK(AddDeltasOfTheList)->Unit(benchmark::kMillisecond);
BENCHMARK(AddDeltasOfAnArray)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
