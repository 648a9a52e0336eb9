/*
 * Checks a controller's target list in one pass during construction. A stored count over kMaxCount
 * ends the check at once. Otherwise each block's position and link are checked in order, which
 * gathers the smallest and largest positions and the first base tag named; the range and base
 * checks run after that. Fail prints each error and clears passed_, so one check can report
 * several errors.
 */
#include "MorphTargetListCheck.h"

#include "MorphTagSupport.h"

MorphTargetListCheck::MorphTargetListCheck(const MorphTargetBlocks& blocks) {
  // Blocks past kMaxCount would share ids with the description's separators.
  if (blocks.StoredCount() > MorphTargetBlocks::kMaxCount) {
    Fail(IDS_CONTROLLER_TOO_MANY);
    return;
  }
  CheckBlocks(blocks);
  // The comparisons are exact, so a list that starts at 0.001 fails here.
  if (smallest_ != 0.0f) Fail(IDS_CONTROLLER_FIRST_NOT_0);
  if (largest_ != 100.0f) Fail(IDS_CONTROLLER_LAST_NOT_100);
  if (!baseTag_) Fail(IDS_CONTROLLER_NO_BASE);
}

void MorphTargetListCheck::CheckBlocks(const MorphTargetBlocks& blocks) {
  const LONG count = blocks.Count();
  Real previousPosition = 0.0f;
  for (LONG i = 0; i < count; ++i) {
    const Real position = blocks.Position(i);
    // previousPosition starts at 0, but CheckPosition ignores it for block 0.
    CheckPosition(position, i, previousPosition);
    CheckLink(blocks.LinkedTag(i), blocks.GetDocument());
    previousPosition = position;
  }
}

void MorphTargetListCheck::CheckPosition(Real position, LONG block, Real previousPosition) {
  // Written so that a position that is no number counts as outside.
  if (!(position >= 0.0f && position <= 100.0f)) Fail(IDS_CONTROLLER_OUT_OF_RANGE);
  if (block > 0 && previousPosition > position) Fail(IDS_CONTROLLER_DESCENDING);
  if (block > 0 && previousPosition == position) Fail(IDS_CONTROLLER_SAME_POSITION);
  if (position < smallest_) smallest_ = position;
  if (position > largest_) largest_ = position;
}

void MorphTargetListCheck::CheckLink(BaseTag* linked, BaseDocument* doc) {
  if (!linked) {
    Fail(IDS_CONTROLLER_NO_LINK);
  } else if (linked->GetType() == ID_MORPHBASETAG) {
    AcceptBase(linked, IDS_CONTROLLER_OTHER_BASE);
  } else if (linked->GetType() == ID_MORPHTARGETTAG) {
    // A target tag counts through the base tag it links, which may be null. A null base leaves
    // baseTag_ unset, so a later block can still set it, and with none at all the no-base error
    // follows.
    AcceptBase(GetLinkedBaseTag(linked->GetDataInstance(), doc), IDS_CONTROLLER_TARGET_OF_OTHER_BASE);
  } else {
    Fail(IDS_CONTROLLER_WRONG_TAG);
  }
}

// The first base named becomes the list's base; naming another one later is
// an error.
void MorphTargetListCheck::AcceptBase(BaseTag* base, LONG conflictString) {
  if (!baseTag_)
    baseTag_ = base;
  else if (base != baseTag_)
    Fail(conflictString);
}

void MorphTargetListCheck::Fail(LONG stringId) {
  GePrint(GeLoadString(stringId));
  passed_ = FALSE;
}
