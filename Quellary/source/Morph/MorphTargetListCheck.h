#ifndef MORPH_TARGET_LIST_CHECK_H
#define MORPH_TARGET_LIST_CHECK_H

#include "MorphTargetBlocks.h"
#include "c4d.h"

// The setup check of a morph controller's target list, run on every
// evaluation: the positions must rise from 0 to 100, and every block must
// link the one morph base tag or a target of it. Every error found is
// printed as its numbered string.
class MorphTargetListCheck {
 public:
  explicit MorphTargetListCheck(const MorphTargetBlocks& blocks);

  Bool Passed() const { return passed_; }
  // The morph base tag the list names, or null.
  BaseTag* GetBaseTag() const { return baseTag_; }

 private:
  void CheckBlocks(const MorphTargetBlocks& blocks);
  void CheckPosition(Real position, LONG block, Real previousPosition);
  void CheckLink(BaseTag* linked, BaseDocument* doc);
  void AcceptBase(BaseTag* base, LONG conflictString);
  void Fail(LONG stringId);

  BaseTag* baseTag_ = nullptr;
  // With no blocks the list neither starts at 0 nor ends at 100.
  Real smallest_ = 101.0f;
  Real largest_ = -1.0f;
  Bool passed_ = TRUE;
};

#endif
