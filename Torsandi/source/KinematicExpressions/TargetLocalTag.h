#ifndef TORSANDI_TARGET_LOCAL_TAG_H
#define TORSANDI_TARGET_LOCAL_TAG_H

#include "c4d.h"

// Parameters of the tag's container.
enum : LONG {
  TARGET_NAME = 1001,
  TARGET_LEVELS_UP = 1002,
  TARGET_LEVELS_DOWN = 1003,
  TARGET_AIM_PITCH = 1004,
  TARGET_LINK = 1006,
};

// Turns its object's z axis towards a target, in the parent's frame: the
// heading always, the pitch unless switched off, the bank never.
class TargetLocalTag : public TagData {
 public:
  static NodeData* Alloc();
  Bool Init(GeListNode* node) override;
  void GetBubbleHelp(GeListNode* node, String& text) override;
  LONG Execute(BaseTag* tag, BaseDocument* doc, BaseObject* op, BaseThread* bt, LONG priority, LONG flags) override;
};

Bool RegisterTargetLocalTag();

#endif
