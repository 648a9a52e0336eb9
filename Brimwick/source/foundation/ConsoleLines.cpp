/*
 * Writes numbered messages to the console and caps one text's error lines. Every error is counted,
 * but only the first hundred print their two lines.
 */
#include "ConsoleLines.h"

#include <limits>

void PrintNumbered(LONG id, const String& detail) { GePrint(GeLoadString(id) + detail); }

void CTextErrorLines::Print(LONG header, LONG id, const String& detail) {
  if (errors_ < kShownTextErrors && !quiet_) {
    PrintNumbered(header);
    PrintNumbered(id, detail);
  }
  // The count stops at the LONG maximum instead of overflowing.
  if (errors_ < std::numeric_limits<LONG>::max()) ++errors_;
}

void CTextErrorLines::PrintSkipped() const {
  if (errors_ > kShownTextErrors && !quiet_)
    PrintNumbered(IDS_NAMES_ERRORS_SKIPPED, LongToString(errors_ - kShownTextErrors));
}

String Blanks(LONG count) {
  String blanks;
  for (LONG i = 0; i < count; ++i) blanks += " ";
  return blanks;
}
