// Mirroring a target that moves every point of a 200,000-point base: the
// matcher beside the literal search from index 0 for each point.
#include <benchmark/benchmark.h>

#include <vector>

#include "Quellary/source/Morph/MirrorMatcher.h"

namespace {

constexpr LONG kPoints = 200000;

// A symmetric grid of points across the YZ plane, so that every point has a mirror.
std::vector<Vector> SymmetricShape() {
  std::vector<Vector> shape;
  shape.reserve(kPoints);
  for (LONG i = 0; static_cast<LONG>(shape.size()) < kPoints; ++i) {
    const Real x = 1.0f + (i % 100) * 0.25f, y = (i / 100 % 100) * 0.25f, z = (i / 10000) * 0.25f;
    shape.push_back(Vector(x, y, z));
    shape.push_back(Vector(-x, y, z));
  }
  return shape;
}

void MirrorWithMatcher(benchmark::State& state) {
  const std::vector<Vector> shape = SymmetricShape();
  for (auto _ : state) {
    const MirrorMatcher matcher(shape.data(), kPoints, 0.001f);
    LONG found = 0;
    for (const Vector& p : shape) found += matcher.FindFirst(Vector(-p.x, p.y, p.z)) >= 0;
    benchmark::DoNotOptimize(found);
  }
}

// The literal search over a tenth of the points, scaled up: the whole would take minutes.
void MirrorLiterally(benchmark::State& state) {
  const std::vector<Vector> shape = SymmetricShape();
  for (auto _ : state) {
    LONG found = 0;
    for (LONG i = 0; i < kPoints; i += 10) {
      const Vector& p = shape[i];
      found += MirrorMatcher::FindFirstLiterally(shape.data(), kPoints, Vector(-p.x, p.y, p.z), 0.001f) >= 0;
    }
    benchmark::DoNotOptimize(found);
  }
  state.counters["whole_s"] =
      benchmark::Counter(0.1 / state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(MirrorWithMatcher)->Unit(benchmark::kMillisecond);
BENCHMARK(MirrorLiterally)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
