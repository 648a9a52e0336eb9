#include "host/host_table.h"

#include "host/dialogs.h"
#include "host/registry.h"
#include "host/resources.h"

namespace host {
namespace {

HostResource* LoadPluginResource(const char* path) { return LoadResource(path); }
Bool RegisterTag(const TagRegistration* registration) { return Registry::Get().RegisterTag(*registration); }
Bool RegisterDataType(const DataTypeRegistration* registration) {
  return Registry::Get().RegisterDataType(*registration);
}
Bool RegisterCommand(const CommandRegistration* registration) { return Registry::Get().RegisterCommand(*registration); }
Bool LoadDialog(const HostResource* resource, GeDialog* dialog, LONG id) {
  return LoadDialogGadgets(dialog, resource, id);
}

}  // namespace

C4D_HostTable MakeHostTable(LONG release) {
  C4D_HostTable table{};
  table.size = sizeof(C4D_HostTable);
  table.release = release;
  table.LoadResource = LoadPluginResource;
  table.FreeResource = FreeResource;
  table.ResourceString = ResourceString;
  table.RegisterTag = RegisterTag;
  table.RegisterDataType = RegisterDataType;
  table.RegisterCommand = RegisterCommand;
  table.LoadDialogResource = LoadDialog;
  return table;
}

}  // namespace host
