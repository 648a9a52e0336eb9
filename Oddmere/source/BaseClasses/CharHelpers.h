#ifndef ODDMERE_CHAR_HELPERS_H
#define ODDMERE_CHAR_HELPERS_H

#include "c4d.h"

// A String of exactly that one 16-bit character.
String CharToString(UWORD chr);
void AppendChar(String& text, UWORD chr);
// The decimal text of a 64-bit value, as LongToString gives it for a LONG.
String LLongToString(LLONG value);
// text with every from replaced by to.
String ReplaceChar(String text, UWORD from, UWORD to);

// 1 or 0, by the lowest bit: negative values too.
LONG IsEven(LONG value);
LONG IsOdd(LONG value);

#endif
