#ifndef HOST_PLUGIN_CALLS_H
#define HOST_PLUGIN_CALLS_H

#include <exception>
#include <string>

#include "host/resources.h"

// What the headless host and its tests reach in the host library.
#pragma GCC visibility push(default)

// The host's last line against exceptions out of plug-in code: a call into
// a plug-in that still lets one through is abandoned, the console names the
// plug-in, and the host goes on.
namespace host {

// Part of the console line that reports such an exception.
constexpr const char* kPluginExceptionReport = "an exception left the plug-in";

// The plug-in that loaded the resource; a stand-in when there is none.
std::string PluginName(const HostResource* resource);
// Prints "<plugin>: an exception left the plug-in in <call> (<what>)"; it
// never throws, and prints nothing when even that finds no memory.
void ReportPluginException(const std::string& plugin, const char* call, const char* what) noexcept;
void ReportPluginException(const HostResource* resource, const char* call, const char* what) noexcept;

// Runs call, which reaches plug-in code of plugin (a name or the plug-in's
// resource); answers fallback when an exception comes out of it.
template <typename Result, typename Plugin, typename Call>
Result CallPlugin(const Plugin& plugin, const char* what, Result fallback, Call&& call) noexcept {
  try {
    return call();
  } catch (const std::exception& exception) {
    ReportPluginException(plugin, what, exception.what());
  } catch (...) {
    ReportPluginException(plugin, what, "unknown exception");
  }
  return fallback;
}

}  // namespace host

#pragma GCC visibility pop

#endif
