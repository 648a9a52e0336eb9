/*
 * Keeps the registered tag, data type and command plug-ins in one process-wide registry and
 * records each attempt with whether it was accepted. An id is accepted only once across all three
 * kinds, and never when listed as refused. The registry owns the data type and command objects
 * passed in from the call on: refused ones are deleted at once, accepted ones by Clear.
 */
#include "host/registry.h"

#include <filesystem>
#include <string>

#include "c4d_general.h"
#include "c4d_memory.h"
#include "host/resources.h"
#include "host/string_codec.h"

namespace host {
namespace {

// Icons are looked up in the plug-in's res folder as the registration names them.
void WarnOfMissingIcon(LONG id, const String& name, const String& icon, const HostResource* resource) {
  // Only a plug-in with a resource folder and a named icon is checked, the path being the icon
  // name under that folder.
  if (!resource || icon.GetLength() == 0) return;
  const std::filesystem::path file = std::filesystem::u8path(resource->folder) / std::filesystem::u8path(ToUtf8(icon));
  // The error_code overload keeps a failing file system check from throwing; the icon then counts
  // as missing.
  std::error_code failure;
  if (std::filesystem::is_regular_file(file, failure)) return;
  GePrint(FromUtf8("Warning: plug-in " + std::to_string(id) + " (" + ToUtf8(name) + ") names the icon file " +
                   file.u8string() + ", which is missing"));
}

}  // namespace

Registry& Registry::Get() {
  static Registry registry;
  return registry;
}

bool Registry::Accepts(LONG id) const { return refused_.count(id) == 0 && !IsTaken(id); }

// Searches all three lists, so tags, data types and commands share one id space.
bool Registry::IsTaken(LONG id) const { return FindTag(id) || FindDataType(id) || FindCommand(id); }

bool Registry::RegisterTag(const TagRegistration& registration) {
  // A tag needs an allocator; the attempt is logged even when refused.
  const bool accepted = registration.allocator && Accepts(registration.id);
  attempts_.push_back({PluginKind::Tag, registration.id, registration.name, accepted});
  if (!accepted) return false;
  WarnOfMissingIcon(registration.id, registration.name, registration.icon, registration.resource);
  tags_.push_back({registration});
  return true;
}

bool Registry::RegisterDataType(const DataTypeRegistration& registration) {
  CustomDataTypeClass* object = registration.object;
  // The id comes from the object itself; without an object, 0 is logged as the id.
  const LONG id = object ? object->GetId() : 0;
  const bool accepted = object && Accepts(id);
  attempts_.push_back({PluginKind::DataType, id, registration.name, accepted});
  if (!accepted) {
    // The refused object is deleted here, so the caller must not use it after the call.
    DeleteObj(object);
    return false;
  }
  dataTypes_.push_back({id, registration});
  return true;
}

bool Registry::RegisterCommand(const CommandRegistration& registration) {
  CommandData* object = registration.object;
  const bool accepted = object && Accepts(registration.id);
  attempts_.push_back({PluginKind::Command, registration.id, registration.name, accepted});
  if (!accepted) {
    DeleteObj(object);
    return false;
  }
  WarnOfMissingIcon(registration.id, registration.name, registration.icon, registration.resource);
  commands_.push_back({registration});
  return true;
}

const TagPlugin* Registry::FindTag(LONG id) const {
  for (const TagPlugin& plugin : tags_)
    if (plugin.values.id == id) return &plugin;
  return nullptr;
}

const DataTypePlugin* Registry::FindDataType(LONG id) const {
  for (const DataTypePlugin& plugin : dataTypes_)
    if (plugin.id == id) return &plugin;
  return nullptr;
}

const CommandPlugin* Registry::FindCommand(LONG id) const {
  for (const CommandPlugin& plugin : commands_)
    if (plugin.values.id == id) return &plugin;
  return nullptr;
}

void Registry::Clear() {
  // Only data type and command objects are owned and deleted; tag registrations hold no object.
  for (DataTypePlugin& plugin : dataTypes_) DeleteObj(plugin.values.object);
  for (CommandPlugin& plugin : commands_) DeleteObj(plugin.values.object);
  tags_.clear();
  dataTypes_.clear();
  commands_.clear();
  attempts_.clear();
  refused_.clear();
}

}  // namespace host
