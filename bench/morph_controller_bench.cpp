// One evaluation of a morph of 1,000,000 points (the base tag restores the
// rest shape, the controller blends its targets) by the built plug-in
// library, which reaches the host through its table, beside a plain copy of the
// rest shape plus a plain loop over arrays of the same differences.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "Quellary/source/Morph/QuellaryIds.h"
#include "headless/plugin_fixture.h"
#include "host/evaluate.h"

namespace {

constexpr LONG kPoints = 1000000;

std::vector<Vector> RestShape() {
  std::vector<Vector> points(kPoints);
  for (LONG i = 0; i < kPoints; ++i) points[i] = Vector(i * 0.5f, i * -0.25f, i * 0.125f);
  return points;
}

// Target t moves every stride-th point by (t + 1, 1, -t).
Vector TargetDelta(LONG t) { return Vector(t + 1.0f, 1.0f, -static_cast<Real>(t)); }

struct Record {
  LONG index;
  Vector delta;
};

std::vector<Record> TargetRecords(LONG t, LONG stride) {
  std::vector<Record> records;
  for (LONG i = 0; i < kPoints; i += stride) records.push_back({i, TargetDelta(t)});
  return records;
}

// A mesh with a recorded base and targets recorded by the target tags' own
// button, each at the position given, under one controller.
class MorphScene {
 public:
  MorphScene(const std::vector<Real>& positions, LONG stride, LONG blendMode, Real position)
      : plugin_(ODDMERE_PLUGIN_DIR, "Quellary") {
    doc_ = headless::NewActiveDocument();
    const std::vector<Vector> rest = RestShape();
    mesh_ = headless::AddPointObject(doc_, "mesh", rest);
    BaseTag* base = headless::AddTag(mesh_, ID_MORPHBASETAG);
    headless::PressButton(base, ID_BASE_RECORD);
    controller_ = headless::AddTag(mesh_, ID_MORPHCONTROLLERTAG);
    BaseContainer* data = controller_->GetDataInstance();
    data->SetLong(ID_CONTROLLER_COUNT, static_cast<LONG>(positions.size()));
    data->SetLong(ID_CONTROLLER_BLEND_MODE, blendMode);
    data->SetReal(ID_CONTROLLER_POSITION, position);
    for (LONG t = 0; t < static_cast<LONG>(positions.size()); ++t) {
      BaseTag* target = headless::AddTag(mesh_, ID_MORPHTARGETTAG);
      target->GetDataInstance()->SetLink(ID_MORPH_BASE_LINK, base);
      Vector* points = mesh_->GetPointW();
      for (LONG i = 0; i < kPoints; i += stride) points[i] += TargetDelta(t);
      headless::PressButton(target, ID_TARGET_RECORD);
      std::memcpy(points, rest.data(), sizeof(Vector) * kPoints);
      const LONG id = ID_CONTROLLER_FIRST_BLOCK + 6 * t;
      data->SetLink(id, target);
      data->SetReal(id + 1, positions[t]);
      data->SetReal(id + 2, 100.0f);
    }
  }

  void Evaluate() { host::EvaluateDocument(doc_); }
  void Blend() { host::ExecuteTag(controller_); }
  PointObject* Mesh() { return mesh_; }

 private:
  headless::StartedPlugin plugin_;
  BaseDocument* doc_ = nullptr;
  PointObject* mesh_ = nullptr;
  BaseTag* controller_ = nullptr;
};

void RunScene(benchmark::State& state, MorphScene& scene, LONG differences) {
  for (auto _ : state) {
    scene.Evaluate();
    benchmark::DoNotOptimize(scene.Mesh()->GetPointW());
    benchmark::ClobberMemory();
  }
  state.counters["differences"] = static_cast<double>(differences);
}

void RunPlain(benchmark::State& state, LONG targets, LONG stride) {
  const std::vector<Vector> rest = RestShape();
  std::vector<Vector> points(kPoints);
  std::vector<std::vector<Record>> arrays;
  for (LONG t = 0; t < targets; ++t) arrays.push_back(TargetRecords(t, stride));
  const Real factor = 0.5f;
  for (auto _ : state) {
    std::memcpy(points.data(), rest.data(), sizeof(Vector) * kPoints);
    for (const std::vector<Record>& records : arrays)
      for (const Record& r : records) points[r.index] += r.delta * factor;
    benchmark::DoNotOptimize(points.data());
    benchmark::ClobberMemory();
  }
}

// Position 75 lies between the targets at 50 and 100: both add.
void LinearTwoDenseTargets(benchmark::State& state) {
  MorphScene scene({0, 50, 100}, 1, 0, 75.0f);
  RunScene(state, scene, 2 * kPoints);
}
void PlainTwoDenseTargets(benchmark::State& state) { RunPlain(state, 2, 1); }

// Position 50 lies in the middle of four targets: all four take part.
void CurveFourDenseTargets(benchmark::State& state) {
  MorphScene scene({0, 33, 67, 100}, 1, 2, 50.0f);
  RunScene(state, scene, 4 * kPoints);
}
void PlainFourDenseTargets(benchmark::State& state) { RunPlain(state, 4, 1); }

void LinearTwoSparseTargets(benchmark::State& state) {
  MorphScene scene({0, 50, 100}, 10, 0, 75.0f);
  RunScene(state, scene, 2 * kPoints / 10);
}
void PlainTwoSparseTargets(benchmark::State& state) { RunPlain(state, 2, 10); }

// The controller alone, without the base tag's copy of the rest shape: its
// cost follows the number of differences, not the size of the mesh.
void BlendOnly(benchmark::State& state) {
  const LONG stride = static_cast<LONG>(state.range(0));
  MorphScene scene({0, 50, 100}, stride, 0, 75.0f);
  for (auto _ : state) {
    scene.Blend();
    benchmark::DoNotOptimize(scene.Mesh()->GetPointW());
    benchmark::ClobberMemory();
  }
  state.counters["differences"] = static_cast<double>(2 * ((kPoints + stride - 1) / stride));
}

}  // namespace

BENCHMARK(LinearTwoDenseTargets)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainTwoDenseTargets)->Unit(benchmark::kMillisecond);
BENCHMARK(CurveFourDenseTargets)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainFourDenseTargets)->Unit(benchmark::kMillisecond);
BENCHMARK(LinearTwoSparseTargets)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainTwoSparseTargets)->Unit(benchmark::kMillisecond);
BENCHMARK(BlendOnly)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
