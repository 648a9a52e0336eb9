#ifndef BRIMWICK_BLOCK_VISIBILITY_TAG_H
#define BRIMWICK_BLOCK_VISIBILITY_TAG_H

#include "c4d.h"

// Exempts its object's branch from the commands that set visibility. It has
// no parameters: carrying it is the whole mark.
class BlockVisibilityTag : public TagData {
 public:
  static NodeData* Alloc();
  void GetBubbleHelp(GeListNode* node, String& text) override;
};

Bool RegisterBlockVisibilityTag();

#endif
