/*
 * Builds a scene that carries every registered tag type, and saves every open document to numbered
 * files.
 */
#include "every_tag_scene.h"

#include <cstdio>

#include "headless/test_facade.h"
#include "host/documents.h"
#include "host/registry.h"
#include "host/scene_file.h"

namespace hostrun {
namespace {

void AddEveryTag(BaseObject* op) {
  // AddTag's result is ignored, so a tag type that cannot be made is skipped silently.
  for (const host::TagPlugin& plugin : host::Registry::Get().Tags()) headless::AddTag(op, plugin.values.id);
}

}  // namespace

void EveryTagScene() {
  BaseDocument* doc = headless::NewActiveDocument();
  BaseObject* group = headless::AddNullObject(doc, "group");
  PointObject* mesh =
      headless::AddPointObject(doc, "mesh", {Vector(0, 0, 0), Vector(100, 0, 0), Vector(0, 100, 0)}, group);
  PointObject* spline =
      headless::AddPointObject(doc, "spline", {Vector(0, 0, 0), Vector(0, 50, 0), Vector(0, 100, 50)}, group, Ospline);
  for (BaseObject* op : {group, static_cast<BaseObject*>(mesh), static_cast<BaseObject*>(spline)}) AddEveryTag(op);
}

int SaveAllDocuments(const std::string& folder, const std::string& prefix) {
  int saved = 0;
  int n = 0;
  for (BaseDocument* doc : host::Documents()) {
    // n counts every document, saved or not, so a failed save leaves a gap in the numbers, as in
    // prefix-1 then prefix-3.
    const std::string path = folder + "/" + prefix + "-" + std::to_string(++n) + ".scene";
    std::string error;
    if (host::SaveDocumentFile(doc, path, &error))
      ++saved;
    else
      std::fprintf(stderr, "%s\n", error.c_str());
  }
  return saved;
}

}  // namespace hostrun
