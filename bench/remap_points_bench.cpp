// RemapPoints on 100,000 deltas with 100,000 point-map records (1,000
// deleted points, every other point moved down), beside the literal
// algorithm that walks the list for every record.
#include <benchmark/benchmark.h>

#include "Quellary/source/Datatypes/MorphTargetStorage.h"
#include "Quellary/tests/literal_remap_points.h"
#include "headless/point_edit.h"
#include "host/console.h"

namespace {

// Both benchmarks use the same size for the deltas and the point map, so each point index 0 to
// 99,999 has one delta.
constexpr LONG kPoints = 100000;

// One delta per point, in index order; for example, the delta at i = 7 is (7, 0.5, -0.25). Every
// run copies this storage instead of building it again.
void Prototype(MorphTargetStorage& storage) {
  for (LONG i = 0; i < kPoints; ++i) {
    auto* d = NewObj<MorphTargetStorage::MorphDelta>();
    d->index = i;
    d->delta = Vector(Real(i), 0.5f, -0.25f);
    storage.deltas.Append(d);
  }
}

// Built once, on the first call, and shared by both benchmarks so that they remap through the same
// maps. Deleting points 0, 100, …, 99,900 removes 1,000 of them.
headless::PointEdit& Edit() {
  static headless::PointEdit edit = [] {
    headless::PointEdit e(kPoints);
    for (LONG i = 0; i < kPoints; i += 100) e.Delete(i);
    return e;
  }();
  return edit;
}

template <typename Remap>
void Run(benchmark::State& state, Remap remap) {
  MorphTargetStorage prototype;
  Prototype(prototype);
  // The maps belong to the static edit, so this pointer stays valid for the whole benchmark.
  const TranslationMaps* maps = Edit().Maps();
  for (auto _ : state) {
    // Copying the 100,000 deltas is left out of the timing; only the remap is measured.
    state.PauseTiming();
    MorphTargetStorage storage;
    storage.CopyFrom(prototype);
    state.ResumeTiming();
    remap(storage, maps);
    state.PauseTiming();
    // The deltas of the 1,000 deleted points must be gone, leaving 100,000 − 1,000 = 99,000. This
    // check and the console clear are also untimed.
    if (storage.deltas.GetCount() != kPoints - kPoints / 100) state.SkipWithError("wrong number of deltas");
    host::ClearConsole();
    state.ResumeTiming();
  }
  state.counters["records"] = maps->pointMapCount;
}

void RemapPointsIndexed(benchmark::State& state) {
  Run(state, [](MorphTargetStorage& s, const TranslationMaps* maps) { s.RemapPoints(maps); });
}

void RemapPointsLiteral(benchmark::State& state) {
  Run(state, [](MorphTargetStorage& s, const TranslationMaps* maps) { LiteralRemapPoints(s, maps); });
}

}  // namespace

BENCHMARK(RemapPointsIndexed)->Unit(benchmark::kMillisecond);
// A single run, because the literal algorithm walks the list for every record.
BENCHMARK(RemapPointsLiteral)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
