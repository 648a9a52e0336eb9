#ifndef HOST_DOCUMENTS_H
#define HOST_DOCUMENTS_H

#include <vector>

#include "c4d_basedocument.h"

// What the headless host and its tests reach in the host library.
#pragma GCC visibility push(default)

namespace host {

// The documents the host has open; it owns them. The first one inserted
// becomes active.
void InsertDocument(BaseDocument* doc);
void SetActiveDocument(BaseDocument* doc);
// Closes and frees the document; another one becomes active, if any.
void KillDocument(BaseDocument* doc);
void KillAllDocuments();
const std::vector<BaseDocument*>& Documents();

}  // namespace host

#pragma GCC visibility pop

#endif
