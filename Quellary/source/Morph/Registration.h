#ifndef QUELLARY_REGISTRATION_H
#define QUELLARY_REGISTRATION_H

#include "c4d.h"

// Registers a tag under its numbered name string; a tag whose name is
// missing from the resource is skipped and counts as registered.
Bool RegisterNamedTag(LONG id, LONG nameString, LONG info, DataAllocator* allocator, const CHAR* description,
                      const CHAR* icon);

// The five console lines that end a failed phase.
void PrintFailureText(const CHAR* firstLine);

#endif
