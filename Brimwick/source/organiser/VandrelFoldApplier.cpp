#include "VandrelFoldApplier.h"

#include "BrimwickIds.h"

CVandrelFoldApplier::CVandrelFoldApplier(BaseDocument* document, LONG unfold, LONG force, LONG manager)
    : document(document), unfold(unfold), force(force), manager(manager) {}

Bool CVandrelFoldApplier::Apply(BaseObject* op) {
  if (!op || manager < 1 || manager > 4) return TRUE;
  op->ChangeNBit(NBIT_OM1_FOLD + manager - 1, unfold ? NBITCONTROL_SET : NBITCONTROL_CLEAR);
  return TRUE;
}

Bool CVandrelFoldApplier::ShouldApply(BaseObject* op) {
  if (!op) return FALSE;
  return force || !FindTag(op, ID_BLOCKFOLDINGTAG);
}

Bool CVandrelFoldApplier::ShouldDescend(BaseObject* op) {
  if (!op) return FALSE;
  const Bool descend = ShouldApply(op);
  force = 0;
  return descend;
}
