#ifndef BRIMWICK_VANDREL_FOLD_APPLIER_H
#define BRIMWICK_VANDREL_FOLD_APPLIER_H

#include "../foundation/VandrelApplier.h"

// Folds or unfolds a branch in one object-manager view. Below the start
// object, an object that carries a BlockFoldingTag keeps its branch as it is;
// while force is set (for the start object) the tag is ignored.
class CVandrelFoldApplier : public CVandrelApplier {
 public:
  // unfold 0 folds, any other value unfolds; manager is the view, 1 to 4.
  CVandrelFoldApplier(BaseDocument* document, LONG unfold, LONG force, LONG manager);

  Bool Apply(BaseObject* op) override;
  Bool ShouldApply(BaseObject* op) override;
  // Also ends force: only the first object asked is exempt from the tag.
  Bool ShouldDescend(BaseObject* op) override;

 private:
  LONG unfold_;
  LONG force_;
  LONG manager_;
};

#endif
