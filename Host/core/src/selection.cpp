// The active objects and tags of a document. The selection is BIT_ACTIVE in
// the elements' bits, so it goes wherever an element goes (undo records,
// scene files); an index of the active elements finds it without a walk.
#include "host/selection.h"

#include <unordered_set>
#include <vector>

#include "c4d_atomarray.h"
#include "c4d_basedocument.h"
#include "c4d_basetag.h"
#include "host/walk.h"

namespace {

// Never destroyed: elements that outlive static destruction still unregister.
std::unordered_set<BaseList2D*>& ActiveElements() {
  static auto* active = new std::unordered_set<BaseList2D*>;
  return *active;
}

// The document's active elements of that type, in no particular order.
std::vector<BaseList2D*> ActiveIn(const BaseDocument* doc, LONG type) {
  std::vector<BaseList2D*> found;
  for (BaseList2D* element : ActiveElements())
    if (element->IsInstanceOf(type) && element->GetDocument() == doc) found.push_back(element);
  return found;
}

bool IsActive(const BaseList2D* element) { return element->GetBit(BIT_ACTIVE); }

bool IsSelectionMode(LONG mode) { return mode == SELECTION_NEW || mode == SELECTION_ADD || mode == SELECTION_SUB; }

// Applies a mode to one element of the document; SELECTION_NEW first clears
// every other element of that type.
void Select(BaseDocument* doc, BaseList2D* element, LONG type, LONG mode) {
  if (!IsSelectionMode(mode) || (element && element->GetDocument() != doc)) return;
  if (mode == SELECTION_NEW)
    for (BaseList2D* active : ActiveIn(doc, type)) active->DelBit(BIT_ACTIVE);
  if (!element) return;
  if (mode == SELECTION_SUB)
    element->DelBit(BIT_ACTIVE);
  else
    element->SetBit(BIT_ACTIVE);
}

}  // namespace

namespace host {

void NoteActive(BaseList2D* element, bool active) {
  if (active)
    ActiveElements().insert(element);
  else
    ActiveElements().erase(element);
}

}  // namespace host

// Pre-order needs a walk only when there are two or more to put in order.
void BaseDocument::GetActiveObjects(AtomArray* selection, Bool children) const {
  if (!selection) return;
  selection->Flush();
  const std::vector<BaseList2D*> active = ActiveIn(this, Obase);
  if (active.size() <= 1) {
    for (BaseList2D* object : active) selection->Append(object);
    return;
  }
  BaseObject* op = GetFirstObject();
  while (op) {
    const bool isActive = IsActive(op);
    if (isActive) selection->Append(op);
    op = host::NextInPreOrder(op, isActive && !children);
  }
}

void BaseDocument::GetActiveTags(AtomArray* selection) const {
  if (!selection) return;
  selection->Flush();
  const std::vector<BaseList2D*> active = ActiveIn(this, Tbase);
  if (active.size() <= 1) {
    for (BaseList2D* tag : active) selection->Append(tag);
    return;
  }
  for (BaseObject* op = GetFirstObject(); op; op = host::NextInPreOrder(op))
    for (BaseTag* tag = op->GetFirstTag(); tag; tag = tag->GetNext())
      if (IsActive(tag)) selection->Append(tag);
}

void BaseDocument::SetActiveObject(BaseObject* object, LONG mode) { Select(this, object, Obase, mode); }

void BaseDocument::SetActiveTag(BaseTag* tag, LONG mode) { Select(this, tag, Tbase, mode); }
