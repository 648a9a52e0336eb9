// A base shape of 1,000,000 points written to and read from a scene file,
// beside a plain binary write and read of the same point bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Quellary/source/Datatypes/MorphBaseStorage.h"
#include "Quellary/source/Morph/QuellaryIds.h"
#include "headless/plugin_fixture.h"
#include "host/scene_file.h"

namespace {

constexpr LONG kPoints = 1000000;
std::string TempPath(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

// Point i is (0.5i, −0.25i, 0.125i); for example, i = 4 gives (2, −1, 0.5).
std::vector<Vector> Shape() {
  std::vector<Vector> points(kPoints);
  for (LONG i = 0; i < kPoints; ++i) points[i] = Vector(i * 0.5f, i * -0.25f, i * 0.125f);
  return points;
}

void SceneWriteAndRead(benchmark::State& state) {
  headless::StartedPlugin plugin(ODDMERE_PLUGIN_DIR, "Quellary", c4d_main);
  BaseDocument* doc = headless::NewActiveDocument();
  PointObject* object = headless::AddPointObject(doc, "shape", Shape());
  BaseTag* tag = headless::AddTag(object, ID_MORPHBASETAG);
  // The base storage takes its shape from the object's points, so this must come before the resize
  // below empties them.
  ToBaseStorage(tag->GetDataInstance()->GetCustomDataType(ID_MORPH_STORAGE, ID_MORPHBASESTORAGEDATA))
      ->ReadFromObject(object);
  // The object's own points are dropped so that only the base shape is timed.
  object->ResizeObject(0);
  const std::string scenePath = TempPath("scene_file_bench.scene");
  std::string error;
  // Each timed run saves the whole document to the file and loads it back, then frees the loaded
  // copy.
  for (auto _ : state) {
    if (!host::SaveDocumentFile(doc, scenePath, &error)) state.SkipWithError(error.c_str());
    BaseDocument* loaded = host::LoadDocumentFile(scenePath, &error);
    if (!loaded) state.SkipWithError(error.c_str());
    BaseDocument::Free(loaded);
  }
  // The file is deleted after the runs so that no temporary file is left.
  std::remove(scenePath.c_str());
  // Only the point payload counts, 1,000,000 × sizeof(Vector) per run. Both benchmarks report
  // throughput over the same number of bytes, even though the scene file holds more.
  state.SetBytesProcessed(state.iterations() * kPoints * sizeof(Vector));
}

void PlainWriteAndRead(benchmark::State& state) {
  const std::vector<Vector> shape = Shape();
  const std::string plainPath = TempPath("scene_file_bench.bin");
  // Each run rewrites the same file, so the write and the read both happen inside the timed part.
  for (auto _ : state) {
    std::FILE* out = std::fopen(plainPath.c_str(), "wb");
    std::fwrite(shape.data(), sizeof(Vector), shape.size(), out);
    std::fclose(out);
    // A fresh buffer each run, so its allocation is timed as well.
    std::vector<Vector> back(kPoints);
    std::FILE* in = std::fopen(plainPath.c_str(), "rb");
    // If fewer than 1,000,000 points come back, the run is marked as an error.
    if (std::fread(back.data(), sizeof(Vector), back.size(), in) != back.size()) state.SkipWithError("short read");
    std::fclose(in);
    benchmark::DoNotOptimize(back.data());
  }
  std::remove(plainPath.c_str());
  state.SetBytesProcessed(state.iterations() * kPoints * sizeof(Vector));
}

}  // namespace

BENCHMARK(SceneWriteAndRead)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainWriteAndRead)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
