/*
 * Keeps the character classes as process-wide data. Each class has a String built from a fixed
 * text below and a 256-entry flag table filled from that String, and every IsXxxChar test reads
 * only the flags. Until InitCharacterClasses runs, and again after FreeCharacterClasses, every
 * flag is false and every test returns FALSE. The classes overlap, so one character can pass
 * several tests.
 */
#include "CharacterClasses.h"

namespace {

// Its order is the index into kClassTexts, g_classes and g_members, so a class added here needs
// its text at the same position, before kClassCount.
enum CharacterClass {
  kLetter,
  kDigit,
  kHexDigit,
  kPattern,
  kEscape,
  kQuote,
  kAt,
  kDollar,
  kBracket,
  kDyadicOperator,
  kMonadicOperator,
  kComparison,
  kColon,
  kSeparator,
  kSpecial,
  kControl,
  kName,
  kNumber,
  kWhiteSpace,
  kClassCount
};

// Shared by kLetter and kName, so the name class is the letter class plus underscore, dot and the
// ten digits.
#define LATIN1_LETTERS                                                                               \
  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz\xAA\xBA"                                     \
  "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD0\xD1\xD2\xD3\xD4\xD5\xD6"     \
  "\xD8\xD9\xDA\xDB\xDC\xDD\xDE\xDF\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF" \
  "\xF0\xF1\xF2\xF3\xF4\xF5\xF6"                                                                     \
  "\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF"

// The characters of each class, in the order of CharacterClass.
const CHAR* const kClassTexts[kClassCount] = {
    LATIN1_LETTERS,
    "0123456789",
    "0123456789ABCDEFabcdef",
    "*?[]|",
    "\\",
    "\"",
    "@",
    "$",
    "(){}[]",
    "&|+-*/\\^%",
    "!+-",
    "<=>",
    ":",
    ",;",
    "'#~\xB0\xA7\xB5",
    "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0B\x0C\x0E\x0F\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B\x1C"
    "\x1D\x1E\x1F",
    LATIN1_LETTERS "_.0123456789",
    "0123456789.",
    " \t\n\r",
};

#undef LATIN1_LETTERS

constexpr int kLatin1Count = 0x100;

String* g_classes[kClassCount] = {};
// Which Latin-1 characters each class String holds, so that a test costs
// one look-up instead of a search through the String.
bool g_members[kClassCount][kLatin1Count] = {};

// Turns a class String into flags. A class whose String is null keeps all its flags false.
void NoteMembers(CharacterClass which) {
  const String* characters = g_classes[which];
  if (!characters) return;
  for (LONG i = 0; i < characters->GetLength(); ++i) {
    const UWORD chr = characters->GetChr(i);
    // Code unit 0 never becomes a member, and units at 0x100 or above are dropped, which keeps
    // writes inside g_members.
    if (chr != 0 && chr < kLatin1Count) g_members[which][chr] = true;
  }
}

// The bound is tested before the table is read. For example, '|' is in both the pattern text and
// the dyadic-operator text, so IsPatternChar and IsDyadicOperatorChar both return TRUE for it.
Bool Contains(CharacterClass which, UWORD chr) { return chr < kLatin1Count && g_members[which][chr]; }

}  // namespace

void InitCharacterClasses() {
  // Freeing first lets a repeated call release the old Strings and clear the old flags before
  // rebuilding.
  FreeCharacterClasses();
  for (int which = 0; which < kClassCount; ++which) {
    g_classes[which] = NewObj<String>(kClassTexts[which]);
    NoteMembers(static_cast<CharacterClass>(which));
  }
}

void FreeCharacterClasses() {
  for (String*& characters : g_classes) DeleteObj(characters);
  for (auto& members : g_members)
    for (bool& member : members) member = false;
}

Bool IsLetterChar(UWORD chr) { return Contains(kLetter, chr); }
Bool IsDigitChar(UWORD chr) { return Contains(kDigit, chr); }
Bool IsHexDigitChar(UWORD chr) { return Contains(kHexDigit, chr); }
Bool IsPatternChar(UWORD chr) { return Contains(kPattern, chr); }
Bool IsEscapeChar(UWORD chr) { return Contains(kEscape, chr); }
Bool IsQuoteChar(UWORD chr) { return Contains(kQuote, chr); }
Bool IsAtChar(UWORD chr) { return Contains(kAt, chr); }
Bool IsDollarChar(UWORD chr) { return Contains(kDollar, chr); }
Bool IsBracketChar(UWORD chr) { return Contains(kBracket, chr); }
Bool IsDyadicOperatorChar(UWORD chr) { return Contains(kDyadicOperator, chr); }
Bool IsMonadicOperatorChar(UWORD chr) { return Contains(kMonadicOperator, chr); }
Bool IsComparisonChar(UWORD chr) { return Contains(kComparison, chr); }
Bool IsColonChar(UWORD chr) { return Contains(kColon, chr); }
Bool IsSeparatorChar(UWORD chr) { return Contains(kSeparator, chr); }
Bool IsSpecialChar(UWORD chr) { return Contains(kSpecial, chr); }
Bool IsControlChar(UWORD chr) { return Contains(kControl, chr); }
Bool IsNameChar(UWORD chr) { return Contains(kName, chr); }
Bool IsNumberChar(UWORD chr) { return Contains(kNumber, chr); }
Bool IsWhiteSpaceChar(UWORD chr) { return Contains(kWhiteSpace, chr); }
