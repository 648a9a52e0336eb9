/*
 * Converts between String's UTF-16 code units and UTF-8 bytes. ToUtf8 joins surrogate pairs into
 * one code point and writes any unpaired surrogate as U+FFFD. FromUtf8 decodes sequence by
 * sequence, puts U+FFFD in place of each byte that does not start a well-formed sequence, and
 * reports through valid whether any did.
 */
#include "host/string_codec.h"

#include <vector>

namespace host {
namespace {

// Picks the shortest of the one- to four-byte forms by value: U+00E9 is below 0x800, so it becomes
// 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

bool IsHighSurrogate(UWORD u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(UWORD u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

std::string ToUtf8(const String& text) {
  std::string out;
  const LONG n = text.GetLength();
  for (LONG i = 0; i < n; ++i) {
    const UWORD u = text.GetChr(i);
    if (IsHighSurrogate(u) && i + 1 < n && IsLowSurrogate(text.GetChr(i + 1))) {
      const UWORD low = text.GetChr(++i);
      // For D83D DE00 this gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (low - 0xDC00));
    } else if (IsHighSurrogate(u) || IsLowSurrogate(u)) {
      AppendUtf8(out, 0xFFFD);
    } else {
      AppendUtf8(out, u);
    }
  }
  return out;
}

String FromUtf8(std::string_view utf8, bool* valid) {
  std::vector<UWORD> units;
  units.reserve(utf8.size());
  bool ok = true;
  size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1, cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, cp = lead & 0x07;
    } else {
      // A continuation byte, or any byte from 0xF8 up, cannot start a sequence.
      extra = -1;
    }
    // The sequence must fit in the input and each continuation byte must be 10xxxxxx; E2 82 AC
    // builds 0x02, then 0x82, then 0x20AC.
    bool good = extra >= 0 && i + static_cast<size_t>(extra) < utf8.size();
    if (good) {
      for (int k = 1; k <= extra; ++k) {
        const unsigned char c = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
        if ((c & 0xC0) != 0x80) {
          good = false;
          break;
        }
        cp = (cp << 6) | (c & 0x3F);
      }
    }
    static const char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (values below the smallest one that needs this length), values past
    // U+10FFFF and surrogate code points; kMinimum is indexed only when good holds, so extra is 0
    // to 3 there.
    if (good && (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) good = false;
    if (!good) {
      ok = false;
      units.push_back(0xFFFD);
      // Only the lead byte is skipped, so each byte of a broken sequence can yield its own U+FFFD.
      ++i;
      continue;
    }
    if (cp >= 0x10000) {
      units.push_back(static_cast<UWORD>(0xD800 + ((cp - 0x10000) >> 10)));
      units.push_back(static_cast<UWORD>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    } else {
      units.push_back(static_cast<UWORD>(cp));
    }
    i += static_cast<size_t>(extra) + 1;
  }
  if (valid) *valid = ok;
  String result;
  result.SetUcBlock(units.data(), static_cast<LONG>(units.size()));
  return result;
}

}  // namespace host
