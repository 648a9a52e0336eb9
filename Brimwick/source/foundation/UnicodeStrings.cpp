/*
 * Converts the case of characters and texts through a sorted table of case ranges, and decodes and
 * writes backslash escapes. It also adds or strips quotes. Each single-character lookup finds its
 * table row by binary search. Whole texts are gathered in a CTextBuilder and turned into one
 * String at the end. DecodeEscapes reads one character or escape at a time through
 * ReadEscapedChar, optionally turns pattern characters into the compiler's mark characters, and
 * stops at the first error, returning only what it decoded before it.
 */
#include "UnicodeStrings.h"

#include <algorithm>
#include <new>
#include <vector>

#include "BaseClasses/CharHelpers.h"
#include "CaseRangeTable.h"
#include "CharacterClasses.h"

namespace {

constexpr UWORD kSharpS = 0x00DF;
constexpr LONG kLargestNumber = 65535;
constexpr LONG kDecimalEscapeDigits = 5;
constexpr LONG kHexEscapeDigits = 4;

void SetError(LONG* error, LONG code) {
  if (error) *error = code;
}

const CaseRange* CaseRangeTableEnd() {
  // The CASE_RANGE_END row is found once, on the first call, by a scan, and the static keeps it
  // for later calls.
  static const CaseRange* const end = [] {
    const CaseRange* row = CaseRangeTable;
    while (row->type != CASE_RANGE_END) ++row;
    return row;
  }();
  return end;
}

// The rows ascend without overlapping, so the only row that can hold c is
// the last one that starts at or before it.
const CaseRange* FindCaseRange(UWORD c) {
  const CaseRange* const end = CaseRangeTableEnd();
  // upper_bound gives the first row that starts after c, and the row before it is the only
  // candidate. With rows starting at 10 and 20, c = 15 lands on the row at 20 and steps back to
  // the row at 10, which holds c only if 15 <= its last.
  const CaseRange* row =
      std::upper_bound(CaseRangeTable, end, c, [](UWORD chr, const CaseRange& range) { return chr < range.first; });
  if (row == CaseRangeTable) return nullptr;
  --row;
  return c <= row->last ? row : nullptr;
}

UWORD Shifted(UWORD c, LONG delta) { return static_cast<UWORD>(c + delta); }

// A zero special means the row names no other case, so c stays as it is.
UWORD SpecialOr(UWORD special, UWORD c) { return special ? special : c; }

// A result gathered a character at a time and handed over as a String
// once: a String grown by one character at a time makes a temporary String
// for each and moves its whole text each time it outgrows its room. The
// room for the longest possible result is taken at the start. Without
// memory the result is empty.
class CTextBuilder {
 public:
  explicit CTextBuilder(size_t most) {
    try {
      units_.reserve(most);
    } catch (const std::bad_alloc&) {
      failed_ = TRUE;
    }
  }

  void Append(UWORD c) {
    if (failed_) return;
    try {
      units_.push_back(c);
    } catch (const std::bad_alloc&) {
      failed_ = TRUE;
    }
  }
  String Text() const {
    String text;
    // After any allocation failure the result is an empty String, not a partial one.
    if (!failed_) text.SetUcBlock(units_.data(), static_cast<LONG>(units_.size()));
    return text;
  }

