/*
 * Records every console line and message box text for later reading and clearing; when an echo
 * stream is set, each is also written out as UTF-8, message boxes with a prefix.
 */
#include "host/console.h"

#include "c4d_general.h"
#include "host/string_codec.h"

namespace {

std::vector<String> g_lines;
std::vector<String> g_boxes;
std::FILE* g_echo = nullptr;

}  // namespace

void GePrint(const String& text) {
  g_lines.push_back(text);
  if (g_echo) std::fprintf(g_echo, "%s\n", host::ToUtf8(text).c_str());
}

void MessageDialog(const String& text) {
  g_boxes.push_back(text);
  if (g_echo) std::fprintf(g_echo, "[message box] %s\n", host::ToUtf8(text).c_str());
}

namespace host {

const std::vector<String>& ConsoleLines() { return g_lines; }
const std::vector<String>& MessageBoxes() { return g_boxes; }
void ClearConsole() { g_lines.clear(); }
void ClearMessageBoxes() { g_boxes.clear(); }
void EchoConsoleTo(std::FILE* out) { g_echo = out; }

}  // namespace host
