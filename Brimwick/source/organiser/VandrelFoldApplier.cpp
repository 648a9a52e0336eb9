#include "VandrelFoldApplier.h"

#include "BrimwickIds.h"

CVandrelFoldApplier::CVandrelFoldApplier(BaseDocument*, LONG unfold, LONG force, LONG manager)
    : unfold_(unfold), force_(force), manager_(manager) {}

Bool CVandrelFoldApplier::Apply(BaseObject* op) {
  if (!op || manager_ < 1 || manager_ > 4) return TRUE;
  op->ChangeNBit(NBIT_OM1_FOLD + manager_ - 1, unfold_ ? NBITCONTROL_SET : NBITCONTROL_CLEAR);
  return TRUE;
}

Bool CVandrelFoldApplier::ShouldApply(BaseObject* op) {
  if (!op) return FALSE;
  return force_ || !FindTag(op, ID_BLOCKFOLDINGTAG);
}

Bool CVandrelFoldApplier::ShouldDescend(BaseObject* op) {
  if (!op) return FALSE;
  const Bool descend = ShouldApply(op);
  force_ = 0;
  return descend;
}
