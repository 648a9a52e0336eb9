// Writes the scene file target's seed scenes into a folder: the scenes the
// demo builds with all three plug-ins, and one with every registered tag on
// a point object, a spline and a null.
#include <cstdio>
#include <string>

#include "demo.h"
#include "every_tag_scene.h"
#include "headless/headless_host.h"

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
  hostrun::EveryTagScene();
  const int written = hostrun::SaveAllDocuments(argv[1], "seed");
  host.Shutdown();
  std::printf("wrote %d scenes\n", written);
  return 0;
}
