#ifndef BRIMWICK_VANDREL_VISIBILITY_APPLIER_H
#define BRIMWICK_VANDREL_VISIBILITY_APPLIER_H

#include "../foundation/VandrelApplier.h"

// Both record each object in document's open undo step (type 40) before they
// change it; without a document they record nothing.

// One visibility mode (MODE_ON, MODE_OFF or MODE_UNDEF) for the editor mode,
// the render mode or both. With respectBlocking an object that carries a
// BlockVisibilityTag is skipped with its whole branch, the start object too.
struct VisibilityWrite {
  LONG mode = MODE_ON;
  Bool editor = FALSE;
  Bool render = FALSE;
  Bool respectBlocking = TRUE;
};

// Writes the mode into every object of a branch.
class CVandrelVisibilityApplier : public CVandrelApplier {
 public:
  CVandrelVisibilityApplier(BaseDocument* document, const VisibilityWrite& write);

  Bool Apply(BaseObject* op) override;
  Bool ShouldApply(BaseObject* op) override;
  Bool ShouldDescend(BaseObject* op) override;

 private:
  Bool IsOpen(BaseObject* op) const;

  BaseDocument* document_;
  VisibilityWrite write_;
};

enum class VisibilityCopy { EditorToRender, RenderToEditor };

// Copies one visibility mode onto the other on every object of a branch,
// blocking tags or not.
class CVandrelVisibilityCopyApplier : public CVandrelApplier {
 public:
  CVandrelVisibilityCopyApplier(BaseDocument* document, VisibilityCopy direction);

  Bool Apply(BaseObject* op) override;

 private:
  BaseDocument* document_;
  VisibilityCopy direction_;
};

#endif
