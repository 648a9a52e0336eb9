#ifndef HOST_STRING_CODEC_H
#define HOST_STRING_CODEC_H

#include <cstdint>
#include <string>
#include <string_view>

#include "c4d_string.h"

// What the headless host and its tests reach in the host library.
#pragma GCC visibility push(default)

namespace host {

// UTF-8 of a String; unpaired surrogates become U+FFFD.
std::string ToUtf8(const String& text);
// A String from UTF-8; FALSE in *valid (when given) for malformed input,
// whose bad bytes become U+FFFD.
String FromUtf8(std::string_view utf8, bool* valid = nullptr);

// How many String operations so far found no memory and left their string
// as it was: work that must not lose text compares it before and after.
int64_t StringsLeftWithoutMemory();

}  // namespace host

#pragma GCC visibility pop

#endif
