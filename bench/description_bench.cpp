// The description of a morph controller, as the attribute view asks for it at
// every refresh, at 10, 100 and 1,483 targets (its limit), beside a plain
// array that stores as many entries with the same settings. The cost per
// entry is the counter "per_entry".
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "Quellary/source/Morph/QuellaryIds.h"
#include "headless/plugin_fixture.h"

namespace {

void CountPerEntry(benchmark::State& state, LONG entries) {
  state.counters["entries"] = static_cast<double>(entries);
  state.counters["per_entry"] = benchmark::Counter(
      static_cast<double>(entries), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ControllerDescription(benchmark::State& state) {
  headless::StartedPlugin plugin(ODDMERE_PLUGIN_DIR, "Quellary", c4d_main);
  BaseDocument* doc = headless::NewActiveDocument();
  BaseObject* mesh = headless::AddPointObject(doc, "mesh", {Vector()});
  BaseTag* controller = headless::AddTag(mesh, ID_MORPHCONTROLLERTAG);
  controller->GetDataInstance()->SetLong(ID_CONTROLLER_COUNT, static_cast<LONG>(state.range(0)));
  LONG entries = 0;
  for (auto _ : state) {
    Description description;
    LONG flags = 0;
    if (!headless::TagDescription(controller, &description, &flags)) state.SkipWithError("no description");
    entries = description.GetEntryCount();
    benchmark::DoNotOptimize(entries);
  }
  CountPerEntry(state, entries);
}

// Seven entries a target, as the controller's blocks have at most.
void PlainEntries(benchmark::State& state) {
  const LONG entries = static_cast<LONG>(state.range(0)) * 7;
  BaseContainer settings = GetCustomDataTypeDefault(DTYPE_REAL);
  settings.SetString(DESC_NAME, "Strength");
  settings.SetString(DESC_SHORT_NAME, "Strength");
  settings.SetReal(DESC_MIN, -100.0f);
  settings.SetReal(DESC_MAX, 200.0f);
  for (auto _ : state) {
    std::vector<std::pair<LONG, BaseContainer>> array;
    for (LONG i = 0; i < entries; ++i) array.emplace_back(i, settings);
    benchmark::DoNotOptimize(array.data());
  }
  CountPerEntry(state, entries);
}

}  // namespace

BENCHMARK(ControllerDescription)->Arg(10)->Arg(100)->Arg(1483)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainEntries)->Arg(10)->Arg(100)->Arg(1483)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
