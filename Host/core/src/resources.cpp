#include "host/resources.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <sstream>
#include <utility>

#include "host/string_codec.h"

namespace host {
namespace {

// Streams swallow a failed allocation and stop early, so the file is read
// in one piece of its own size and the count of bytes read checked.
bool ReadFile(const std::string& path, std::string* content) {
  std::error_code failure;
  const std::uintmax_t size = std::filesystem::file_size(std::filesystem::u8path(path), failure);
  // A file larger than a string can hold is refused before anything is allocated.
  if (failure || size > content->max_size()) return false;
  std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
  if (!in) return false;
  content->resize(static_cast<size_t>(size));
  in.read(content->data(), static_cast<std::streamsize>(size));
  // A short read, such as a file that shrank after file_size, fails the load.
  return static_cast<std::uintmax_t>(in.gcount()) == size;
}

bool Fail(std::string* error, const std::string& text) {
  if (error) *error = text;
  return false;
}

// The quoted text starting at line[pos] (the opening quote), unescaped.
bool ParseQuoted(const std::string& line, size_t pos, std::string* text, size_t* end) {
  // False for a missing opening or closing quote or an unknown escape; on success end is just past
  // the closing quote, so for "a\"b" text becomes a"b.
  if (pos >= line.size() || line[pos] != '"') return false;
  for (size_t i = pos + 1; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      *end = i + 1;
      return true;
    }
    if (c != '\\') {
      text->push_back(c);
      continue;
    }
    // A backslash at the end of the line has nothing to escape.
    if (++i >= line.size()) return false;
    switch (line[i]) {
      case '"': text->push_back('"'); break;
      case '\\': text->push_back('\\'); break;
      case 'n': text->push_back('\n'); break;
      default: return false;
    }
  }
  return false;
}

bool IsBlank(const std::string& text, size_t from) {
  return text.find_first_not_of(" \t\r", from) == std::string::npos;
}

}  // namespace

bool ParseStrings(const std::string& content, std::map<LONG, String>* strings, std::string* error) {
  std::istringstream in(content);
  // A line that finds no memory throws instead of ending the file early.
  in.exceptions(std::ios::badbit);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#') continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    // errno is cleared because strtol sets it only on overflow; the range check also rejects
    // values that fit a long but not a LONG.
    errno = 0;
    char* idEnd = nullptr;
    const long id = std::strtol(line.c_str() + start, &idEnd, 10);
    // idEnd still at the start means no digits were found.
    if (idEnd == line.c_str() + start || errno == ERANGE || id < INT32_MIN || id > INT32_MAX)
      return Fail(error, where + "expected a string id");
    // Only spaces and tabs may separate the id from the opening quote.
    const size_t quote = line.find_first_not_of(" \t", static_cast<size_t>(idEnd - line.c_str()));
    std::string text;
    size_t end = 0;
    // Only blanks may follow the closing quote, so a second text or trailing words are errors.
    if (quote == std::string::npos || !ParseQuoted(line, quote, &text, &end) || !IsBlank(line, end))
      return Fail(error, where + "expected one quoted text after the id");
    bool valid = true;
    String value = FromUtf8(text, &valid);
    if (!valid) return Fail(error, where + "the text is not UTF-8");
    // An empty result for non-empty text counts as a failed allocation and is thrown, so
    // LoadResource reports out of memory instead of keeping an empty string.
    if (value.GetLength() == 0 && !text.empty()) throw std::bad_alloc();
    // emplace keeps the first entry for an id, and a repeat is reported with its id.
    if (!strings->emplace(static_cast<LONG>(id), std::move(value)).second)
      return Fail(error, where + "string " + std::to_string(id) + " is given twice");
  }
  return true;
}

namespace {

HostResource* LoadWholeResource(const char* pluginPath, std::string* error) {
  if (!pluginPath || !*pluginPath) {
    Fail(error, "no plug-in path");
    return nullptr;
  }
  // The unique_ptr frees the half-built resource on every error and on a thrown bad_alloc; release
  // hands it over only at the end.
  auto resource = std::make_unique<HostResource>();
  resource->folder = std::string(pluginPath) + "/res";
  std::string content;
  const std::string file = resource->folder + "/strings.str";
  std::string reason;
  if (!ReadFile(file, &content))
    reason = "cannot read " + file;
  else if (!ParseStrings(content, &resource->strings, &reason))
    reason = file + ", " + reason;
  if (!reason.empty()) {
    Fail(error, reason);
    return nullptr;
  }
  return resource.release();
}

}  // namespace

// A resource is loaded whole or not at all: registrations must not find a
// name missing because its line found no memory.
HostResource* LoadResource(const char* pluginPath, std::string* error) {
  try {
    return LoadWholeResource(pluginPath, error);
  } catch (const std::bad_alloc&) {
    Fail(error, "out of memory");
    return nullptr;
  }
}

void FreeResource(HostResource* resource) { delete resource; }

// On FALSE, text is unchanged: the resource, the target or the id is missing.
Bool ResourceString(const HostResource* resource, LONG id, String* text) {
  if (!resource || !text) return FALSE;
  auto it = resource->strings.find(id);
  if (it == resource->strings.end()) return FALSE;
  *text = it->second;
  return TRUE;
}

}  // namespace host
