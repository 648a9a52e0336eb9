/*
 * Loads plug-in libraries from folders and drives them through the host's startup and shutdown
 * sequence. LoadAll finds each subfolder that holds a library named after itself and loads them in
 * name order. StartUp sends each phase to all modules before the next phase starts: first
 * C4DPL_INIT_SYS, then message 1, then C4DPL_INIT. Each module's host table and path are kept in
 * tables_ and paths_ until Shutdown, since the plug-in is handed pointers into them. Shutdown
 * kills documents and clears registrations around the C4DPL_END calls, before the modules are
 * unloaded.
 */
#include "headless/headless_host.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "headless/dialog_simulator.h"
#include "host/documents.h"
#include "host/registry.h"

namespace headless {
namespace {

namespace fs = std::filesystem;

// Whether the entry is a folder <name> holding <name><suffix>; an entry
// that is not there (a dangling link) is none.
bool IsPluginFolder(const fs::directory_entry& entry, std::error_code& failure) {
  const fs::file_status status = entry.status(failure);
  // A missing target is no error here: the entry is simply not a plug-in folder, and the scan goes
  // on.
  if (status.type() == fs::file_type::not_found) failure.clear();
  if (failure || !fs::is_directory(status)) return false;
  // For the folder plugins/foo, the library sought is plugins/foo/foo followed by the platform
  // suffix.
  fs::path library = entry.path() / entry.path().filename();
  library += PluginModule::kSuffix;
  return fs::exists(library, failure);
}

// The plug-in folders under dir, in name order; FALSE with the reason when
// dir or an entry in it cannot be read.
bool FindPluginFolders(const std::string& dir, std::vector<std::string>* folders, std::string* error) {
  std::string unreadable = dir;
  std::error_code failure;
  // Naming a path in UTF-8 can throw where the system names files in UTF-16.
  try {
    fs::directory_iterator entry(fs::u8path(dir), failure);
    // Stops at the first error; the entry then being read is reported as unreadable in place of
    // dir.
    while (!failure && entry != fs::directory_iterator()) {
      if (IsPluginFolder(*entry, failure)) folders->push_back(entry->path().u8string());
      if (failure) {
        unreadable = entry->path().u8string();
        break;
      }
      entry.increment(failure);
    }
  } catch (const fs::filesystem_error& thrown) {
    failure = thrown.code();
  }
  if (failure) {
    if (error) *error = "cannot read " + unreadable + ": " + failure.message();
    return false;
  }
  // Sorting makes the load order independent of the order in which the file system lists entries.
  std::sort(folders->begin(), folders->end());
  return true;
}

}  // namespace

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
  std::vector<std::string> folders;
  if (!FindPluginFolders(dir, &folders, error)) return false;
  // Loading stops at the first folder that fails, with *error holding its reason, and modules
  // loaded before it stay loaded.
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
  // An empty path reaches the plug-in as null rather than as an empty string.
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
  // The && ok is on the right, so every module still receives each phase after another one fails.
  for (auto& module : modules_) ok = InitSystem(*module) == TRUE && ok;
  for (auto& module : modules_) ok = Message(*module, 1) == TRUE && ok;
  for (auto& module : modules_) ok = Start(*module) == TRUE && ok;
  return ok;
}

void HeadlessHost::Shutdown() {
  host::KillAllDocuments();
  headless::ClearModalAnswers();
  // Modules get C4DPL_END after documents are killed and modal answers cleared, and before
  // registrations are cleared and the libraries unloaded.
  for (auto& module : modules_) End(*module);
  host::Registry::Get().Clear();
  modules_.clear();
  tables_.clear();
  paths_.clear();
}

}  // namespace headless
