#ifndef BRIMWICK_ACTIVE_BRANCHES_H
#define BRIMWICK_ACTIVE_BRANCHES_H

#include "ActiveObjects.h"

// What every branch command does with the document: walk (object) on each
// active object in the host's order, an active object below another one too;
// elements that are not objects are skipped. FALSE for no document or when
// the element array cannot be allocated. Without active objects nothing else
// happens; otherwise the walks form one undo step when undoStep is set, and
// a refresh request follows.
template <typename Walk>
Bool WalkActiveBranches(BaseDocument* doc, Bool undoStep, Walk walk) {
  const CActiveObjects active(doc);
  if (!active.IsTaken()) return FALSE;
  if (active.GetCount() == 0) return TRUE;
  if (undoStep) doc->StartUndo();
  active.ForEach(walk);
  if (undoStep) doc->EndUndo();
  EventAdd(EVENT_NONE);
  return TRUE;
}

#endif
