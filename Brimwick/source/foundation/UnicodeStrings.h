#ifndef BRIMWICK_UNICODE_STRINGS_H
#define BRIMWICK_UNICODE_STRINGS_H

#include "c4d.h"

// Private-use characters that stand for unescaped pattern characters once
// DecodeEscapes has marked them; the pattern compiler reads them as syntax.
enum : UWORD {
  REGEXPR_MARK_ANYCHAR = 0xE800,    // ?
  REGEXPR_MARK_ANYSTRING = 0xE801,  // *
  REGEXPR_MARK_OPEN = 0xE802,       // [
  REGEXPR_MARK_SEPARATOR = 0xE803,  // |
  REGEXPR_MARK_CLOSE = 0xE804,      // ]
};

// Error codes of ParseNumber, ReadEscapedChar and DecodeEscapes.
enum : LONG {
  ESCAPE_OK = 0,
  ESCAPE_NO_DIGITS = 1,
  ESCAPE_BAD_DECIMAL_DIGIT = 2,
  ESCAPE_BAD_HEX_DIGIT = 3,
  ESCAPE_NUMBER_TOO_LARGE = 4,  // above 65535
  ESCAPE_TRAILING_BACKSLASH = 10,
  ESCAPE_TOO_FEW_DIGITS = 11,  // 5 after \d, 4 after \u
  ESCAPE_CHAR_NOT_ALLOWED = 20,
};

// Case classes of GetCharCase.
enum : LONG {
  CHAR_CASE_NONE = 0,
  CHAR_CASE_UPPER = 1,
  CHAR_CASE_LOWER = 2,
};

// Case through the plug-in's own range table; characters it does not cover
// have no case and map to themselves.
UWORD ToUpperChar(UWORD c);
UWORD ToLowerChar(UWORD c);
LONG GetCharCase(UWORD c);

// 0-15 for 0-9, A-F and a-f; -1 for anything else.
LONG HexDigitValue(UWORD c);

// U+00DF becomes "SS", so the result can be longer.
String ToUpperCase(const String& text);
String ToLowerCase(const String& text);
// Only the first cased character of the whole text is raised; everything
// after it is lowered.
String ToTitleCase(const String& text);

// Every error pointer below may be null.

// 0 with the error set when digits is empty, holds a character that is not a
// digit of the base, or reads above 65535.
UWORD ParseNumber(const String& digits, Bool hex, LONG* error);
// The character at *pos, with a backslash escape resolved (\a \b \f \n \r
// \t \v, \d and five decimal digits, \u and four hex digits, or the escaped
// character itself); *pos moves past it. With markPatternChars an
// unescaped pattern character becomes its REGEXPR_MARK_*. length is the
// end of what may be read; it never reaches beyond the text.
UWORD ReadEscapedChar(const String& text, LONG* pos, LONG length, Bool markPatternChars, LONG* error);
// The text with every escape resolved. Without anyCharacter only U+0020 to
// U+007E and U+00A0 to U+FFFD are allowed; with it, everything but U+0000.
// On an error the text decoded before the faulty character is returned.
String DecodeEscapes(const String& text, Bool anyCharacter, Bool markPatternChars, LONG* error);

// A backslash before " * ? [ \ ] and |, so that DecodeEscapes gives the
// text back unmarked.
String EscapePatternChars(const String& text);
// The text between an enclosing pair of double quotes; otherwise the text.
String StripQuotes(const String& text);
String AddQuotes(const String& text);

#endif
