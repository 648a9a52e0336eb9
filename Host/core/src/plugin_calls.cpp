#include "host/plugin_calls.h"

#include <filesystem>

#include "c4d_general.h"
#include "host/string_codec.h"

namespace host {

// The resource folder is <plug-in folder>/res.
std::string PluginName(const HostResource* resource) {
  if (!resource) return "a plug-in";
  const std::filesystem::path folder = std::filesystem::u8path(resource->folder).parent_path();
  const std::string name = folder.filename().u8string();
  return name.empty() ? "a plug-in" : name;
}

void ReportPluginException(const std::string& plugin, const char* call, const char* what) noexcept {
  try {
    GePrint(FromUtf8(plugin + ": " + kPluginExceptionReport + " in " + call + " (" + what + ")"));
  } catch (...) {
    // Without memory even for the report the call is abandoned silently.
  }
}

void ReportPluginException(const HostResource* resource, const char* call, const char* what) noexcept {
  try {
    ReportPluginException(PluginName(resource), call, what);
  } catch (...) {
  }
}

}  // namespace host
