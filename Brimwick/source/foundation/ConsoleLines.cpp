#include "ConsoleLines.h"

void PrintNumbered(LONG id, const String& detail) { GePrint(GeLoadString(id) + detail); }

String Blanks(LONG count) {
  String blanks;
  for (LONG i = 0; i < count; ++i) blanks += " ";
  return blanks;
}
