#include <algorithm>
#include <charconv>
#include <cmath>
#include <new>
#include <string>
#include <system_error>

#include "c4d_string.h"
#include "host/string_codec.h"

namespace {

int64_t g_leftWithoutMemory = 0;

// String operations never throw: one that cannot get memory leaves the
// string as it was (a new string stays empty).
template <typename Change>
void Changed(Change change) noexcept {
  try {
    change();
  } catch (const std::bad_alloc&) {
    ++g_leftWithoutMemory;
  }
}

}  // namespace

int64_t host::StringsLeftWithoutMemory() { return g_leftWithoutMemory; }

String::String() = default;

String::String(const CHAR* latin1) {
  if (!latin1) return;
  Changed([&] {
    std::u16string units;
    for (const CHAR* c = latin1; *c; ++c) units.push_back(static_cast<char16_t>(static_cast<UCHAR>(*c)));
    units_ = std::move(units);
  });
}

String::String(const String& other) {
  Changed([&] { units_ = other.units_; });
}
String::String(String&& other) noexcept = default;
String::~String() = default;

String& String::operator=(const String& other) {
  Changed([&] { units_ = other.units_; });
  return *this;
}

String& String::operator=(String&& other) noexcept = default;

LONG String::GetLength() const { return static_cast<LONG>(units_.size()); }

UWORD String::GetChr(LONG pos) const {
  if (pos < 0 || pos >= GetLength()) return 0;
  return units_[static_cast<size_t>(pos)];
}

void String::SetChr(LONG pos, UWORD chr) {
  if (pos < 0 || pos >= GetLength()) return;
  units_[static_cast<size_t>(pos)] = static_cast<char16_t>(chr);
}

String String::SubStr(LONG start, LONG count) const {
  String result;
  if (start < 0 || count <= 0 || start >= GetLength()) return result;
  Changed([&] { result.units_ = units_.substr(static_cast<size_t>(start), static_cast<size_t>(count)); });
  return result;
}

void String::GetUcBlock(UWORD* buffer, LONG size) const {
  if (!buffer || size <= 0) return;
  const LONG n = std::min(size, GetLength());
  for (LONG i = 0; i < n; ++i) buffer[i] = units_[static_cast<size_t>(i)];
}

void String::SetUcBlock(const UWORD* buffer, LONG count) {
  if (!buffer || count <= 0) {
    units_.clear();
    return;
  }
  Changed([&] { units_.assign(reinterpret_cast<const char16_t*>(buffer), static_cast<size_t>(count)); });
}

namespace {

UWORD FoldAsciiCase(UWORD chr) { return chr >= 'A' && chr <= 'Z' ? static_cast<UWORD>(chr + ('a' - 'A')) : chr; }

}  // namespace

LONG String::Compare(const String& other, LONG mode) const {
  const size_t common = std::min(units_.size(), other.units_.size());
  for (size_t i = 0; i < common; ++i) {
    UWORD mine = units_[i];
    UWORD theirs = other.units_[i];
    if (mode == 1) {
      mine = FoldAsciiCase(mine);
      theirs = FoldAsciiCase(theirs);
    }
    if (mine != theirs) return mine < theirs ? -1 : 1;
  }
  if (units_.size() == other.units_.size()) return 0;
  return units_.size() < other.units_.size() ? -1 : 1;
}

namespace {

// The text as ASCII without the blanks around it; false for any other unit.
bool NumberText(const std::u16string& units, std::string* text) {
  const size_t first = units.find_first_not_of(u' ');
  if (first == std::u16string::npos) return false;
  const size_t last = units.find_last_not_of(u' ');
  for (size_t i = first; i <= last; ++i) {
    if (units[i] > 127) return false;
    text->push_back(static_cast<char>(units[i]));
  }
  return true;
}

bool ParseReal(const std::string& text, Real* value) {
  const size_t start = text.size() > 1 && text[0] == '+' && text[1] != '-' ? 1 : 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data() + start, end, *value);
  return result.ec == std::errc() && result.ptr == end && std::isfinite(*value);
}

}  // namespace

Real String::ToReal(LONG* error, LONG, LONG, LONG base) const {
  std::string text;
  Real value = 0.0f;
  bool ok = false;
  Changed([&] { ok = base == 10 && NumberText(units_, &text) && ParseReal(text, &value); });
  if (error) *error = ok ? FALSE : TRUE;
  return ok ? value : 0.0f;
}

String& String::operator+=(const String& other) {
  Changed([&] { units_ += other.units_; });
  return *this;
}

String operator+(const String& a, const String& b) {
  String result;
  Changed([&] { result.units_ = a.units_ + b.units_; });
  return result;
}

bool operator==(const String& a, const String& b) { return a.units_ == b.units_; }
bool operator!=(const String& a, const String& b) { return a.units_ != b.units_; }

String LongToString(LONG value) { return String(std::to_string(value).c_str()); }

namespace {

// Enough for any Real in fixed form with the longest fraction allowed.
constexpr LONG kMaxDigits = 100;
constexpr size_t kRealTextSize = 64 + kMaxDigits;

std::string RealDigits(Real value, LONG nach, Bool e) {
  char buffer[kRealTextSize];
  const std::chars_format format = e ? std::chars_format::scientific : std::chars_format::fixed;
  const std::to_chars_result result =
      nach < 0 ? std::to_chars(buffer, buffer + sizeof buffer, value, format)
               : std::to_chars(buffer, buffer + sizeof buffer, value, format, std::min(nach, kMaxDigits));
  return std::string(buffer, result.ptr);
}

// RealToString's text, with the standard library's failures.
std::u16string RealUnits(Real value, LONG vvor, LONG nach, Bool e, UWORD xchar) {
  const std::string digits = RealDigits(value, nach, e);
  const size_t sign = digits.compare(0, 1, "-") == 0 ? 1 : 0;
  const LONG before = static_cast<LONG>(std::min(digits.find_first_of(".e", sign), digits.size()) - sign);
  std::u16string units(digits.begin(), digits.begin() + static_cast<std::ptrdiff_t>(sign));
  for (LONG i = before; i < std::min(vvor, kMaxDigits); ++i) units.push_back(static_cast<char16_t>(xchar));
  units.append(digits.begin() + static_cast<std::ptrdiff_t>(sign), digits.end());
  return units;
}

}  // namespace

String RealToString(Real value, LONG vvor, LONG nach, Bool e, UWORD xchar) {
  String text;
  Changed([&] {
    const std::u16string units = RealUnits(value, vvor, nach, e, xchar);
    text.SetUcBlock(reinterpret_cast<const UWORD*>(units.data()), static_cast<LONG>(units.size()));
  });
  return text;
}
