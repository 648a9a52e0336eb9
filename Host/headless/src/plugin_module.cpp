#include "headless/plugin_module.h"

#include <dlfcn.h>

namespace headless {
namespace {

std::string BaseName(const std::string& folder) {
  std::string trimmed = folder;
  while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
  const size_t slash = trimmed.rfind('/');
  return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

}  // namespace

std::unique_ptr<PluginModule> PluginModule::Load(const std::string& folder, std::string* error) {
  const std::string name = BaseName(folder);
  const std::string library = folder + "/" + name + ".so";
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    if (error) *error = dlerror();
    return nullptr;
  }
  auto entry = reinterpret_cast<C4DMainFunction>(dlsym(handle, "c4d_main"));
  if (!entry) {
    if (error) *error = library + " has no c4d_main";
    dlclose(handle);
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
  if (handle_) dlclose(handle_);
}

LONG PluginModule::Call(LONG action, void* p1, void* p2, void* p3) const { return entry_(action, p1, p2, p3); }

}  // namespace headless
