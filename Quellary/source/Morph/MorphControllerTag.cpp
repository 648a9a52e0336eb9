#include "MorphControllerTag.h"

#include "QuellaryIds.h"
#include "Registration.h"

NodeData* MorphControllerTag::Alloc() { return NewObj<MorphControllerTag>(); }

Bool RegisterMorphControllerTag() {
  return RegisterNamedTag(ID_MORPHCONTROLLERTAG, IDS_MORPHCONTROLLERTAG, 11, MorphControllerTag::Alloc,
                          "Tmorphcontrollertag", "morphcontrollertag.tif");
}
