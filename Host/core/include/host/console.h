#ifndef HOST_CONSOLE_H
#define HOST_CONSOLE_H

#include <cstdio>
#include <vector>

#include "c4d_string.h"

// What the headless host and its tests reach in the host library.
#pragma GCC visibility push(default)

namespace host {

// What GePrint wrote, one String a line, and the texts of the message boxes
// shown, each answered at once.
const std::vector<String>& ConsoleLines();
const std::vector<String>& MessageBoxes();
void ClearConsole();
void ClearMessageBoxes();
// Also copies every console line and message box, as UTF-8, to out (null: nowhere).
void EchoConsoleTo(std::FILE* out);

}  // namespace host

#pragma GCC visibility pop

#endif
