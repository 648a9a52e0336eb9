/*
 * Reports every Brimwick command as enabled, with or without a document.
 */
#include "EnabledCommand.h"

LONG CEnabledCommand::GetState(BaseDocument*) { return CMD_ENABLED; }
