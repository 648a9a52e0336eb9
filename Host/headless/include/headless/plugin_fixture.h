#ifndef HEADLESS_PLUGIN_FIXTURE_H
#define HEADLESS_PLUGIN_FIXTURE_H

#include <string>

#include "headless/headless_host.h"
#include "headless/test_facade.h"

namespace headless {

// A headless host with one plug-in started, for tests: either the built
// library (by folder) or the plug-in compiled into the test (in-process,
// its resources from the built folder). Shuts everything down on destruction.
class StartedPlugin {
 public:
  // Loads <pluginDir>/<name> with the platform's loader.
  StartedPlugin(const std::string& pluginDir, const std::string& name);
  // The plug-in compiled into this program.
  StartedPlugin(const std::string& pluginDir, const std::string& name, C4DMainFunction entry);
  ~StartedPlugin();

  bool Started() const { return started_; }
  HeadlessHost& Host() { return host_; }
  PluginModule& Module() { return *module_; }

 private:
  void StartUp();

  HeadlessHost host_;
  PluginModule* module_ = nullptr;
  bool started_ = false;
};

}  // namespace headless

#endif
