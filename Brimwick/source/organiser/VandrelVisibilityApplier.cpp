#include "VandrelVisibilityApplier.h"

#include "BrimwickIds.h"

CVandrelVisibilityApplier::CVandrelVisibilityApplier(BaseDocument* document, const VisibilityWrite& write)
    : document(document), write(write) {}

Bool CVandrelVisibilityApplier::Apply(BaseObject* op) {
  if (!op) return TRUE;
  if (document) document->AddUndo(UNDO_CHANGE_MODES, op);
  if (write.render) op->SetMode(OBJECT_MODE_RENDER, write.mode);
  if (write.editor) op->SetMode(OBJECT_MODE_EDITOR, write.mode);
  return TRUE;
}

Bool CVandrelVisibilityApplier::IsOpen(BaseObject* op) const {
  if (!op) return FALSE;
  return !write.respectBlocking || !FindTag(op, ID_BLOCKVISIBILITYTAG);
}

Bool CVandrelVisibilityApplier::ShouldApply(BaseObject* op) { return IsOpen(op); }
Bool CVandrelVisibilityApplier::ShouldDescend(BaseObject* op) { return IsOpen(op); }

CVandrelVisibilityCopyApplier::CVandrelVisibilityCopyApplier(BaseDocument* document, VisibilityCopy direction)
    : document(document), direction(direction) {}

Bool CVandrelVisibilityCopyApplier::Apply(BaseObject* op) {
  if (!op) return TRUE;
  if (document) document->AddUndo(UNDO_CHANGE_MODES, op);
  if (direction == VisibilityCopy::RenderToEditor)
    op->SetMode(OBJECT_MODE_EDITOR, op->GetMode(OBJECT_MODE_RENDER));
  else
    op->SetMode(OBJECT_MODE_RENDER, op->GetMode(OBJECT_MODE_EDITOR));
  return TRUE;
}
