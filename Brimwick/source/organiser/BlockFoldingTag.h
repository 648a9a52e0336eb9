#ifndef BRIMWICK_BLOCK_FOLDING_TAG_H
#define BRIMWICK_BLOCK_FOLDING_TAG_H

#include "c4d.h"

// Exempts its object's branch from folding started above it. It has no
// parameters: carrying it is the whole mark.
class BlockFoldingTag : public TagData {
 public:
  static NodeData* Alloc();
  void GetBubbleHelp(GeListNode* node, String& text) override;
};

Bool RegisterBlockFoldingTag();

#endif
