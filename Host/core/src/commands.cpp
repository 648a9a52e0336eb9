#include "host/commands.h"

#include "host/plugin_calls.h"
#include "host/registry.h"

namespace host {
namespace {

// The command's answer, or fallback when no command has that id or an
// exception comes out of it.
template <typename Result, typename Call>
Result CallCommand(LONG id, const char* what, Result fallback, Call&& call) {
  const CommandPlugin* plugin = Registry::Get().FindCommand(id);
  CommandData* command = plugin ? plugin->values.object : nullptr;
  if (!command) return fallback;
  return CallPlugin(plugin->values.resource, what, fallback, [&] { return call(command); });
}

}  // namespace

Bool ExecuteCommand(LONG id, BaseDocument* doc) {
  return CallCommand(id, "CommandData::Execute", Bool(FALSE), [&](CommandData* c) { return c->Execute(doc); });
}

LONG CommandState(LONG id, BaseDocument* doc) {
  return CallCommand(id, "CommandData::GetState", LONG(0), [&](CommandData* c) { return c->GetState(doc); });
}

Bool RestoreCommandLayout(LONG id, void* secret) {
  return CallCommand(id, "CommandData::RestoreLayout", Bool(FALSE),
                     [&](CommandData* c) { return c->RestoreLayout(secret); });
}

}  // namespace host
