/*
 * Returns the object after op in a depth-first pre-order walk, optionally skipping op's children.
 */
#include "host/walk.h"

namespace host {

BaseObject* NextInPreOrder(BaseObject* op, bool skipBranch) {
  if (!skipBranch && op->GetDown()) return op->GetDown();
  while (op && !op->GetNext()) op = op->GetUp();
  return op ? op->GetNext() : nullptr;
}

}  // namespace host
