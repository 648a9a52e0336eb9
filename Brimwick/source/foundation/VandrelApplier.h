#ifndef BRIMWICK_VANDREL_APPLIER_H
#define BRIMWICK_VANDREL_APPLIER_H

#include "c4d.h"

// The walk over an object and everything below it. For every visited object
// ShouldApply comes first, then Apply when it said TRUE, then ShouldDescend
// (always), and only then, depth first in sibling order, the objects below
// it when ShouldDescend said TRUE; the next sibling comes after them.
// Subclasses say per object what to do. Appliers live on their user's stack
// and are never deleted through this class.
class CVandrelApplier {
 public:
  CVandrelApplier();

  virtual Bool Apply(BaseObject* op);
  virtual Bool ShouldApply(BaseObject* op);
  virtual Bool ShouldDescend(BaseObject* op);

  // With TRUE the first failing Apply ends the whole walk with FALSE;
  // otherwise every object is still visited.
  void SetStopOnFailure(Bool value);

  // The objects below parent; with null, every object of the active document.
  // TRUE when every Apply called returned TRUE.
  Bool ApplyToDescendants(BaseObject* parent);
  // Root and the objects below it; with null, as ApplyToDescendants (null).
  Bool ApplyToBranch(BaseObject* root);

 protected:
  ~CVandrelApplier() = default;

 private:
  enum class Next { Stop, Descend, Skip };

  Next Visit(BaseObject* op, Bool& result);
  Bool WalkBelow(BaseObject* parent, BaseObject* first, Bool result);

  LONG stopOnFailure_;
};

#endif
