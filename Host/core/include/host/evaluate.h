#ifndef HOST_EVALUATE_H
#define HOST_EVALUATE_H

#include "c4d_basedocument.h"

// What the headless host and its tests reach in the host library.
#pragma GCC visibility push(default)

namespace host {

// One evaluation of the scene: objects in pre-order (an object before its
// children, children before the next sibling), and on each object its
// evaluated tags (registered with TAG_EXPRESSION) in their order, each
// Execute called once.
void EvaluateDocument(BaseDocument* doc);
// Execute of one tag alone, on its object and document; -1 when the tag
// takes no part in evaluation.
LONG ExecuteTag(BaseTag* tag);

}  // namespace host

#pragma GCC visibility pop

#endif
