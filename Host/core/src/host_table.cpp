#include "host/host_table.h"

#include "host/dialogs.h"
#include "host/registry.h"
#include "host/resources.h"

#include <new>

#include "c4d_memory.h"

namespace host {
namespace {

// Plug-ins call through the table: when memory runs out they get the call's
// failure result, never an exception.
template <typename Result, typename Call>
Result OrWithoutMemory(Result failure, Call call) noexcept {
  try {
    return call();
  } catch (const std::bad_alloc&) {
    return failure;
  }
}

// The registry owns the object from the call on, also when it refuses it.
template <typename Registration, typename Register>
Bool RegisterOwned(const Registration* registration, Register add) noexcept {
  try {
    return add(*registration) ? TRUE : FALSE;
  } catch (const std::bad_alloc&) {
    auto* object = registration->object;
    DeleteObj(object);
    return FALSE;
  }
}

HostResource* LoadPluginResource(const char* path) {
  return OrWithoutMemory<HostResource*>(nullptr, [&] { return LoadResource(path); });
}
Bool RegisterTag(const TagRegistration* registration) {
  return OrWithoutMemory<Bool>(FALSE, [&] { return Registry::Get().RegisterTag(*registration); });
}
Bool RegisterDataType(const DataTypeRegistration* registration) {
  return RegisterOwned(registration, [](const DataTypeRegistration& r) { return Registry::Get().RegisterDataType(r); });
}
Bool RegisterCommand(const CommandRegistration* registration) {
  return RegisterOwned(registration, [](const CommandRegistration& r) { return Registry::Get().RegisterCommand(r); });
}
Bool LoadDialog(const HostResource* resource, GeDialog* dialog, LONG id) {
  return OrWithoutMemory<Bool>(FALSE, [&] { return LoadDialogGadgets(dialog, resource, id); });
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
