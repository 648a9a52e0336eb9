// scene_exchange: one build writes scenes that hold every tag and data type
// of the plug-ins; another reads them, saves them again and compares.
//
//   scene_exchange write <folder> [plug-in folder]   the demo's scenes and one with every tag
//   scene_exchange check <folder> [plug-in folder]   each <folder>/*.scene saves back the same
//
// The plug-ins come from this build's plug-in folder unless another is given.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "demo.h"
#include "every_tag_scene.h"
#include "headless/headless_host.h"
#include "headless/scene_compare.h"
#include "headless/test_facade.h"
#include "host/documents.h"
#include "host/scene_file.h"

namespace {

namespace fs = std::filesystem;

host::Bytes ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return host::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int Write(const std::string& folder) {
  std::error_code failure;
  fs::create_directories(fs::u8path(folder), failure);
  hostrun::EveryTagScene();
  const int written = hostrun::SaveAllDocuments(folder, "exchange");
  std::printf("scene_exchange: wrote %d scenes to %s\n", written, folder.c_str());
  return written > 0 && written == static_cast<int>(host::Documents().size()) ? 0 : 1;
}

bool SavesBackTheSame(const fs::path& file) {
  const host::Bytes original = ReadBytes(file);
  std::string error;
  BaseDocument* doc = host::LoadDocument(original.data(), original.size(), &error);
  host::Bytes again;
  const bool saved = doc && host::SaveDocument(doc, &again, &error);
  if (doc) host::InsertDocument(doc);
  std::string where;
  const bool same = saved && headless::SameSceneFile(original, again, &where);
  std::printf("%s %s%s\n", same ? "same:" : "DIFFERS:", file.u8string().c_str(),
              same ? "" : (" (" + (saved ? where : error) + ")").c_str());
  return same;
}

int Check(const std::string& folder) {
  std::vector<fs::path> files;
  std::error_code failure;
  for (const auto& entry : fs::directory_iterator(fs::u8path(folder), failure))
    if (entry.path().extension() == ".scene") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  bool ok = !files.empty();
  if (!ok) std::printf("scene_exchange: no scenes in %s\n", folder.c_str());
  for (const fs::path& file : files) ok = SavesBackTheSame(file) && ok;
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool arguments = argc == 3 || argc == 4;
  const bool write = arguments && std::strcmp(argv[1], "write") == 0;
  const bool check = arguments && std::strcmp(argv[1], "check") == 0;
  if (!write && !check) {
    std::fprintf(stderr, "usage: scene_exchange write|check <folder> [plug-in folder]\n");
    return 2;
  }
  headless::HeadlessHost host;
  std::string error;
  if (!host.LoadAll(argc == 4 ? argv[3] : ODDMERE_PLUGIN_DIR, &error) || !host.StartUp()) {
    std::fprintf(stderr, "scene_exchange: %s\n", error.c_str());
    return 1;
  }
  if (write) hostrun::RunDemo(host);
  const int result = write ? Write(argv[2]) : Check(argv[2]);
  host.Shutdown();
  return result;
}
