#ifndef BRIMWICK_LAYER_STORAGE_TAG_H
#define BRIMWICK_LAYER_STORAGE_TAG_H

#include "c4d.h"

// Keeps a scene's layers as entry strings in its container. A change of its
// data opens the layer dialog and makes it read the layers again.
class LayerStorageTag : public TagData {
 public:
  static NodeData* Alloc();
  Bool Init(GeListNode* node) override;
  Bool Message(GeListNode* node, LONG type, void* data) override;
  // The name, the free text and the number of layers.
  void GetBubbleHelp(GeListNode* node, String& text) override;
};

Bool RegisterLayerStorageTag();

#endif