 private:
  std::vector<UWORD> units_;
  Bool failed_ = FALSE;
};

size_t Length(const String& text) { return static_cast<size_t>(text.GetLength()); }

// The upper case of c, with U+00DF spelt out as "SS".
void AppendUpper(CTextBuilder& text, UWORD c) {
  if (c == kSharpS) {
    text.Append('S');
    text.Append('S');
    return;
  }
  text.Append(ToUpperChar(c));
}

UWORD PatternMark(UWORD c) {
  switch (c) {
    case '?': return REGEXPR_MARK_ANYCHAR;
    case '*': return REGEXPR_MARK_ANYSTRING;
    case '[': return REGEXPR_MARK_OPEN;
    case '|': return REGEXPR_MARK_SEPARATOR;
    // Only characters that passed IsPatternChar reach this point, so any other character is taken
    // as the close bracket.
    default: return REGEXPR_MARK_CLOSE;  // ']'
  }
}

// \d and \u: a fixed number of digits after the escape letter.
UWORD ReadEscapedNumber(const String& text, LONG* pos, LONG end, LONG digits, Bool hex, LONG* error) {
  if (end - *pos < digits) {
    SetError(error, ESCAPE_TOO_FEW_DIGITS);
    return 0;
  }
  LONG code = ESCAPE_OK;
  // The digits are consumed whether or not they parse, and the error is the one ParseNumber sets.
  const UWORD value = ParseNumber(text.SubStr(*pos, digits), hex, &code);
  *pos += digits;
  SetError(error, code);
  return value;
}

// After the backslash.
UWORD ReadEscape(const String& text, LONG* pos, LONG end, LONG* error) {
  if (*pos >= end) {
    SetError(error, ESCAPE_TRAILING_BACKSLASH);
    return 0;
  }
  const UWORD e = text.GetChr((*pos)++);
  switch (e) {
    case 'a': return 7;
    case 'b': return 8;
    case 'f': return 12;
    case 'n': return 10;
    case 'r': return 13;
    case 't': return 9;
    case 'v': return 11;
    case 'd': return ReadEscapedNumber(text, pos, end, kDecimalEscapeDigits, FALSE, error);
    case 'u': return ReadEscapedNumber(text, pos, end, kHexEscapeDigits, TRUE, error);
    // Any other character stands for itself, so "\\" gives a backslash and "\?" a literal question
    // mark that never becomes a mark.
    default: return e;
  }
}

// The pattern characters, the backslash and the double quote.
Bool NeedsEscape(UWORD c) {
  switch (c) {
    case '"':
    case '*':
    case '?':
    case '[':
    case '\\':
    case ']':
    case '|': return TRUE;
    default: return FALSE;
  }
}

Bool IsAllowedChar(UWORD c, Bool anyCharacter) {
  // The first range is printable ASCII. The second runs from U+00A0 to U+FFFD, so characters below
  // 0x20, 0x7F to 0x9F, U+FFFE and U+FFFF are refused.
  if (anyCharacter) return c != 0;
  return (c >= 0x0020 && c <= 0x007E) || (c >= 0x00A0 && c <= 0xFFFD);
}

}  // namespace

UWORD ToUpperChar(UWORD c) {
  const CaseRange* row = FindCaseRange(c);
  if (!row) return c;
  switch (row->type) {
    // In EVEN_UPPER rows the even codes are upper case and each odd code is its upper case plus
    // delta: with delta 1, an odd c maps to c - 1.
    case CASE_RANGE_EVEN_UPPER: return IsOdd(c) ? Shifted(c, -row->delta) : c;
    case CASE_RANGE_ODD_UPPER: return IsEven(c) ? Shifted(c, -row->delta) : c;
    case CASE_RANGE_LOWER:
    // Rows with a zero delta carry the other case, if any, in upperSpecial.
    case CASE_RANGE_IPA: return row->delta ? Shifted(c, -row->delta) : SpecialOr(row->upperSpecial, c);
    case CASE_RANGE_TITLE: return SpecialOr(row->upperSpecial, c);
    default: return c;
  }
}

UWORD ToLowerChar(UWORD c) {
  const CaseRange* row = FindCaseRange(c);
  if (!row) return c;
  switch (row->type) {
    case CASE_RANGE_UPPER: return row->delta ? Shifted(c, row->delta) : SpecialOr(row->lowerSpecial, c);
    case CASE_RANGE_EVEN_UPPER: return IsEven(c) ? Shifted(c, row->delta) : c;
    case CASE_RANGE_ODD_UPPER: return IsOdd(c) ? Shifted(c, row->delta) : c;
    case CASE_RANGE_TITLE: return SpecialOr(row->lowerSpecial, c);
    default: return c;
  }
}

LONG GetCharCase(UWORD c) {
  const CaseRange* row = FindCaseRange(c);
  if (!row) return CHAR_CASE_NONE;
  switch (row->type) {
    case CASE_RANGE_UPPER: return CHAR_CASE_UPPER;
    case CASE_RANGE_EVEN_UPPER: return IsEven(c) ? CHAR_CASE_UPPER : CHAR_CASE_LOWER;
    case CASE_RANGE_ODD_UPPER: return IsOdd(c) ? CHAR_CASE_UPPER : CHAR_CASE_LOWER;
    case CASE_RANGE_LOWER:
    case CASE_RANGE_IPA: return CHAR_CASE_LOWER;
    default: return CHAR_CASE_NONE;
  }
}

