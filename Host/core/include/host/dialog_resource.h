#ifndef HOST_DIALOG_RESOURCE_H
#define HOST_DIALOG_RESOURCE_H

#include <string>
#include <vector>

#include "host/resources.h"

// What the headless host and its tests reach in the host library.
#pragma GCC visibility push(default)

// A dialog resource, res/dialogs/<id>.dlg: the gadgets of one dialog, one a
// line, in the order in which the window shows them,
//
//   title <string id>
//   <kind> <id> [name <string id>] [disabled]
//
// with kind one of static (a label), text (a text field), check (a check
// box), radio (a radio box), button, listview (a list gadget). `name` is the
// gadget's caption; `disabled` makes it start disabled. A title line may come
// once. Every string id is a numbered string of the same resource; a gadget
// id may appear only once. # starts a comment line.

namespace host {

enum class GadgetKind { Static, Text, Check, Radio, Button, ListView };

struct GadgetEntry {
  LONG id = 0;
  GadgetKind kind = GadgetKind::Static;
  String name;
  bool enabled = true;
};

struct DialogResource {
  String title;
  std::vector<GadgetEntry> gadgets;
};

bool ParseDialogResource(const std::string& content, const HostResource& strings, DialogResource* dialog,
                         std::string* error);
// Loads res/dialogs/<id>.dlg of the resource.
bool LoadDialogResource(const HostResource& resource, LONG id, DialogResource* dialog, std::string* error);

}  // namespace host

#pragma GCC visibility pop

#endif
