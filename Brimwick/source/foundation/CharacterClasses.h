#ifndef BRIMWICK_CHARACTER_CLASSES_H
#define BRIMWICK_CHARACTER_CLASSES_H

#include "c4d.h"

// The character classes that name expressions, name lists, escapes and
// patterns are read against. Each class is a process-wide String of Latin-1
// characters; characters above U+00FF belong to none.

// Creates the 19 classes. A class whose String cannot be allocated is
// missing and matches no character.
void InitCharacterClasses();
// Frees every class; afterwards every class is missing.
void FreeCharacterClasses();

Bool IsLetterChar(UWORD chr);
Bool IsDigitChar(UWORD chr);
Bool IsHexDigitChar(UWORD chr);
Bool IsPatternChar(UWORD chr);
Bool IsEscapeChar(UWORD chr);
Bool IsQuoteChar(UWORD chr);
Bool IsAtChar(UWORD chr);
Bool IsDollarChar(UWORD chr);
Bool IsBracketChar(UWORD chr);
Bool IsDyadicOperatorChar(UWORD chr);
Bool IsMonadicOperatorChar(UWORD chr);
Bool IsComparisonChar(UWORD chr);
Bool IsColonChar(UWORD chr);
Bool IsSeparatorChar(UWORD chr);
Bool IsSpecialChar(UWORD chr);
// Not line feed and carriage return, which are white space only.
Bool IsControlChar(UWORD chr);
Bool IsNameChar(UWORD chr);
Bool IsNumberChar(UWORD chr);
Bool IsWhiteSpaceChar(UWORD chr);

#endif
