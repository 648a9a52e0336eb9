#ifndef HOST_WALK_H
#define HOST_WALK_H

#include "c4d_baseobject.h"

// What the headless host and its tests reach in the host library.
#pragma GCC visibility push(default)

namespace host {

// The object after op in pre-order (an object, its children, then its next
// sibling), past op's branch when skipBranch; null at the end. The host's
// walks use it instead of recursion, so that trees of any depth are safe.
BaseObject* NextInPreOrder(BaseObject* op, bool skipBranch = false);

}  // namespace host

#pragma GCC visibility pop

#endif
