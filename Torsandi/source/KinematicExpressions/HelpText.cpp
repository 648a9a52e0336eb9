/*
 * Formats the help-text line that names an object, either as linked or by name with its search
 * levels, from loaded resource strings.
 */
#include "HelpText.h"

#include "TorsandiIds.h"

String LinkedObjectLine(LONG label, const String& name) {
  return String("\n") + GeLoadString(label) + ": " + name + " (" + GeLoadString(IDS_LINKED) + ")";
}

String NamedObjectLine(LONG label, const String& name, LONG levelsUp, LONG levelsDown) {
  return String("\n") + GeLoadString(label) + ": " + name + " (" + GeLoadString(IDS_LEVELS_UP) + ": " +
         LongToString(levelsUp) + ", " + GeLoadString(IDS_LEVELS_DOWN) + ": " + LongToString(levelsDown) + ")";
}
