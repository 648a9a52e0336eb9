#ifndef BRIMWICK_ACTIVE_BRANCHES_H
#define BRIMWICK_ACTIVE_BRANCHES_H

#include "c4d.h"

// What every branch command does with the document: walk (object) on each
// active object in the host's order, an active object below another one too;
// elements that are not objects are skipped. FALSE for no document or when
// the element array cannot be allocated. Without active objects nothing else
// happens; otherwise the walks form one undo step when undoStep is set, and
// a refresh request follows.
template <typename Walk>
Bool WalkActiveBranches(BaseDocument* doc, Bool undoStep, Walk walk) {
  if (!doc) return FALSE;
  AtomArray* active = AtomArray::Alloc();
  if (!active) return FALSE;
  doc->GetActiveObjects(active, TRUE);
  if (active->GetCount() > 0) {
    if (undoStep) doc->StartUndo();
    for (LONG i = 0; i < active->GetCount(); ++i) {
      C4DAtom* element = active->GetIndex(i);
      if (element && element->IsInstanceOf(Obase)) walk(static_cast<BaseObject*>(element));
    }
    if (undoStep) doc->EndUndo();
    EventAdd(EVENT_NONE);
  }
  AtomArray::Free(active);
  return TRUE;
}

#endif
