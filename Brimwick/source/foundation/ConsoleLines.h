#ifndef BRIMWICK_CONSOLE_LINES_H
#define BRIMWICK_CONSOLE_LINES_H

#include "c4d.h"

// Numbered strings of the messages about name expressions and name lists.
enum : LONG {
  IDS_PARSE_REDUCE_NO_MEMORY = 10001,
  IDS_PARSE_VALID = 10002,
  IDS_PARSE_BAD_CHARACTER = 10003,
  IDS_PARSE_SPECIAL_CHARACTER = 10004,
  IDS_PARSE_CONTROL_CHARACTER = 10005,
  IDS_PARSE_DOLLAR = 10006,
  IDS_PARSE_AT = 10007,
  IDS_PARSE_OPEN_QUOTE = 10008,
  IDS_PARSE_TOKENIZER = 10009,
  IDS_NO_MEMORY = 10010,
  IDS_PARSE_INCOMPLETE = 10011,
  IDS_PARSE_BRACKET = 10012,
  IDS_PARSE_MISPLACED = 10013,
  IDS_PARSE_ERROR_OTHER = 10014,
  IDS_NAMES_ERROR = 10015,  // the header line of most name-list errors
  IDS_NAMES_BAD_CHARACTER = 10016,
  IDS_NAMES_SPECIAL_CHARACTER = 10017,
  IDS_NAMES_CONTROL_CHARACTER = 10018,
  IDS_NAMES_DOLLAR = 10019,
  IDS_NAMES_AT = 10020,
  IDS_NAMES_OPEN_QUOTE = 10021,
  IDS_NAMES_DOUBLE_NOT = 10022,
  IDS_NAMES_OPERATOR = 10023,
  IDS_NAMES_TOKEN = 10024,
  IDS_EVALUATE_ERROR = 10025,
  IDS_EVALUATE_DYADIC = 10026,
  IDS_EVALUATE_MONADIC = 10027,
  IDS_EVALUATE_NODE_TYPE = 10028,
  IDS_NAMES_IN_TAG = 10029,
  IDS_NAMES_OF_OBJECT = 10030,
  IDS_NAMELIST_ERROR = 10031,  // the header line of the other name-list errors
  IDS_NAMELIST_MERGE = 10032,
  IDS_NAMELIST_WRITE = 10033,
  IDS_NAMES_ERRORS_SKIPPED = 10034,
};

// One console line: the numbered string, then detail.
void PrintNumbered(LONG id, const String& detail = String());
// The error lines of one text of structure names: each error prints a
// header line and its own line, for the first kShownTextErrors errors; the
// later ones are only counted and told in one line at the end, so that a long
// text of bad characters cannot flood the console. A quiet instance prints
// nothing.
class CTextErrorLines {
 public:
  static constexpr LONG kShownTextErrors = 100;

  explicit CTextErrorLines(Bool quiet = FALSE) : quiet_(quiet) {}
  void Print(LONG header, LONG id, const String& detail = String());
  // The line with the number of errors not shown, if there were any.
  void PrintSkipped() const;

 private:
  Bool quiet_;
  LONG errors_ = 0;
};

// The indent of a dump line.
String Blanks(LONG count);

#endif
