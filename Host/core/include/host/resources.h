#ifndef HOST_RESOURCES_H
#define HOST_RESOURCES_H

#include <map>
#include <string>

#include "c4d_string.h"

// What the headless host and its tests reach in the host library.
#pragma GCC visibility push(default)

// A plug-in's loaded resource folder.
struct HostResource {
  std::string folder;  // the res folder
  std::map<LONG, String> strings;
};

namespace host {

// Loads <pluginPath>/res: the numbered strings of res/strings.str. Null when
// the folder or the file is missing, the file is malformed or there is no
// memory to read all of it (the reason goes to *error when given).
HostResource* LoadResource(const char* pluginPath, std::string* error = nullptr);
void FreeResource(HostResource* resource);
Bool ResourceString(const HostResource* resource, LONG id, String* text);

// Parses the strings format: one `id "text"` a line, # starts a comment line;
// \" \\ and \n escape inside the quotes; the file is UTF-8. Throws
// std::bad_alloc rather than stopping early without memory.
bool ParseStrings(const std::string& content, std::map<LONG, String>* strings, std::string* error);

}  // namespace host

#pragma GCC visibility pop

#endif
