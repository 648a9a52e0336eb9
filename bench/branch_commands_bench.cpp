// Brimwick's fold and visibility commands over an active object whose branch
// holds 1,000,000 objects, wide (one parent) and deep (one chain), each beside
// a plain pre-order walk of the same branch in the same run, and beside that
// walk made through the host table as a plug-in library makes it.
#include <benchmark/benchmark.h>

#include "Brimwick/source/organiser/BrimwickIds.h"
#include "headless/plugin_fixture.h"
#include "host/commands.h"
#include "host/host_table.h"
#include "host/undo.h"

namespace {

constexpr int kBranchObjects = 1000000;

// A document whose one top object is the start of the branch.
struct Scene {
  BaseDocument* doc = nullptr;
  BaseObject* root = nullptr;
};

Scene WideScene() {
  Scene s{headless::NewActiveDocument(), nullptr};
  s.root = headless::AddNullObject(s.doc, "wide");
  for (int i = 1; i < kBranchObjects; ++i) headless::AddNullObject(s.doc, "w", s.root);
  return s;
}

Scene DeepScene() {
  Scene s{headless::NewActiveDocument(), nullptr};
  s.root = headless::AddNullObject(s.doc, "deep");
  BaseObject* last = s.root;
  for (int i = 1; i < kBranchObjects; ++i) last = headless::AddNullObject(s.doc, "d", last);
  return s;
}

// Made once in main for the whole run. Argument 0: the wide branch, 1: the deep one.
Scene g_scenes[2];

const Scene& TheScene(int64_t which) {
  const Scene& scene = g_scenes[which];
  scene.doc->SetActiveObject(scene.root);
  return scene;
}

// Every object of the branch in pre-order, without recursion, its links read
// through links.
template <class Links>
LONG WalkBranch(const Links& links, typename Links::Node* root) {
  LONG visited = 0;
  typename Links::Node* op = root;
  while (op) {
    ++visited;
    if (typename Links::Node* down = links.Down(op)) {
      op = down;
      continue;
    }
    while (op != root && !links.Next(op)) op = links.Up(op);
    op = op == root ? nullptr : links.Next(op);
  }
  return visited;
}

// The baseline: the links read straight from the objects.
struct ObjectLinks {
  using Node = BaseObject;
  Node* Start(BaseObject* root) const { return root; }
  Node* Down(Node* op) const { return op->GetDown(); }
  Node* Next(Node* op) const { return op->GetNext(); }
  Node* Up(Node* op) const { return op->GetUp(); }
};

// As a plug-in library reads them: through the host table.
struct TableLinks {
  using Node = C4D_GeListNode;
  Node* Start(BaseObject* root) const { return c4d_abi::Abi<GeListNode*>::ToC(root); }
  Node* Down(Node* op) const { return table.GeListNode_GetDown(op); }
  Node* Next(Node* op) const { return table.GeListNode_GetNext(op); }
  Node* Up(Node* op) const { return table.GeListNode_GetUp(op); }
  C4D_HostTable table = host::MakeHostTable();
};

template <class Links>
void TimeWalk(benchmark::State& state, const Links& links) {
  typename Links::Node* const root = links.Start(TheScene(state.range(0)).root);
  for (auto _ : state) {
    const LONG visited = WalkBranch(links, root);
    if (visited != kBranchObjects) state.SkipWithError("the walk missed objects");
    benchmark::DoNotOptimize(visited);
  }
  state.SetItemsProcessed(state.iterations() * kBranchObjects);
}

void PlainPreOrderWalk(benchmark::State& state) { TimeWalk(state, ObjectLinks()); }

void TablePreOrderWalk(benchmark::State& state) { TimeWalk(state, TableLinks()); }

void UnfoldBranchCommand(benchmark::State& state) {
  const Scene& scene = TheScene(state.range(0));
  for (auto _ : state)
    if (!host::ExecuteCommand(ID_UNFOLDBRANCHOM1COMMAND, scene.doc)) state.SkipWithError("the command failed");
  state.SetItemsProcessed(state.iterations() * kBranchObjects);
}

// Each run records 1,000,000 undo entries; the history is trimmed between runs.
void EditorInvisibleCommand(benchmark::State& state) {
  const Scene& scene = TheScene(state.range(0));
  for (auto _ : state) {
    if (!host::ExecuteCommand(ID_BRANCHEDITORINVISIBLECOMMAND, scene.doc)) state.SkipWithError("the command failed");
    state.PauseTiming();
    host::ClearUndoSteps(scene.doc);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kBranchObjects);
}

}  // namespace

BENCHMARK(PlainPreOrderWalk)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(TablePreOrderWalk)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(UnfoldBranchCommand)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(EditorInvisibleCommand)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The plug-in and the scenes live inside main, so that they are gone before
// the host's own statics are.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  headless::StartedPlugin plugin(ODDMERE_PLUGIN_DIR, "Brimwick", c4d_main);
  if (!plugin.Started()) return 1;
  g_scenes[0] = WideScene();
  g_scenes[1] = DeepScene();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
