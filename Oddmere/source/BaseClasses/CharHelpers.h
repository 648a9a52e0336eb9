#ifndef ODDMERE_CHAR_HELPERS_H
#define ODDMERE_CHAR_HELPERS_H

#include "c4d.h"

// A String of exactly that one 16-bit character.
String CharToString(UWORD chr);
void AppendChar(String& text, UWORD chr);

// 1 or 0, by the lowest bit: negative values too.
LONG IsEven(LONG value);
LONG IsOdd(LONG value);

#endif
