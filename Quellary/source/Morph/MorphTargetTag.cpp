#include "MorphTargetTag.h"

#include "QuellaryIds.h"
#include "Registration.h"

NodeData* MorphTargetTag::Alloc() { return NewObj<MorphTargetTag>(); }

Bool RegisterMorphTargetTag() {
  return RegisterNamedTag(ID_MORPHTARGETTAG, IDS_MORPHTARGETTAG, 3, MorphTargetTag::Alloc, "Tmorphtargettag",
                          "morphtargettag.tif");
}
