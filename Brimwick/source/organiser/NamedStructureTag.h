#ifndef BRIMWICK_NAMED_STRUCTURE_TAG_H
#define BRIMWICK_NAMED_STRUCTURE_TAG_H

#include "c4d.h"

// Gives its object structure names, as one name-list text at container id
// NAMEDSTRUCTURETAG_NAMES (read and written by CNameList).
class NamedStructureTag : public TagData {
 public:
  static NodeData* Alloc();
  Bool Init(GeListNode* node) override;
  void GetBubbleHelp(GeListNode* node, String& text) override;
};

Bool RegisterNamedStructureTag();

#endif
