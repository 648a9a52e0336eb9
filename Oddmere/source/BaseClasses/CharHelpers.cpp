/*
 * Small String helpers that build a String from one 16-bit character or from a 64-bit integer,
 * replace characters, and test the lowest bit of a LONG.
 */
#include "CharHelpers.h"

#include <cstdio>

String CharToString(UWORD chr) {
  // A one-character string whose character SetChr then overwrites.
  String text(" ");
  text.SetChr(0, chr);
  return text;
}

void AppendChar(String& text, UWORD chr) { text += CharToString(chr); }

String LLongToString(LLONG value) {
  // 24 chars hold the longest value, "-9223372036854775808" (20 characters), plus the terminator.
  char text[24];
  std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
  return String(text);
}

String ReplaceChar(String text, UWORD from, UWORD to) {
  for (LONG pos = 0; pos < text.GetLength(); ++pos)
    if (text.GetChr(pos) == from) text.SetChr(pos, to);
  return text;
}

LONG IsEven(LONG value) { return (value & 1) == 0 ? 1 : 0; }

LONG IsOdd(LONG value) { return value & 1; }
