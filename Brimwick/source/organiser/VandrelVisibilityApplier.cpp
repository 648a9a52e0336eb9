#include "VandrelVisibilityApplier.h"

#include "BrimwickIds.h"

CVandrelVisibilityApplier::CVandrelVisibilityApplier(BaseDocument* document, LONG mode, LONG render, LONG editor,
                                                     LONG respectBlocking)
    : document(document), mode(mode), render(render), editor(editor), respectBlocking(respectBlocking) {}

Bool CVandrelVisibilityApplier::Apply(BaseObject* op) {
  if (!op) return TRUE;
  if (document) document->AddUndo(UNDO_CHANGE_MODES, op);
  if (render) op->SetMode(OBJECT_MODE_RENDER, mode);
  if (editor) op->SetMode(OBJECT_MODE_EDITOR, mode);
  return TRUE;
}

Bool CVandrelVisibilityApplier::IsOpen(BaseObject* op) const {
  if (!op) return FALSE;
  return !respectBlocking || !FindTag(op, ID_BLOCKVISIBILITYTAG);
}

Bool CVandrelVisibilityApplier::ShouldApply(BaseObject* op) { return IsOpen(op); }
Bool CVandrelVisibilityApplier::ShouldDescend(BaseObject* op) { return IsOpen(op); }

CVandrelVisibilityCopyApplier::CVandrelVisibilityCopyApplier(BaseDocument* document, LONG direction)
    : document(document), direction(direction) {}

Bool CVandrelVisibilityCopyApplier::Apply(BaseObject* op) {
  if (!op) return TRUE;
  if (document) document->AddUndo(UNDO_CHANGE_MODES, op);
  if (direction)
    op->SetMode(OBJECT_MODE_EDITOR, op->GetMode(OBJECT_MODE_RENDER));
  else
    op->SetMode(OBJECT_MODE_RENDER, op->GetMode(OBJECT_MODE_EDITOR));
  return TRUE;
}