LONG HexDigitValue(UWORD c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

String ToUpperCase(const String& text) {
  // Doubling covers the worst case, a text made only of U+00DF.
  CTextBuilder result(2 * Length(text));  // every U+00DF doubles
  for (LONG i = 0; i < text.GetLength(); ++i) AppendUpper(result, text.GetChr(i));
  return result.Text();
}

String ToLowerCase(const String& text) {
  CTextBuilder result(Length(text));
  for (LONG i = 0; i < text.GetLength(); ++i) result.Append(ToLowerChar(text.GetChr(i)));
  return result.Text();
}

String ToTitleCase(const String& text) {
  const LONG length = text.GetLength();
  CTextBuilder result(Length(text) + 1);  // one U+00DF may double
  LONG i = 0;
  // Leading characters without case are copied unchanged, the first cased one is upper-cased, and
  // every character after it is lower-cased.
  for (; i < length && GetCharCase(text.GetChr(i)) == CHAR_CASE_NONE; ++i) result.Append(text.GetChr(i));
  if (i < length) AppendUpper(result, text.GetChr(i++));
  for (; i < length; ++i) result.Append(ToLowerChar(text.GetChr(i)));
  return result.Text();
}

UWORD ParseNumber(const String& digits, Bool hex, LONG* error) {
  if (digits.GetLength() == 0) {
    SetError(error, ESCAPE_NO_DIGITS);
    return 0;
  }
  // Set to OK first; each failure below overwrites it and returns 0.
  SetError(error, ESCAPE_OK);
  const LONG base = hex ? 16 : 10;
  LONG value = 0;
  for (LONG i = 0; i < digits.GetLength(); ++i) {
    const UWORD c = digits.GetChr(i);
    if (!(hex ? IsHexDigitChar(c) : IsDigitChar(c))) {
      SetError(error, hex ? ESCAPE_BAD_HEX_DIGIT : ESCAPE_BAD_DECIMAL_DIGIT);
      return 0;
    }
    // Checked at every digit, so the value never grows past 16 * 65535 + 15.
    value = value * base + HexDigitValue(c);
    // Decimal "65536" passes its first four digits (6553), then 6553 * 10 + 6 = 65536 exceeds the
    // limit and gives 0 with ESCAPE_NUMBER_TOO_LARGE.
    if (value > kLargestNumber) {
      SetError(error, ESCAPE_NUMBER_TOO_LARGE);
      return 0;
    }
  }
  return static_cast<UWORD>(value);
}

UWORD ReadEscapedChar(const String& text, LONG* pos, LONG length, Bool markPatternChars, LONG* error) {
  SetError(error, ESCAPE_OK);
  // The end is clamped to the text, so the digits of an escape are never read past either bound;
  // the caller must leave a character at *pos.
  const LONG end = std::min(length, text.GetLength());
  const UWORD c = text.GetChr((*pos)++);
  if (IsEscapeChar(c)) return ReadEscape(text, pos, end, error);
  if (markPatternChars && IsPatternChar(c)) return PatternMark(c);
  return c;
}

String DecodeEscapes(const String& text, Bool anyCharacter, Bool markPatternChars, LONG* error) {
  SetError(error, ESCAPE_OK);
  const LONG length = text.GetLength();
  CTextBuilder result(Length(text));
  LONG pos = 0;
  while (pos < length) {
    LONG code = ESCAPE_OK;
    const UWORD c = ReadEscapedChar(text, &pos, length, markPatternChars, &code);
    if (code == ESCAPE_OK && !IsAllowedChar(c, anyCharacter)) code = ESCAPE_CHAR_NOT_ALLOWED;
    if (code != ESCAPE_OK) {
      SetError(error, code);
      break;
    }
    result.Append(c);
  }
  return result.Text();
}

String EscapePatternChars(const String& text) {
  // Doubling covers a text where every character needs a backslash.
  CTextBuilder result(2 * Length(text));
  for (LONG i = 0; i < text.GetLength(); ++i) {
    const UWORD c = text.GetChr(i);
    if (NeedsEscape(c)) result.Append('\\');
    result.Append(c);
  }
  return result.Text();
}

String StripQuotes(const String& text) {
  const LONG length = text.GetLength();
  // One pair is removed only when the text starts and ends with a quote: "\"a\"" gives "a", "\"\""
  // gives an empty text, and a lone "\"" stays as it is.
  if (length >= 2 && text.GetChr(0) == '"' && text.GetChr(length - 1) == '"') return text.SubStr(1, length - 2);
  return text;
}

String AddQuotes(const String& text) { return String("\"") + text + String("\""); }
