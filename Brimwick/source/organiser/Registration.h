#ifndef BRIMWICK_REGISTRATION_H
#define BRIMWICK_REGISTRATION_H

#include "BaseClasses/PluginRegistration.h"
#include "c4d.h"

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
