#ifndef BRIMWICK_CASE_RANGE_TABLE_H
#define BRIMWICK_CASE_RANGE_TABLE_H

#include "c4d.h"

// Kinds of CaseRange rows.
enum : LONG {
  CASE_RANGE_END = -1,
  CASE_RANGE_NONE = 0,        // no case
  CASE_RANGE_UPPER = 1,       // upper-case letters
  CASE_RANGE_EVEN_UPPER = 2,  // pairs, upper case on the even code point
  CASE_RANGE_ODD_UPPER = 3,   // pairs, upper case on the odd code point
  CASE_RANGE_LOWER = 4,       // lower-case letters
  CASE_RANGE_TITLE = 5,       // title-case digraphs: both mappings through the specials
  CASE_RANGE_IPA = 6,         // lower case that only raises
};

// One run of code points that change case alike. delta is the distance to
// the other case; when it is 0 the specials give the counterpart (0: none).
struct CaseRange {
  LONG type;
  UWORD first;
  UWORD last;  // inclusive
  LONG delta;
  UWORD upperSpecial;
  UWORD lowerSpecial;
};

// Rows in ascending order, not overlapping, ended by a CASE_RANGE_END row.
// It is the plug-in's own table, not the Unicode case mapping: it stops at
// U+10F6 and leaves some blocks without case on purpose.
extern const CaseRange CaseRangeTable[];

#endif
