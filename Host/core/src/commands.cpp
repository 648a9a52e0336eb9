#include "host/commands.h"

#include "host/registry.h"

namespace host {
namespace {

CommandData* Command(LONG id) {
  const CommandPlugin* plugin = Registry::Get().FindCommand(id);
  return plugin ? plugin->values.object : nullptr;
}

}  // namespace

Bool ExecuteCommand(LONG id, BaseDocument* doc) {
  CommandData* command = Command(id);
  return command ? command->Execute(doc) : FALSE;
}

LONG CommandState(LONG id, BaseDocument* doc) {
  CommandData* command = Command(id);
  return command ? command->GetState(doc) : 0;
}

Bool RestoreCommandLayout(LONG id, void* secret) {
  CommandData* command = Command(id);
  return command ? command->RestoreLayout(secret) : FALSE;
}

}  // namespace host
