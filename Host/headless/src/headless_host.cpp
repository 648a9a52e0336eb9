#include "headless/headless_host.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "headless/dialog_simulator.h"
#include "host/documents.h"
#include "host/registry.h"

namespace headless {

HeadlessHost::~HeadlessHost() { Shutdown(); }

PluginModule* HeadlessHost::Load(const std::string& folder, std::string* error) {
  std::unique_ptr<PluginModule> module = PluginModule::Load(folder, error);
  return module ? Add(std::move(module)) : nullptr;
}

PluginModule* HeadlessHost::Add(std::unique_ptr<PluginModule> module) {
  modules_.push_back(std::move(module));
  return modules_.back().get();
}

bool HeadlessHost::LoadAll(const std::string& dir, std::string* error) {
  std::error_code failure;
  std::vector<std::string> folders;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::u8path(dir), failure)) {
    const std::string name = entry.path().filename().u8string();
    if (entry.is_directory() &&
        std::filesystem::exists(entry.path() / std::filesystem::u8path(name + PluginModule::kSuffix)))
      folders.push_back(entry.path().u8string());
  }
  if (failure) {
    if (error) *error = "cannot read " + dir + ": " + failure.message();
    return false;
  }
  std::sort(folders.begin(), folders.end());
  for (const std::string& folder : folders)
    if (!Load(folder, error)) return false;
  return true;
}

PluginModule* HeadlessHost::Find(const std::string& name) const {
  for (const auto& module : modules_)
    if (module->Name() == name) return module.get();
  return nullptr;
}

LONG HeadlessHost::InitSystem(PluginModule& module, LONG release) {
  return InitSystem(module, release, module.Folder());
}

LONG HeadlessHost::InitSystem(PluginModule& module, LONG release, const std::string& path) {
  tables_.push_back(host::MakeHostTable(release));
  paths_.push_back(path);
  return module.Call(C4DPL_INIT_SYS, &tables_.back(),
                     path.empty() ? nullptr : const_cast<char*>(paths_.back().c_str()));
}

LONG HeadlessHost::Message(PluginModule& module, LONG id, void* data) {
  return module.Call(C4DPL_MESSAGE, reinterpret_cast<void*>(static_cast<intptr_t>(id)), data);
}

LONG HeadlessHost::Start(PluginModule& module) { return module.Call(C4DPL_INIT); }

LONG HeadlessHost::End(PluginModule& module) { return module.Call(C4DPL_END); }

bool HeadlessHost::StartUp() {
  bool ok = true;
  for (auto& module : modules_) ok = InitSystem(*module) == TRUE && ok;
  for (auto& module : modules_) ok = Message(*module, 1) == TRUE && ok;
  for (auto& module : modules_) ok = Start(*module) == TRUE && ok;
  return ok;
}

void HeadlessHost::Shutdown() {
  host::KillAllDocuments();
  headless::ClearModalAnswers();
  for (auto& module : modules_) End(*module);
  host::Registry::Get().Clear();
  modules_.clear();
  tables_.clear();
  paths_.clear();
}

}  // namespace headless
