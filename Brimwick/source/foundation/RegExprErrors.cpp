/*
 * Maps each compiler code to its message text through a table, shortens a long context, and shows
 * the result in a modal message box. Codes missing from the table get a generic text, and
 * REGEXPR_OK shows nothing.
 */
#include "RegExprErrors.h"

namespace {

// One row of the table; withContext says whether the caller's context, shortened, follows the
// text.
struct RegExprMessage {
  LONG code;
  const CHAR* text;
  Bool withContext;
};

const RegExprMessage kMessages[] = {
    {REGEXPR_ERROR_BRACKETS, "Invalid brackets in expression: ", TRUE},
    {REGEXPR_ERROR_SEPARATOR, "Invalid separator in expression: ", TRUE},
    {REGEXPR_ERROR_NESTING, "Invalid use of regexpr character in regexpr, or wrong nesting sequence: ", TRUE},
    {REGEXPR_ERROR_MISSING_NAME, "Missing expression name: ", TRUE},
    {REGEXPR_ERROR_UNKNOWN_CLASS, "Unknown class: ", TRUE},
    {REGEXPR_ERROR_NO_MEMORY, "No memory to create regular expression node!", FALSE},
    {REGEXPR_ERROR_UNKNOWN_NAME, "Unknown expression name: ", TRUE},
    {REGEXPR_ERROR_EMPTY_NAME, "RegExpr node name empty: ", TRUE},
    {REGEXPR_WARNING_PARAMETERS, "RegExpr must not have parameters, these will be ignored: ", TRUE},
    {REGEXPR_WARNING_NESTED, "RegExpr must not have nested expressions, these will be ignored: ", TRUE},
    {REGEXPR_ERROR_NEEDS_NESTED, "RegExpr needs nested expression: ", TRUE},
    {REGEXPR_ERROR_TOO_DEEP, "RegExpr nested too deeply: ", TRUE},
};

Bool IsHighSurrogate(UWORD c) { return c >= 0xD800 && c <= 0xDBFF; }

String Shortened(const String& context) {
  if (context.GetLength() <= REGEXPR_CONTEXT_LENGTH) return context;
  LONG shown = REGEXPR_CONTEXT_LENGTH;
  // A cut right after a high surrogate keeps one character fewer, so the pair is dropped whole and
  // not split: with a limit of 100 and a high surrogate at index 99, 99 characters are shown
  // before "...".
  if (IsHighSurrogate(context.GetChr(shown - 1))) --shown;
  return context.SubStr(0, shown) + "...";
}

String MessageText(LONG code, const String& context) {
  // Linear search where the first row with the code wins; the no-memory row ignores any context it
  // is given.
  for (const RegExprMessage& message : kMessages)
    if (message.code == code)
      return message.withContext ? String(message.text) + Shortened(context) : String(message.text);
  return String("Some unspecified error!");
}

}  // namespace

Bool PrintRegExprError(LONG code, const String& context) {
  if (code == REGEXPR_OK) return FALSE;
  MessageDialog(MessageText(code, context));
  return TRUE;
}
