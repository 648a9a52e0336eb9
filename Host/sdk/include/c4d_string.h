#ifndef C4D_STRING_H
#define C4D_STRING_H

#include "ge_sys_types.h"

// The host's text; a String holds only its handle.
extern "C" {
struct C4D_StringData;
}

// Text of 16-bit Unicode code units. Construction from 8-bit text reads it
// as Latin-1: every byte becomes the code unit of the same value.
class C4D_API String {
 public:
  String();
  String(const CHAR* latin1);
  String(const String& other);
  String(String&& other) noexcept;
  ~String();
  String& operator=(const String& other);
  String& operator=(String&& other) noexcept;

  LONG GetLength() const;
  // 0 for a position outside the text.
  UWORD GetChr(LONG pos) const;
  // Ignored for a position outside the text.
  void SetChr(LONG pos, UWORD chr);
  String SubStr(LONG start, LONG count) const;
  // Copies at most size units into buffer.
  void GetUcBlock(UWORD* buffer, LONG size) const;
  void SetUcBlock(const UWORD* buffer, LONG count);

  // -1, 0 or 1 as this text sorts before, equal to or after other, unit by
  // unit, a shorter text before a longer one that begins with it. Mode 0
  // compares the code units as they are; mode 1 ignores the case of the
  // letters A-Z and a-z (nothing else is folded). Any other mode counts as 0.
  LONG Compare(const String& other, LONG mode = 0) const;

  // The number the text holds, in the forms RealToString writes: a sign,
  // digits with an optional point and fraction, an optional exponent, with
  // blanks around it. Any other text, a value beyond Real's range or a base
  // other than 10 gives 0 and *error TRUE (when error is given; FALSE on
  // success). Units are not modelled: unit and angleType leave the number as
  // it stands.
  Real ToReal(LONG* error = nullptr, LONG unit = 0, LONG angleType = 0, LONG base = 10) const;

  String& operator+=(const String& other);
  friend C4D_API String operator+(const String& a, const String& b);
  friend C4D_API bool operator==(const String& a, const String& b);
  friend C4D_API bool operator!=(const String& a, const String& b);

 private:
  // The host's units, made on the first change; null for an empty text.
  C4D_StringData& Data();

  C4D_StringData* data_ = nullptr;
};

static_assert(sizeof(String) == sizeof(void*), "a String is one host handle");

C4D_API String operator+(const String& a, const String& b);
C4D_API bool operator==(const String& a, const String& b);
C4D_API bool operator!=(const String& a, const String& b);

C4D_API String LongToString(LONG value);
// The value as text. vvor: the least number of digits before the point,
// filled on the left with xchar (-1: as many as needed). nach: the number of
// digits after the point (-1: the fewest that read back as the same value).
// e: exponent form. vvor and nach above 100 count as 100.
C4D_API String RealToString(Real value, LONG vvor = -1, LONG nach = -1, Bool e = FALSE, UWORD xchar = '0');

#endif
