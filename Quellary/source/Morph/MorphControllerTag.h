#ifndef MORPH_CONTROLLER_TAG_H
#define MORPH_CONTROLLER_TAG_H

#include "c4d.h"

// Blends the targets on either side of a morph position onto the base shape.
class MorphControllerTag : public TagData {
 public:
  static NodeData* Alloc();
};

Bool RegisterMorphControllerTag();

#endif
