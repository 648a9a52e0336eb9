/*
 * Starts one plug-in from <pluginDir>/<name>, as a library or as an in-process entry, in its own
 * host for a test; started_ tells whether loading and startup both succeeded.
 */
#include "headless/plugin_fixture.h"

namespace headless {

StartedPlugin::StartedPlugin(const std::string& pluginDir, const std::string& name) {
  std::string error;
  module_ = host_.Load(pluginDir + "/" + name, &error);
  StartUp();
}

StartedPlugin::StartedPlugin(const std::string& pluginDir, const std::string& name, C4DMainFunction entry) {
  module_ = host_.Add(PluginModule::InProcess(pluginDir + "/" + name, entry));
  StartUp();
}

void StartedPlugin::StartUp() {
  ClearCaptures();
  started_ = module_ && host_.StartUp();
}

StartedPlugin::~StartedPlugin() {
  host_.Shutdown();
  ClearCaptures();
}

}  // namespace headless
