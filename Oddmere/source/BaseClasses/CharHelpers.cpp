#include "CharHelpers.h"

String CharToString(UWORD chr) {
  String text(" ");
  text.SetChr(0, chr);
  return text;
}

void AppendChar(String& text, UWORD chr) { text += CharToString(chr); }

LONG IsEven(LONG value) { return (value & 1) == 0 ? 1 : 0; }

LONG IsOdd(LONG value) { return value & 1; }
