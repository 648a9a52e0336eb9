#ifndef TORSANDI_DISTANCE_LOCAL_TAG_H
#define TORSANDI_DISTANCE_LOCAL_TAG_H

#include "c4d.h"

// General parameters of the tag's container. Object i (1 to 4) is linked at
// DISTANCE_LINK1 + i - 1 and named at DISTANCE_NAME1 + i - 1.
enum : LONG {
  DISTANCE_LINK1 = 1002,
  DISTANCE_NAME1 = 1006,
  DISTANCE_LEVELS_UP = 1010,
  DISTANCE_LEVELS_DOWN = 1011,
  DISTANCE_SPACE = 1013,  // 0 local, else global
  DISTANCE_POSITION_FOLLOW_X = 1015,
  DISTANCE_ROTATION_FOLLOW_H = 1038,
  DISTANCE_OBJECT_COUNT = 1060,  // 2 or less: two, 3: three, 4 or more: four
};

// Each channel has a block of seven ids from its first.
enum : LONG {
  DISTANCE_POSITION_X = 1016,
  DISTANCE_POSITION_Y = 1023,
  DISTANCE_POSITION_Z = 1030,
  DISTANCE_ROTATION_H = 1039,
  DISTANCE_ROTATION_P = 1046,
  DISTANCE_ROTATION_B = 1053,
};

// Offsets within a block.
enum : LONG {
  DISTANCE_ON = 0,
  DISTANCE_WEIGHT1 = 1,  // to DISTANCE_WEIGHT1 + 3 for object 4
  DISTANCE_FACTOR = 5,
  DISTANCE_OFFSET = 6,
};

// Sets its object's position and rotation channels to a weighted mean of the
// same channel of two to four other objects, times a factor plus an offset.
class DistanceLocalTag : public TagData {
 public:
  static NodeData* Alloc();
  Bool Init(GeListNode* node) override;
  void GetBubbleHelp(GeListNode* node, String& text) override;
  Bool GetDEnabling(GeListNode* node, const DescID& id, const GeData& data, LONG flags,
                    const BaseContainer* itemdesc) override;
  LONG Execute(BaseTag* tag, BaseDocument* doc, BaseObject* op, BaseThread* bt, LONG priority, LONG flags) override;
};

Bool RegisterDistanceLocalTag();

#endif
