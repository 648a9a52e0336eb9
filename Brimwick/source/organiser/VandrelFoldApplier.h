#ifndef BRIMWICK_VANDREL_FOLD_APPLIER_H
#define BRIMWICK_VANDREL_FOLD_APPLIER_H

#include "../foundation/VandrelApplier.h"

enum class FoldAction { Fold, Unfold };

// What a fold walk does, and in which object-manager view.
struct FoldRequest {
  FoldAction action = FoldAction::Fold;
  // The view, 1 to 4.
  LONG manager = 1;
  // The start object is folded even when it carries a BlockFoldingTag.
  Bool forceStart = TRUE;
};

// Folds or unfolds a branch in one object-manager view. Below the start
// object, an object that carries a BlockFoldingTag keeps its branch as it is.
class CVandrelFoldApplier : public CVandrelApplier {
 public:
  CVandrelFoldApplier(BaseDocument* document, const FoldRequest& request);

  Bool Apply(BaseObject* op) override;
  Bool ShouldApply(BaseObject* op) override;
  // Also ends force: only the first object asked is exempt from the tag.
  Bool ShouldDescend(BaseObject* op) override;

 private:
  const FoldAction action_;
  const LONG manager_;
  // Set while the start object is asked about.
  Bool force_;
};

#endif
