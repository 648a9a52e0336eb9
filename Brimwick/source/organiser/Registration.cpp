/*
 * Registers one command plugin from numbered strings; a missing name ends the call with success
 * before anything is allocated.
 */
#include "Registration.h"

Bool RegisterNamedCommand(LONG id, LONG nameString, LONG helpString, const CHAR* icon, CommandData* (*allocate)(),
                          const CHAR* missingNameLine) {
  const String name = GeLoadString(nameString);
  if (name.GetLength() == 0) {
    if (missingNameLine) GePrint(missingNameLine);
    return TRUE;
  }
  const String help = GeLoadString(helpString);
  CommandData* object = allocate();
  if (!object) return FALSE;
  return RegisterCommandPlugin(id, name, 0, icon, help, object);
}
