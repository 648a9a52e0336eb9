#ifndef HOST_COMMANDS_H
#define HOST_COMMANDS_H

#include "c4d_commanddata.h"

// What the headless host and its tests reach in the host library.
#pragma GCC visibility push(default)

// What the host's menus and layout do with a registered command.
namespace host {

// The command's Execute with doc, which may be null; FALSE when no command
// has that id.
Bool ExecuteCommand(LONG id, BaseDocument* doc);
// The command's GetState; 0 when no command has that id.
LONG CommandState(LONG id, BaseDocument* doc);
// The command's RestoreLayout with the host's layout data; FALSE when no
// command has that id.
Bool RestoreCommandLayout(LONG id, void* secret);

}  // namespace host

#pragma GCC visibility pop

#endif
