// Writes the scene file target's seed scenes into a folder: the scenes the
// demo builds with all three plug-ins, and one with every registered tag on
// a point object, a spline and a null.
#include <cstdio>
#include <string>

#include "demo.h"
#include "headless/headless_host.h"
#include "headless/test_facade.h"
#include "host/console.h"
#include "host/documents.h"
#include "host/registry.h"
#include "host/scene_file.h"

namespace {

void AddEveryTag(BaseObject* op) {
  for (const host::TagPlugin& plugin : host::Registry::Get().Tags()) headless::AddTag(op, plugin.values.id);
}

void EveryTagScene() {
  BaseDocument* doc = headless::NewActiveDocument();
  BaseObject* group = headless::AddNullObject(doc, "group");
  PointObject* mesh = headless::AddPointObject(doc, "mesh", {Vector(0, 0, 0), Vector(100, 0, 0), Vector(0, 100, 0)}, group);
  PointObject* spline =
      headless::AddPointObject(doc, "spline", {Vector(0, 0, 0), Vector(0, 50, 0), Vector(0, 100, 50)}, group, Ospline);
  for (BaseObject* op : {group, static_cast<BaseObject*>(mesh), static_cast<BaseObject*>(spline)}) AddEveryTag(op);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: scene_file_seeds <folder>\n");
    return 2;
  }
  headless::HeadlessHost host;
  std::string error;
  if (!host.LoadAll(ODDMERE_PLUGIN_DIR, &error) || !host.StartUp()) {
    std::fprintf(stderr, "scene_file_seeds: %s\n", error.c_str());
    return 1;
  }
  hostrun::RunDemo(host);
  EveryTagScene();
  int written = 0;
  for (BaseDocument* doc : host::Documents()) {
    const std::string path = std::string(argv[1]) + "/seed-" + std::to_string(++written) + ".scene";
    if (!host::SaveDocumentFile(doc, path, &error)) std::fprintf(stderr, "scene_file_seeds: %s\n", error.c_str());
  }
  host.Shutdown();
  std::printf("wrote %d scenes\n", written);
  return 0;
}
