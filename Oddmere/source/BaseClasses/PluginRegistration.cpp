/*
 * Helpers for a plug-in's start-up: registering a tag under a name loaded from the string
 * resources, running a list of registration steps with a console line each, and printing the
 * failure text.
 */
#include "PluginRegistration.h"

Bool RegisterNamedTag(LONG id, LONG nameString, LONG info, DataAllocator* allocator, const CHAR* description,
                      const CHAR* icon) {
  const String name = GeLoadString(nameString);
  // Without a loaded name the tag is left unregistered, yet TRUE is returned, so start-up goes on.
  if (name.GetLength() == 0) return TRUE;
  return RegisterTagPlugin(id, name, info, allocator, description, icon, 0);
}

// Runs the steps in order and prints "- name OK" or "- name ERROR" for each. The first failure
// prints the failure text and returns FALSE, so no later step runs. A count of 0 gives TRUE.
Bool RunRegistrationSteps(const RegistrationStep* steps, size_t count, const CHAR* failureLine) {
  for (size_t i = 0; i < count; ++i) {
    const Bool ok = steps[i].run();
    GePrint(String("- ") + steps[i].name + (ok ? " OK" : " ERROR"));
    if (!ok) {
      PrintFailureText(failureLine);
      return FALSE;
    }
  }
  return TRUE;
}

void PrintFailureText(const CHAR* firstLine) {
  GePrint(firstLine);
  GePrint("Further initialization skipped.");
  GePrint("If you are unable to determine the reason for this error,");
  GePrint("and re-installing the plugin does not correct it,");
  GePrint("contact the programmer.");
}
