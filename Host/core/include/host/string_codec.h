#ifndef HOST_STRING_CODEC_H
#define HOST_STRING_CODEC_H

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

}  // namespace host

#pragma GCC visibility pop

#endif
