/*
 * Sets or clears one view's fold bit on each object the walk applies to; only the first object
 * asked may ignore a BlockFoldingTag.
 */
#include "VandrelFoldApplier.h"

#include "BrimwickIds.h"

CVandrelFoldApplier::CVandrelFoldApplier(BaseDocument*, const FoldRequest& request)
    : action_(request.action), manager_(request.manager), force_(request.forceStart) {}

Bool CVandrelFoldApplier::Apply(BaseObject* op) {
  if (!op || manager_ < 1 || manager_ > 4) return TRUE;
  // Unfold sets the bit and fold clears it; view 2 uses the bit after NBIT_OM1_FOLD.
  op->ChangeNBit(NBIT_OM1_FOLD + manager_ - 1, action_ == FoldAction::Unfold ? NBITCONTROL_SET : NBITCONTROL_CLEAR);
  return TRUE;
}

Bool CVandrelFoldApplier::ShouldApply(BaseObject* op) {
  if (!op) return FALSE;
  return force_ || !FindTag(op, ID_BLOCKFOLDINGTAG);
}

Bool CVandrelFoldApplier::ShouldDescend(BaseObject* op) {
  if (!op) return FALSE;
  const Bool descend = ShouldApply(op);
  force_ = FALSE;
  return descend;
}
