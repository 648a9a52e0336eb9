#ifndef ODDMERE_DIAGNOSTICS_H
#define ODDMERE_DIAGNOSTICS_H

#include "c4d.h"

// The name of a host node message or core event id, "<unknown>" for ids
// without one.
String GetMessageName(LONG id);
String GetEventMessageName(LONG id);

// Prints one console line formatted as printf does; texts longer than 1023
// characters are cut there. The format must be the caller's own literal,
// never outside text.
void ConsolePrintf(const CHAR* format, ...) __attribute__((format(printf, 1, 2)));

#endif
