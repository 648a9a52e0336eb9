/*
 * Wraps one plug-in: either a library loaded from its folder, whose c4d_main is looked up by name,
 * or an entry function already in the process. The module's name is the last part of the folder
 * path. Call routes every c4d_main call through host::CallPlugin under that name.
 */
#include "headless/plugin_module.h"

#include "dynamic_library.h"
#include "host/plugin_calls.h"

namespace headless {
namespace {

#ifdef _WIN32
constexpr const char* kSeparators = "/\\";
#else
constexpr const char* kSeparators = "/";
#endif

std::string BaseName(const std::string& folder) {
  // Trailing separators are skipped, so "plugins/foo/" gives "foo"; an empty path, or one made
  // only of separators, gives an empty name.
  const size_t last = folder.find_last_not_of(kSeparators);
  if (last == std::string::npos) return std::string();
  const size_t separator = folder.find_last_of(kSeparators, last);
  const size_t first = separator == std::string::npos ? 0 : separator + 1;
  return folder.substr(first, last + 1 - first);
}

}  // namespace

const char* const PluginModule::kSuffix = ODDMERE_PLUGIN_SUFFIX;

std::unique_ptr<PluginModule> PluginModule::Load(const std::string& folder, std::string* error) {
  const std::string name = BaseName(folder);
  const std::string library = folder + "/" + name + kSuffix;
  void* handle = dynamic_library::Open(library, error);
  if (!handle) return nullptr;
  auto entry = reinterpret_cast<C4DMainFunction>(dynamic_library::Symbol(handle, "c4d_main"));
  // A library without the entry point is closed again, so its handle does not stay open.
  if (!entry) {
    if (error) *error = library + " has no c4d_main";
    dynamic_library::Close(handle);
    return nullptr;
  }
  return std::unique_ptr<PluginModule>(new PluginModule(name, folder, handle, entry));
}

std::unique_ptr<PluginModule> PluginModule::InProcess(const std::string& folder, C4DMainFunction entry) {
  return std::unique_ptr<PluginModule>(new PluginModule(BaseName(folder), folder, nullptr, entry));
}

PluginModule::PluginModule(std::string name, std::string folder, void* handle, C4DMainFunction entry)
    : name_(std::move(name)), folder_(std::move(folder)), handle_(handle), entry_(entry) {}

PluginModule::~PluginModule() {
  // In-process modules have no handle, so only loaded libraries are closed.
  if (handle_) dynamic_library::Close(handle_);
}

LONG PluginModule::Call(LONG action, void* p1, void* p2, void* p3) const {
  return host::CallPlugin(name_, "c4d_main", LONG(FALSE), [&] { return entry_(action, p1, p2, p3); });
}

}  // namespace headless
