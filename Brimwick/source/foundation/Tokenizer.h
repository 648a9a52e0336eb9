#ifndef BRIMWICK_TOKENIZER_H
#define BRIMWICK_TOKENIZER_H

#include "c4d.h"

// Status of GetNextToken.
enum : LONG {
  TOKEN_OK = 0,
  TOKEN_ERROR = 1,  // the type says which error
  TOKEN_END = 2,    // no token left; type TOKEN_NONE, empty text
};

// Types of a token read with TOKEN_OK.
enum : LONG {
  TOKEN_NAME = 0,
  TOKEN_QUOTED_NAME = 1,  // the text between the quotes, escapes as written
  TOKEN_NUMBER = 2,
  TOKEN_DOLLAR_NAME = 3,  // with its "$"
  TOKEN_AT_NAME = 4,      // with its "@"
  TOKEN_COLON = 5,
  TOKEN_BRACKET = 6,
  TOKEN_OPERATOR = 7,
  TOKEN_COMPARISON = 8,  // "<=", "==", "<>" and longer runs are one token
  TOKEN_SEPARATOR = 9,
  TOKEN_NONE = 13,
};

// Types of a TOKEN_ERROR.
enum : LONG {
  TOKEN_ERROR_CHARACTER = 0,  // a character that starts no token; its text is that character
  TOKEN_ERROR_SPECIAL = 1,    // a special character; its text is that character
  TOKEN_ERROR_CONTROL = 2,    // a control character; empty text
  TOKEN_ERROR_DOLLAR = 3,     // "$" without a name character after it
  TOKEN_ERROR_AT = 4,         // "@" without a name character after it
  TOKEN_ERROR_QUOTE = 5,      // a quoted name that does not end; the position is then the text's end
};

// Reads the token at or after *pos (0-based; a negative position counts as
// 0) and moves *pos past it. Callers start at 0 and call again until the
// status is TOKEN_END. start, when given, is where the token begins, past
// the white space before it; at TOKEN_END it is *pos.
String GetNextToken(const String& text, LONG* pos, LONG* type, LONG* status, LONG* start = nullptr);

#endif
