#ifndef HOST_DESCRIPTION_RESOURCE_H
#define HOST_DESCRIPTION_RESOURCE_H

#include <string>
#include <vector>

#include "c4d_description.h"
#include "host/resources.h"

// What the headless host and its tests reach in the host library.
#pragma GCC visibility push(default)

// A description resource, res/description/<Name>.res: one entry a line,
//
//   <kind> <id> [group <id>] [name <string id>] [min <n>] [max <n>] [step <n>] [cycle <value>:<string id> ...]
//
// with kind one of group, bool, long, real, vector, string, link, button,
// separator, static. `group` names the entry's parent group (none: the top
// level); names and cycle texts are numbered strings of the same resource.
// # starts a comment line.

namespace host {

struct DescEntry {
  DescID id;
  BaseContainer settings;
  DescID group;
};

bool ParseDescription(const std::string& content, const HostResource& strings, std::vector<DescEntry>* entries,
                      std::string* error);
// Loads res/description/<name>.res of the resource.
bool LoadDescriptionResource(const HostResource& resource, const String& name, std::vector<DescEntry>* entries,
                             std::string* error);

}  // namespace host

#pragma GCC visibility pop

#endif
