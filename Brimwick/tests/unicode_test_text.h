#ifndef BRIMWICK_TESTS_UNICODE_TEST_TEXT_H
#define BRIMWICK_TESTS_UNICODE_TEST_TEXT_H

#include <string>

#include "c4d.h"
#include "host/string_codec.h"

// Strings of 16-bit units in and out of tests, for texts that UTF-8 cannot
// carry (private-use marks, lone units) or that read better as units.
namespace unicode_test {

inline String Text(const std::u16string& units) {
  String text;
  text.SetUcBlock(reinterpret_cast<const UWORD*>(units.data()), static_cast<LONG>(units.size()));
  return text;
}

inline std::u16string Units(const String& text) {
  std::u16string units(static_cast<size_t>(text.GetLength()), u'\0');
  text.GetUcBlock(reinterpret_cast<UWORD*>(&units[0]), text.GetLength());
  return units;
}

inline std::string Utf8(const std::u16string& units) { return host::ToUtf8(Text(units)); }

}  // namespace unicode_test

#endif
