/*
 * Runs the demo of each plug-in module the headless host found, and holds the morph base tag demo.
 * MorphDemo builds a cube and fills the tag's storage through the host's read path. It then saves
 * the document to a temporary file, loads it back, and prints the stored shape and the points
 * before and after. RunDemo keeps going after a failed demo and returns false if any of them
 * failed.
 */
#include "demo.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "headless/test_facade.h"
#include "host/documents.h"
#include "host/scene_file.h"
#include "kinematics_demo.h"
#include "organiser_demo.h"
#include "organiser_dialogs_demo.h"

namespace hostrun {
namespace {

constexpr LONG kMorphBaseTag = 1016469;
constexpr LONG kMorphBaseStorage = 1016473;
constexpr LONG kStorageId = 1001;

// The base shape as the tag's data type writes it to a scene file.
void PrintStoredShape(BaseTag* tag) {
  CustomDataType* storage = tag->GetDataInstance()->GetCustomDataType(kStorageId, kMorphBaseStorage);
  if (!storage) {
    std::printf("   no base shape stored\n");
    return;
  }
  for (const host::Item& item : headless::ItemsWritten(kMorphBaseStorage, storage))
    std::printf("   %s %s\n", item.kind == HYPERFILEVALUE_LONG ? "count" : "point", item.value.c_str());
}

bool MorphDemo() {
  std::printf("== demo: a cube's base shape stored in a morph base tag, saved and loaded\n");
  BaseDocument* doc = headless::NewActiveDocument();
  std::vector<Vector> cube;
  // Bit 0 of i picks x, bit 1 picks y and bit 2 picks z; i = 5 gives (100, -100, 100), so the
  // eight entries are the corners of a cube 200 wide.
  for (int i = 0; i < 8; ++i)
    cube.push_back(Vector(i & 1 ? 100.0f : -100.0f, i & 2 ? 100.0f : -100.0f, i & 4 ? 100.0f : -100.0f));
  PointObject* object = headless::AddPointObject(doc, "Cube", cube);
  BaseTag* tag = headless::AddTag(object, kMorphBaseTag);
  if (!tag) {
    std::printf("   the morph base tag is not registered\n");
    return false;
  }
  // The host reads the cube's points into the tag's storage as from a file.
  CustomDataType* storage = tag->GetDataInstance()->GetCustomDataType(kStorageId, kMorphBaseStorage);
  // The count is written first, then each point; PrintStoredShape labels the LONG item as the
  // count.
  headless::ReadCustom(kMorphBaseStorage, storage, 0, [&](HyperFile& file) {
    file.WriteLong(static_cast<LONG>(cube.size()));
    for (const Vector& p : cube) file.WriteVector(p);
  });
  std::printf("-- stored in the tag:\n");
  PrintStoredShape(tag);

  const std::string name = "hostrun-demo.scene";
  std::error_code failure;
  const std::filesystem::path file = std::filesystem::temp_directory_path(failure) / name;
  if (failure) {
    std::printf("   no temp folder: %s\n", failure.message().c_str());
    return false;
  }
  const std::string path = file.u8string();
  std::string error;
  if (!host::SaveDocumentFile(doc, path, &error)) {
    std::printf("   save failed: %s\n", error.c_str());
    return false;
  }
  BaseDocument* loaded = host::LoadDocumentFile(path, &error);
  // The temporary file is removed whether the load succeeded or not; an error from the removal
  // lands in failure and is ignored.
  std::filesystem::remove(file, failure);
  if (!loaded) {
    std::printf("   load failed: %s\n", error.c_str());
    return false;
  }
  host::InsertDocument(loaded);
  BaseObject* back = loaded->GetFirstObject();
  // The saved scene held one object whose first tag was the morph base tag, so both are read from
  // the loaded document's first object.
  std::printf("-- loaded from %s: object \"%s\" with %zu points, tag %d\n", name.c_str(),
              headless::Utf8(back->GetName()).c_str(), headless::Points(back).size(), back->GetFirstTag()->GetType());
  PrintStoredShape(back->GetFirstTag());
  for (const Vector& p : headless::Points(back)) std::printf("   object point %s\n", Text(p).c_str());
  return true;
}

}  // namespace

std::string Text(const Vector& v) {
  char buffer[96];
  // Output longer than 95 characters is cut off by snprintf.
  std::snprintf(buffer, sizeof buffer, "(%g, %g, %g)", v.x, v.y, v.z);
  return buffer;
}

bool RunDemo(headless::HeadlessHost& host) {
  bool ok = true;
  // Each demo is called before the && with ok, so a failure does not skip the demos after it.
  if (host.Find("Quellary")) ok = MorphDemo() && ok;
  if (host.Find("Quellary")) ok = MorphControllerDemo() && ok;
  if (host.Find("Torsandi")) ok = KinematicsDemo() && ok;
  // Within this line && stops early: if OrganiserDemo fails, UnicodeNameDemo does not run.
  if (host.Find("Brimwick")) ok = OrganiserDemo() && UnicodeNameDemo() && ok;
  if (host.Find("Brimwick")) ok = NamesDemo() && LayerDialogDemo() && PoseDialogDemo() && ok;
  return ok;
}

}  // namespace hostrun
