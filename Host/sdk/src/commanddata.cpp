/*
 * Base CommandData behaviour: Execute and RestoreLayout report failure, and GetState reports
 * enabled.
 */
#include "c4d_commanddata.h"

CommandData::~CommandData() = default;
Bool CommandData::Execute(BaseDocument*) { return FALSE; }
LONG CommandData::GetState(BaseDocument*) { return CMD_ENABLED; }
Bool CommandData::RestoreLayout(void*) { return FALSE; }
