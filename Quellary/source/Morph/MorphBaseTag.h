#ifndef MORPH_BASE_TAG_H
#define MORPH_BASE_TAG_H

#include "c4d.h"

// Records an object's rest shape and puts it back on every evaluation.
class MorphBaseTag : public TagData {
 public:
  static NodeData* Alloc();
  Bool Init(GeListNode* node) override;
};

Bool RegisterMorphBaseTag();

#endif
