#ifndef HEADLESS_HEADLESS_HOST_H
#define HEADLESS_HEADLESS_HOST_H

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "headless/plugin_module.h"
#include "host/host_table.h"

namespace headless {

// Loads plug-in libraries and drives them as the host application does:
// system initialisation, message 1, start; later the end. Each step can also
// be run alone.
class HeadlessHost {
 public:
  HeadlessHost() = default;
  ~HeadlessHost();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  // Loads one plug-in folder; null with the reason in *error on failure.
  PluginModule* Load(const std::string& folder, std::string* error);
  // Takes a plug-in compiled into this program.
  PluginModule* Add(std::unique_ptr<PluginModule> module);
  // Loads every folder <dir>/<name> that holds <name><PluginModule::kSuffix>,
  // in name order; dir is UTF-8.
  bool LoadAll(const std::string& dir, std::string* error);
  const std::vector<std::unique_ptr<PluginModule>>& Modules() const { return modules_; }
  PluginModule* Find(const std::string& name) const;

  // Action 1 with this release and path (the module's folder by default;
  // pass an empty path for none).
  LONG InitSystem(PluginModule& module, LONG release = host::kHostRelease);
  LONG InitSystem(PluginModule& module, LONG release, const std::string& path);
  LONG Message(PluginModule& module, LONG id, void* data = nullptr);
  LONG Start(PluginModule& module);
  LONG End(PluginModule& module);

  // The whole start-up of every loaded module: action 1 for each, then
  // message 1 for each, then start for each. FALSE when any step failed.
  bool StartUp();
  // Closes the documents, ends every module, forgets the registrations and
  // unloads the libraries.
  void Shutdown();

 private:
  std::vector<std::unique_ptr<PluginModule>> modules_;
  std::list<C4D_HostTable> tables_;  // kept alive while modules hold them
  std::list<std::string> paths_;
};

}  // namespace headless

#endif
