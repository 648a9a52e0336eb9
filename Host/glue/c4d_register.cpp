#include "c4d_commanddata.h"
#include "c4d_memory.h"
#include "c4d_plugin.h"
#include "c4d_resource.h"
#include "plugin_state.h"

Bool RegisterTagPlugin(LONG id, const String& name, LONG info, DataAllocator* allocator, const String& description,
                       const String& icon, LONG disklevel) {
  const C4D_HostTable* table = glue::HostTable();
  if (!table) return FALSE;
  const TagRegistration registration{id, name, info, allocator, description, icon, disklevel, resource.GetHandle()};
  return table->RegisterTag(&registration);
}

Bool RegisterCustomDataTypePlugin(const String& name, LONG info, CustomDataTypeClass* object, LONG disklevel) {
  const C4D_HostTable* table = glue::HostTable();
  if (!table) {
    DeleteObj(object);
    return FALSE;
  }
  const DataTypeRegistration registration{name, info, object, disklevel, resource.GetHandle()};
  return table->RegisterDataType(&registration);
}

Bool RegisterCommandPlugin(LONG id, const String& name, LONG info, const String& icon, const String& help,
                           CommandData* object) {
  const C4D_HostTable* table = glue::HostTable();
  if (!table) {
    DeleteObj(object);
    return FALSE;
  }
  const CommandRegistration registration{id, name, info, icon, help, object, resource.GetHandle()};
  return table->RegisterCommand(&registration);
}
