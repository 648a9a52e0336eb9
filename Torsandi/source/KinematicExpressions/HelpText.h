#ifndef TORSANDI_HELP_TEXT_H
#define TORSANDI_HELP_TEXT_H

#include "c4d.h"

// Pieces of the tags' help texts; each begins with a line break.

// "\n<label>: <name> (<IDS_LINKED>)"
String LinkedObjectLine(LONG label, const String& name);
// "\n<label>: <name> (<IDS_LEVELS_UP>: <up>, <IDS_LEVELS_DOWN>: <down>)"
String NamedObjectLine(LONG label, const String& name, LONG levelsUp, LONG levelsDown);

#endif
