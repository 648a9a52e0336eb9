#ifndef BRIMWICK_REGISTRATION_H
#define BRIMWICK_REGISTRATION_H

#include "c4d.h"

// Registers a tag under its numbered name string; a tag whose name is
// missing from the resource is skipped and counts as registered.
Bool RegisterNamedTag(LONG id, LONG nameString, LONG info, DataAllocator* allocator, const CHAR* description,
                      const CHAR* icon);

// Registers a command under its numbered name and help strings, with the one
// object that allocate makes. A command whose name is missing is skipped and
// counts as registered, after missingNameLine on the console when given; a
// command whose object cannot be allocated is not registered and fails.
Bool RegisterNamedCommand(LONG id, LONG nameString, LONG helpString, const CHAR* icon, CommandData* (*allocate)(),
                          const CHAR* missingNameLine = nullptr);

template <typename Command>
CommandData* AllocCommand() {
  return NewObj<Command>();
}

#endif
