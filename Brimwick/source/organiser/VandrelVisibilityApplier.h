#ifndef BRIMWICK_VANDREL_VISIBILITY_APPLIER_H
#define BRIMWICK_VANDREL_VISIBILITY_APPLIER_H

#include "../foundation/VandrelApplier.h"

// Both record each object in document's open undo step (type 40) before they
// change it; without a document they record nothing.

// Writes one visibility mode into the editor mode, the render mode or both of
// every object of a branch. With respectBlocking an object that carries a
// BlockVisibilityTag is skipped with its whole branch, the start object too.
class CVandrelVisibilityApplier : public CVandrelApplier {
 public:
  CVandrelVisibilityApplier(BaseDocument* document, LONG mode, LONG render, LONG editor, LONG respectBlocking);

  Bool Apply(BaseObject* op) override;
  Bool ShouldApply(BaseObject* op) override;
  Bool ShouldDescend(BaseObject* op) override;

 private:
  Bool IsOpen(BaseObject* op) const;

  BaseDocument* document;
  LONG mode;
  LONG render;
  LONG editor;
  LONG respectBlocking;
};

// Copies one visibility mode onto the other on every object of a branch,
// blocking tags or not: a nonzero direction writes the editor mode from the
// render mode, zero the render mode from the editor mode.
class CVandrelVisibilityCopyApplier : public CVandrelApplier {
 public:
  CVandrelVisibilityCopyApplier(BaseDocument* document, LONG direction);

  Bool Apply(BaseObject* op) override;

 private:
  BaseDocument* document;
  LONG direction;
};

#endif
