/*
 * Registers tags under names loaded from the resource and prints the console text of a failed
 * start.
 */
#include "Registration.h"

namespace {

// Tags that the host evaluates with the scene.
constexpr LONG kTagInfo = 11;

}  // namespace

Bool RegisterNamedTag(LONG id, LONG nameString, DataAllocator* allocator, const CHAR* description, const CHAR* icon) {
  const String name = GeLoadString(nameString);
  // An empty name skips the registration yet returns TRUE, so it does not stop the start.
  if (name.GetLength() == 0) return TRUE;
  return RegisterTagPlugin(id, name, kTagInfo, allocator, description, icon, 0);
}

void PrintFailureText() {
  GePrint("Loading Torsandi: Error occurred.");
  GePrint("Further initialization skipped.");
  GePrint("If you are unable to determine the reason for this error,");
  GePrint("and re-installing the plugin does not correct it,");
  GePrint("contact the programmer.");
}
