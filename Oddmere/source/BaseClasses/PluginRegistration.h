#ifndef ODDMERE_PLUGIN_REGISTRATION_H
#define ODDMERE_PLUGIN_REGISTRATION_H

#include <cstddef>

#include "c4d.h"

// Registers a tag under its numbered name string; a tag whose name is
// missing from the resource is skipped and counts as registered.
Bool RegisterNamedTag(LONG id, LONG nameString, LONG info, DataAllocator* allocator, const CHAR* description,
                      const CHAR* icon);

// One registration of a start-up phase, reported by its function's name.
struct RegistrationStep {
  const CHAR* name;
  Bool (*run)();
};

// Runs the steps in order, printing "- <name> OK" or "- <name> ERROR" for
// each; stops at the first failure with the failure text, whose first line
// is failureLine. TRUE when every step succeeded.
Bool RunRegistrationSteps(const RegistrationStep* steps, size_t count, const CHAR* failureLine);

// The five console lines that end a failed phase.
void PrintFailureText(const CHAR* firstLine);

#endif
