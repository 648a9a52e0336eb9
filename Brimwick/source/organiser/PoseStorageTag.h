#ifndef BRIMWICK_POSE_STORAGE_TAG_H
#define BRIMWICK_POSE_STORAGE_TAG_H

#include "c4d.h"

// Keeps a scene's poses as entry strings in its container. A change of its
// data opens the pose dialog and makes it read the poses again.
class PoseStorageTag : public TagData {
 public:
  static NodeData* Alloc();
  Bool Init(GeListNode* node) override;
  Bool Message(GeListNode* node, LONG type, void* data) override;
  // The name, the free text, the number of poses and of joint entries.
  void GetBubbleHelp(GeListNode* node, String& text) override;
};

Bool RegisterPoseStorageTag();

#endif
