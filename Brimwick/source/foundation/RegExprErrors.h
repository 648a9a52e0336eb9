#ifndef BRIMWICK_REGEXPR_ERRORS_H
#define BRIMWICK_REGEXPR_ERRORS_H

#include "c4d.h"

// Codes that PrintRegExprError shows. 5 and 6 are warnings: compiling goes
// on without what they name.
enum : LONG {
  REGEXPR_OK = 0,
  REGEXPR_ERROR_BRACKETS = -1,
  REGEXPR_ERROR_SEPARATOR = -2,     // a separator outside brackets
  REGEXPR_ERROR_NESTING = -3,       // a bracket in a name, a bracket or wildcard among parameters
  REGEXPR_ERROR_MISSING_NAME = -4,  // a group of white space only
  REGEXPR_ERROR_UNKNOWN_CLASS = 1,
  REGEXPR_ERROR_NO_MEMORY = 2,
  REGEXPR_ERROR_UNKNOWN_NAME = 3,
  REGEXPR_ERROR_EMPTY_NAME = 4,
  REGEXPR_WARNING_PARAMETERS = 5,
  REGEXPR_WARNING_NESTED = 6,
  REGEXPR_ERROR_NEEDS_NESTED = 7,
  REGEXPR_ERROR_TOO_DEEP = 9,  // more nested groups and wildcards than the compiler follows
};

// How much of a context a message shows: a pasted pattern can be megabytes.
constexpr LONG REGEXPR_CONTEXT_LENGTH = 100;

// Shows the code's message, with context where the message takes one, in a
// modal message box. FALSE, and nothing shown, for REGEXPR_OK. A longer
// context is cut after its first REGEXPR_CONTEXT_LENGTH characters (never
// inside a surrogate pair) and "..." shows the cut.
Bool PrintRegExprError(LONG code, const String& context);

#endif
