#ifndef TORSANDI_REGISTRATION_H
#define TORSANDI_REGISTRATION_H

#include "c4d.h"

// Registers an evaluated tag under its numbered name string; a tag whose name
// is missing from the resource is skipped and counts as registered.
Bool RegisterNamedTag(LONG id, LONG nameString, DataAllocator* allocator, const CHAR* description, const CHAR* icon);

// The five console lines that end a failed start.
void PrintFailureText();

#endif
