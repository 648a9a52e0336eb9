// The paths of Brimwick whose work grows with the number of names, poses or
// objects a scene holds, at 10,000, 100,000 and 1,000,000 of them: merging
// name lists, writing a pose list back into its tag, generating layers from
// structure names, and selecting by an expression with inherited names over
// a deep chain and a wide tree. The "item" counter is the time per name,
// pose or object; it stays flat when the path is linear.
#include <benchmark/benchmark.h>

#include <string>

#include "Brimwick/source/organiser/BrimwickIds.h"
#include "Brimwick/source/organiser/LayerList.h"
#include "Brimwick/source/organiser/NameList.h"
#include "Brimwick/source/organiser/NamedStructureActions.h"
#include "Brimwick/source/organiser/PoseList.h"
#include "Brimwick/source/organiser/VandrelNSAppliers.h"
#include "headless/plugin_fixture.h"
#include "headless/test_facade.h"
#include "host/documents.h"

namespace {

void CountItems(benchmark::State& state, int64_t items) {
  using benchmark::Counter;
  state.counters["item"] = Counter(static_cast<double>(items), Counter::kIsIterationInvariantRate | Counter::kInvert);
}

std::string NameText(int64_t count, const char* prefix) {
  std::string text;
  for (int64_t i = 0; i < count; ++i) text += prefix + std::to_string(i) + " ";
  return text;
}

void SetNames(BaseTag* tag, const std::string& names) {
  tag->GetDataInstance()->SetString(NAMEDSTRUCTURETAG_NAMES, String(names.c_str()));
}

// A list of n names merged with a text that names each of them again and n
// new ones, and a list of n names merged into it.
void NamesMerged(benchmark::State& state) {
  const int64_t n = state.range(0);
  const String first(NameText(n, "a").c_str());
  const String again((NameText(n, "a") + NameText(n, "b")).c_str());
  CNameList other;
  other.ReadFromString(String(NameText(n, "c").c_str()), FALSE, nullptr);
  for (auto _ : state) {
    CNameList names;
    names.ReadFromString(first, TRUE, nullptr);
    names.ReadFromString(again, TRUE, nullptr);
    names.MergeFrom(&other);
    if (names.GetCount() != 3 * n) state.SkipWithError("names were lost");
  }
  CountItems(state, 5 * n);
}

// n poses of one joint each written back over the n poses written before.
void PosesWrittenBack(benchmark::State& state) {
  const int64_t n = state.range(0);
  CPoseList list;
  for (int64_t i = 0; i < n; ++i) {
    CPoseNode* pose = NewObj<CPoseNode>();
    pose->name = String(("pose" + std::to_string(i)).c_str());
    CJointNode* joint = NewObj<CJointNode>();
    joint->name = "arm";
    joint->flags[0] = TRUE;
    pose->joints.Append(joint);
    list.poses.Append(pose);
  }
  BaseContainer container;
  container.SetString(900, "kept");
  list.WriteToContainer(&container);
  for (auto _ : state) list.WriteToContainer(&container);
  if (container.GetEntryCount() != 2 * n + 3) state.SkipWithError("entries were lost");
  CountItems(state, n);
}

// n distinct structure names on n / 10 objects below one, ten to an object.
void LayersGenerated(benchmark::State& state) {
  const int64_t n = state.range(0);
  BaseDocument* doc = headless::NewActiveDocument();
  BaseObject* top = headless::AddNullObject(doc, "top");
  for (int64_t i = 0; i < n / 10; ++i) {
    BaseObject* op = headless::AddNullObject(doc, "o", top);
    std::string names;
    for (int64_t k = 0; k < 10; ++k) names += "n" + std::to_string(i * 10 + k) + " ";
    SetNames(headless::AddTag(op, ID_NAMEDSTRUCTURETAG), names);
  }
  for (auto _ : state) {
    state.PauseTiming();
    GetLayerList()->layers.Clear();
    state.ResumeTiming();
    CVandrelNSGenLayerApplier applier(doc);
    applier.SetStopOnFailure(TRUE);
    if (!applier.ApplyToBranch(nullptr) || GetLayerList()->layers.GetCount() != n)
      state.SkipWithError("the layers were not generated");
  }
  GetLayerList()->layers.Clear();
  host::KillDocument(doc);
  CountItems(state, n);
}

// Every tenth object names "x" and every other one withdraws it, so that
// half the objects inherit a name and the other half withdraw one.
void NameEveryTenth(BaseObject* op, int64_t i) {
  if (i % 10 == 0) SetNames(headless::AddTag(op, ID_NAMEDSTRUCTURETAG), i % 20 == 0 ? "x y" : "!x");
}

// Each run follows a change of the scene, as a user's selection does, so
// that nothing the host remembers about the hierarchy carries over.
void SelectWholeDocument(benchmark::State& state, BaseDocument* doc, int64_t n) {
  NSSelectionRequest request;
  request.walk.ownOnly = FALSE;
  for (auto _ : state) {
    state.PauseTiming();
    BaseObject* added = headless::AddNullObject(doc, "added");
    added->Remove();
    BaseObject::Free(added);
    state.ResumeTiming();
    if (!SelectByExpression("x & y | x", request)) state.SkipWithError("the selection failed");
  }
  host::KillDocument(doc);
  CountItems(state, n);
}

void SelectionOverDeepChain(benchmark::State& state) {
  const int64_t n = state.range(0);
  BaseDocument* doc = headless::NewActiveDocument();
  BaseObject* last = nullptr;
  for (int64_t i = 0; i < n; ++i) {
    last = headless::AddNullObject(doc, "d", last);
    NameEveryTenth(last, i);
  }
  SelectWholeDocument(state, doc, n);
}

// Ten top objects with n / 10 children each.
void SelectionOverWideTree(benchmark::State& state) {
  const int64_t n = state.range(0);
  BaseDocument* doc = headless::NewActiveDocument();
  for (int64_t top = 0; top < 10; ++top) {
    BaseObject* parent = headless::AddNullObject(doc, "w");
    NameEveryTenth(parent, top);
    for (int64_t i = 1; i < n / 10; ++i) NameEveryTenth(headless::AddNullObject(doc, "w", parent), i);
  }
  SelectWholeDocument(state, doc, n);
}

}  // namespace

BENCHMARK(NamesMerged)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(PosesWrittenBack)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(LayersGenerated)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(SelectionOverDeepChain)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(SelectionOverWideTree)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);

// The plug-in lives inside main, so that it is gone before the host's own
// statics are.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  headless::StartedPlugin plugin(ODDMERE_PLUGIN_DIR, "Brimwick", c4d_main);
  if (!plugin.Started()) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
