/*
 * Writes or copies visibility modes on the objects a branch walk visits, and records an undo
 * change for each object before touching it when a document was given. The write applier uses
 * IsOpen as both its apply filter and its descend filter, so a blocked object is skipped together
 * with everything below it. The copy applier has no filter: it reads one mode and stores it in the
 * other.
 */
#include "VandrelVisibilityApplier.h"

#include "BrimwickIds.h"

CVandrelVisibilityApplier::CVandrelVisibilityApplier(BaseDocument* document, const VisibilityWrite& write)
    : document_(document), write_(write) {}

Bool CVandrelVisibilityApplier::Apply(BaseObject* op) {
  if (!op) return TRUE;
  if (document_) document_->AddUndo(UNDO_CHANGE, op);
  if (write_.render) op->SetMode(OBJECT_MODE_RENDER, write_.mode);
  if (write_.editor) op->SetMode(OBJECT_MODE_EDITOR, write_.mode);
  return TRUE;
}

Bool CVandrelVisibilityApplier::IsOpen(BaseObject* op) const {
  if (!op) return FALSE;
  // Blocking tags count only when respectBlocking is set, and a null object is never open.
  return !write_.respectBlocking || !FindTag(op, ID_BLOCKVISIBILITYTAG);
}

Bool CVandrelVisibilityApplier::ShouldApply(BaseObject* op) { return IsOpen(op); }
Bool CVandrelVisibilityApplier::ShouldDescend(BaseObject* op) { return IsOpen(op); }

CVandrelVisibilityCopyApplier::CVandrelVisibilityCopyApplier(BaseDocument* document, VisibilityCopy direction)
    : document_(document), direction_(direction) {}

Bool CVandrelVisibilityCopyApplier::Apply(BaseObject* op) {
  if (!op) return TRUE;
  if (document_) document_->AddUndo(UNDO_CHANGE, op);
  if (direction_ == VisibilityCopy::RenderToEditor)
    op->SetMode(OBJECT_MODE_EDITOR, op->GetMode(OBJECT_MODE_RENDER));
  else
    op->SetMode(OBJECT_MODE_RENDER, op->GetMode(OBJECT_MODE_EDITOR));
  return TRUE;
}
