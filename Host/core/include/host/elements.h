#ifndef HOST_ELEMENTS_H
#define HOST_ELEMENTS_H

#include "c4d_baselist.h"

// What the headless host and its tests reach in the host library.
#pragma GCC visibility push(default)

namespace host {

// Every living element by its serial number: what makes links weak.
LLONG RegisterElement(BaseList2D* element);
void UnregisterElement(LLONG serial);
BaseList2D* FindElement(LLONG serial);

// Whether BaseObject::Alloc and BaseTag::Alloc know the type: when they still
// return null, the host is out of memory.
bool IsObjectType(LONG type);
bool IsTagType(LONG type);
// Called on every change of a chain of nodes: what the host remembers about
// the hierarchy is forgotten then.
void NoteHierarchyChange();

}  // namespace host

#pragma GCC visibility pop

#endif
