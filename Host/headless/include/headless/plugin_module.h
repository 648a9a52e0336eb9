#ifndef HEADLESS_PLUGIN_MODULE_H
#define HEADLESS_PLUGIN_MODULE_H

#include <memory>
#include <string>

#include "c4d_main_abi.h"

namespace headless {

// One plug-in library: a folder <name> holding <name><kSuffix> and res/.
class PluginModule {
 public:
  // The platform's file name suffix of a plug-in library: .so, .cdl64, .cdl.
  static const char* const kSuffix;
  // Loads <folder>/<basename of folder><kSuffix> with the platform's loader;
  // folder is UTF-8.
  static std::unique_ptr<PluginModule> Load(const std::string& folder, std::string* error);
  // A plug-in compiled into this program, with its resources in folder.
  static std::unique_ptr<PluginModule> InProcess(const std::string& folder, C4DMainFunction entry);
  ~PluginModule();
  PluginModule(const PluginModule&) = delete;
  PluginModule& operator=(const PluginModule&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& Folder() const { return folder_; }
  LONG Call(LONG action, void* p1 = nullptr, void* p2 = nullptr, void* p3 = nullptr) const;

 private:
  PluginModule(std::string name, std::string folder, void* handle, C4DMainFunction entry);

  std::string name_;
  std::string folder_;
  void* handle_;
  C4DMainFunction entry_;
};

}  // namespace headless

#endif
