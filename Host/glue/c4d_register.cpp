#include "c4d_commanddata.h"
#include "c4d_memory.h"
#include "c4d_plugin.h"
#include "c4d_resource.h"
#include "plugin_state.h"

namespace {

const C4D_String* Handle(const String& text) { return c4d_abi::Abi<const String&>::ToC(text); }

}  // namespace

Bool RegisterTagPlugin(LONG id, const String& name, LONG info, DataAllocator* allocator, const String& description,
                       const String& icon, LONG disklevel) {
  const C4D_HostTable* table = glue::HostTable();
  if (!table) return FALSE;
  const C4D_TagRegistration registration{id,
                                         Handle(name),
                                         info,
                                         reinterpret_cast<C4D_NodeData* (*)()>(allocator),
                                         Handle(description),
                                         Handle(icon),
                                         disklevel,
                                         resource.GetHandle()};
  return table->RegisterTag(&registration);
}

Bool RegisterCustomDataTypePlugin(const String& name, LONG info, CustomDataTypeClass* object, LONG disklevel) {
  const C4D_HostTable* table = glue::HostTable();
  if (!table) {
    DeleteObj(object);
    return FALSE;
  }
  const C4D_DataTypeRegistration registration{Handle(name), info, c4d_abi::Abi<CustomDataTypeClass*>::ToC(object),
                                              disklevel, resource.GetHandle()};
  return table->RegisterDataType(&registration);
}

Bool RegisterCommandPlugin(LONG id, const String& name, LONG info, const String& icon, const String& help,
                           CommandData* object) {
  const C4D_HostTable* table = glue::HostTable();
  if (!table) {
    DeleteObj(object);
    return FALSE;
  }
  const C4D_CommandRegistration registration{id,
                                             Handle(name),
                                             info,
                                             Handle(icon),
                                             Handle(help),
                                             c4d_abi::Abi<CommandData*>::ToC(object),
                                             resource.GetHandle()};
  return table->RegisterCommand(&registration);
}
