/*
 * Carries out the walk the header describes. Visit handles one object and picks stop, descend or
 * skip. WalkBelow loops over a branch with GetNextInBranch. The two public calls choose where the
 * walk starts. A failing Apply only lowers the running result, unless stopOnFailure_ ends the walk
 * at once.
 */
#include "VandrelApplier.h"

#include "BaseClasses/SceneHelpers.h"

// Off by default, so a walk visits every object even after failures.
CVandrelApplier::CVandrelApplier() : stopOnFailure_(FALSE) {}

Bool CVandrelApplier::Apply(BaseObject*) { return TRUE; }
Bool CVandrelApplier::ShouldApply(BaseObject*) { return TRUE; }
Bool CVandrelApplier::ShouldDescend(BaseObject*) { return TRUE; }

void CVandrelApplier::SetStopOnFailure(Bool value) { stopOnFailure_ = value; }

// result is only ever lowered to FALSE here, so one failure holds for the rest of the walk;
// ShouldDescend is still asked after a failed Apply.
CVandrelApplier::Next CVandrelApplier::Visit(BaseObject* op, Bool& result) {
  if (ShouldApply(op) && !Apply(op)) {
    result = FALSE;
    if (stopOnFailure_) return Next::Stop;
  }
  return ShouldDescend(op) ? Next::Descend : Next::Skip;
}

// A loop, not a recursion per level or sibling: branches of any depth and
// width are walked on a fixed stack.
Bool CVandrelApplier::WalkBelow(BaseObject* parent, BaseObject* first, Bool result) {
  BaseObject* op = first;
  while (op) {
    const Next next = Visit(op, result);
    if (next == Next::Stop) return FALSE;
    // The third argument tells whether op's children come next; a null result ends the walk.
    op = GetNextInBranch(op, parent, next == Next::Descend);
  }
  return result;
}

Bool CVandrelApplier::ApplyToDescendants(BaseObject* parent) {
  if (parent) return WalkBelow(parent, parent->GetDown(), TRUE);
  BaseDocument* doc = GetActiveDocument();
  // Without an active document nothing is visited and the call reports success.
  return doc ? WalkBelow(nullptr, doc->GetFirstObject(), TRUE) : TRUE;
}

Bool CVandrelApplier::ApplyToBranch(BaseObject* root) {
  if (!root) return ApplyToDescendants(nullptr);
  Bool result = TRUE;
  switch (Visit(root, result)) {
    case Next::Stop: return FALSE;
    // Skip leaves the children of root unvisited, so only root's own Apply counts.
    case Next::Skip: return result;
    case Next::Descend: break;
  }
  return WalkBelow(root, root->GetDown(), result);
}
