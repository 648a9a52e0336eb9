/*
 * Implements String as a lazily allocated block of UTF-16 code units, with comparison, number
 * parsing and number formatting. A String holds a null data pointer until something writes to it;
 * Data() then takes a block from a small pool, and destructors and move assignment give blocks
 * back to that pool. Every change that may allocate runs inside Changed, which catches
 * std::bad_alloc and counts it instead of letting it escape. Readers go through Units, which
 * treats a null block as the empty text.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <new>
#include <string>
#include <system_error>

#include "c4d_string.h"
#include "host/string_codec.h"

struct C4D_StringData {
  std::u16string units;
};

namespace {

// Counts the changes that Changed dropped for want of memory; StringsLeftWithoutMemory reports it
// and nothing here resets it.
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

// A parse makes and drops short texts by the hundred thousand; their data is
// kept for the next text instead of going back to the allocator each time.
// The host calls plug-ins from one thread.
class KeptData {
 public:
  // Returns the block given back most recently, which Give has already cleared, or a new block
  // when the pool is empty.
  C4D_StringData* Take() {
    if (count_ == 0) return new C4D_StringData();
    return kept_[--count_];
  }
  void Give(C4D_StringData* data) {
    if (!data) return;
    // A full pool, or a block whose buffer grew past kLargest units, frees the block instead, so
    // the pool holds at most 64 blocks and keeps no large buffers; clear keeps the capacity, so a
    // reused block needs no new buffer for texts of up to 64 units.
    if (count_ == kKept || data->units.capacity() > kLargest) {
      delete data;
      return;
    }
    data->units.clear();
    kept_[count_++] = data;
  }

 private:
  static constexpr size_t kKept = 64;
  static constexpr size_t kLargest = 64;
  C4D_StringData* kept_[kKept];
  size_t count_ = 0;
};

// Never destroyed: strings that static objects hold go after it.
KeptData& Kept() {
  static KeptData* kept = new KeptData();
  return *kept;
}

// A null block reads as this one shared empty text, so reading never allocates.
const std::u16string& Units(const C4D_StringData* data) {
  static const std::u16string empty;
  return data ? data->units : empty;
}

}  // namespace

int64_t host::StringsLeftWithoutMemory() { return g_leftWithoutMemory; }
C4D_StringData& String::Data() {
  if (!data_) data_ = Kept().Take();
  return *data_;
}

String::String() = default;

String::String(const CHAR* latin1) {
  if (!latin1) return;
  Changed([&] {
    std::u16string units;
    for (const CHAR* c = latin1; *c; ++c) units.push_back(static_cast<char16_t>(static_cast<UCHAR>(*c)));
    Data().units = std::move(units);
  });
}

String::String(const String& other) {
  // A source with no block leaves this string without one too.
  if (other.data_) Changed([&] { Data().units = other.data_->units; });
}

String::String(String&& other) noexcept : data_(other.data_) { other.data_ = nullptr; }

String::~String() { Kept().Give(data_); }

String& String::operator=(const String& other) {
  // Unlike the copy constructor, this takes a block even when other is empty.
  if (this != &other) Changed([&] { Data().units = Units(other.data_); });
  return *this;
}

String& String::operator=(String&& other) noexcept {
  if (this != &other) {
    // The block this string held goes back to the pool before it takes other's; other is left with
    // none, which reads as empty.
    Kept().Give(data_);
    data_ = other.data_;
    other.data_ = nullptr;
  }
  return *this;
}

LONG String::GetLength() const { return static_cast<LONG>(Units(data_).size()); }

UWORD String::GetChr(LONG pos) const {
  // Positions out of range read as 0 and are ignored by SetChr; an empty string may have no block,
  // and this check keeps data_ from being read then.
  if (pos < 0 || pos >= GetLength()) return 0;
  return data_->units[static_cast<size_t>(pos)];
}

void String::SetChr(LONG pos, UWORD chr) {
  if (pos < 0 || pos >= GetLength()) return;
  data_->units[static_cast<size_t>(pos)] = static_cast<char16_t>(chr);
}

String String::SubStr(LONG start, LONG count) const {
  String result;
  // substr stops at the text's end, so start 2 and count 10 on "abcde" give "cde".
  if (start < 0 || count <= 0 || start >= GetLength()) return result;
  Changed([&] { result.Data().units = data_->units.substr(static_cast<size_t>(start), static_cast<size_t>(count)); });
  return result;
}

void String::GetUcBlock(UWORD* buffer, LONG size) const {
  if (!buffer || size <= 0) return;
  // Copies at most size units and writes no terminator; the buffer past the text's length is left
  // as it was.
  const LONG n = std::min(size, GetLength());
  for (LONG i = 0; i < n; ++i) buffer[i] = data_->units[static_cast<size_t>(i)];
}

void String::SetUcBlock(const UWORD* buffer, LONG count) {
  // A null buffer or a count of zero or less empties the string without taking a block.
  if (!buffer || count <= 0) {
    if (data_) data_->units.clear();
    return;
  }
  Changed([&] { Data().units.assign(reinterpret_cast<const char16_t*>(buffer), static_cast<size_t>(count)); });
}

namespace {

UWORD FoldAsciiCase(UWORD chr) { return chr >= 'A' && chr <= 'Z' ? static_cast<UWORD>(chr + ('a' - 'A')) : chr; }

}  // namespace

// Compares code unit by code unit; mode 1 folds only A to Z to lower case, and a text that is a
// prefix of the other sorts first: "ab" against "abc" gives -1, "AB" against "ab" in mode 1 gives
// 0.
LONG String::Compare(const String& other, LONG mode) const {
  const std::u16string& units = Units(data_);
  const std::u16string& others = Units(other.data_);
  const size_t common = std::min(units.size(), others.size());
  for (size_t i = 0; i < common; ++i) {
    UWORD mine = units[i];
    UWORD theirs = others[i];
    if (mode == 1) {
      mine = FoldAsciiCase(mine);
      theirs = FoldAsciiCase(theirs);
    }
    if (mine != theirs) return mine < theirs ? -1 : 1;
  }
  if (units.size() == others.size()) return 0;
  return units.size() < others.size() ? -1 : 1;
}

namespace {

// The text as ASCII without the blanks around it; false for any other unit.
bool NumberText(const std::u16string& units, std::string* text) {
  // Only the space character counts as a blank; an empty or all-space text fails.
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
  // std::from_chars rejects a leading plus, so one is skipped unless a minus follows: "+2.5"
  // parses as 2.5, while "+-2" keeps its plus and fails.
  const size_t start = text.size() > 1 && text[0] == '+' && text[1] != '-' ? 1 : 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data() + start, end, *value);
  // The whole text must be consumed, and the finite check turns down "inf" and "nan", which
  // from_chars accepts.
  return result.ec == std::errc() && result.ptr == end && std::isfinite(*value);
}

}  // namespace

Real String::ToReal(LONG* error, LONG, LONG, LONG base) const {
  std::string text;
  Real value = 0.0f;
  bool ok = false;
  // Only base 10 is read and the two unnamed arguments are ignored; any failure, running out of
  // memory included, sets *error to TRUE and returns 0.
  Changed([&] { ok = base == 10 && NumberText(Units(data_), &text) && ParseReal(text, &value); });
  if (error) *error = ok ? FALSE : TRUE;
  return ok ? value : 0.0f;
}

String& String::operator+=(const String& other) {
  Changed([&] { Data().units += Units(other.data_); });
  return *this;
}

String operator+(const String& a, const String& b) {
  String result;
  Changed([&] { result.Data().units = Units(a.data_) + Units(b.data_); });
  return result;
}

bool operator==(const String& a, const String& b) { return Units(a.data_) == Units(b.data_); }
bool operator!=(const String& a, const String& b) { return !(a == b); }

String LongToString(LONG value) { return String(std::to_string(value).c_str()); }

namespace {

// Enough for any Real in fixed form with the longest fraction allowed.
constexpr LONG kMaxDigits = 100;
constexpr size_t kRealTextSize = 64 + kMaxDigits;

std::string RealDigits(Real value, LONG nach, Bool e) {
  char buffer[kRealTextSize];
  const std::chars_format format = e ? std::chars_format::scientific : std::chars_format::fixed;
  // A negative nach asks for the shortest text that reads back as the same value; otherwise nach
  // is the digit count after the point, or the exponent's mantissa, capped at kMaxDigits.
  const std::to_chars_result result =
      nach < 0 ? std::to_chars(buffer, buffer + sizeof buffer, value, format)
               : std::to_chars(buffer, buffer + sizeof buffer, value, format, std::min(nach, kMaxDigits));
  return std::string(buffer, result.ptr);
}

// RealToString's text, with the standard library's failures.
std::u16string RealUnits(Real value, LONG vvor, LONG nach, Bool e, UWORD xchar) {
  const std::string digits = RealDigits(value, nach, e);
  const size_t sign = digits.compare(0, 1, "-") == 0 ? 1 : 0;
  // before counts the digits ahead of the point or the exponent, leaving out the sign; with
  // neither, it counts all the digits after the sign.
  const LONG before = static_cast<LONG>(std::min(digits.find_first_of(".e", sign), digits.size()) - sign);
  std::u16string units(digits.begin(), digits.begin() + static_cast<std::ptrdiff_t>(sign));
  // Fill characters go between the sign and the digits until vvor digits stand before the point,
  // with vvor capped at kMaxDigits: -3.25 with vvor 4 and xchar '0' gives before 1, three fills
  // and "-0003.25".
  for (LONG i = before; i < std::min(vvor, kMaxDigits); ++i) units.push_back(static_cast<char16_t>(xchar));
  units.append(digits.begin() + static_cast<std::ptrdiff_t>(sign), digits.end());
  return units;
}

}  // namespace

String RealToString(Real value, LONG vvor, LONG nach, Bool e, UWORD xchar) {
  String text;
  Changed([&] {
    // A failed allocation here or in RealUnits leaves text empty.
    const std::u16string units = RealUnits(value, vvor, nach, e, xchar);
    text.SetUcBlock(reinterpret_cast<const UWORD*>(units.data()), static_cast<LONG>(units.size()));
  });
  return text;
}
