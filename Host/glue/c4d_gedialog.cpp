#include "c4d_gedialog.h"

#include "c4d_resource.h"
#include "plugin_state.h"

// Here rather than in the host library: only the plug-in knows which
// resource is its own.
Bool GeDialog::LoadDialogResource(LONG id) {
  const C4D_HostTable* table = glue::HostTable();
  if (!table || !resource.GetHandle()) return FALSE;
  return table->LoadDialogResource(resource.GetHandle(), c4d_abi::Abi<GeDialog*>::ToC(this), id);
}
