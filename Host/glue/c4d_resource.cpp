/*
 * Keeps the plug-in's one resource handle, which the host loads from the plug-in's path and frees
 * through the same table; strings are looked up through it.
 */
#include "c4d_resource.h"

#include "plugin_state.h"

GeResource resource;

Bool GeResource::Init() {
  // An earlier handle is freed first, so calling Init again does not leave the old one loaded.
  Free();
  const C4D_HostTable* table = glue::HostTable();
  if (!table || glue::PluginPath().empty()) return FALSE;
  handle_ = table->LoadResource(glue::PluginPath().c_str());
  return handle_ != nullptr;
}

void GeResource::Free() {
  const C4D_HostTable* table = glue::HostTable();
  if (handle_ && table) table->FreeResource(handle_);
  handle_ = nullptr;
}

String GeResource::LoadString(LONG id) const {
  String text;
  const C4D_HostTable* table = glue::HostTable();
  if (!handle_ || !table || !table->ResourceString(handle_, id, c4d_abi::Abi<String*>::ToC(&text))) return String();
  return text;
}

String GeLoadString(LONG id) { return resource.LoadString(id); }
