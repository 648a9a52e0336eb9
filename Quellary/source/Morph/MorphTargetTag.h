#ifndef MORPH_TARGET_TAG_H
#define MORPH_TARGET_TAG_H

#include "c4d.h"

// Records a target shape as differences from its base tag's rest shape.
class MorphTargetTag : public TagData {
 public:
  static NodeData* Alloc();
};

Bool RegisterMorphTargetTag();

#endif
