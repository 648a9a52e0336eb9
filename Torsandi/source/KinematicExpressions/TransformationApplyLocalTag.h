#ifndef TORSANDI_TRANSFORMATION_APPLY_LOCAL_TAG_H
#define TORSANDI_TRANSFORMATION_APPLY_LOCAL_TAG_H

#include "c4d.h"

// General parameters of the tag's container.
enum : LONG {
  APPLY_SOURCE_LINK = 1002,
  APPLY_SOURCE_NAME = 1003,
  APPLY_LEVELS_UP = 1004,
  APPLY_LEVELS_DOWN = 1005,
};

// Each driven channel has a block of ten ids from its first.
enum : LONG {
  APPLY_ROTATION_H = 1008,
  APPLY_ROTATION_P = 1020,
  APPLY_ROTATION_B = 1032,
  APPLY_POSITION_X = 1045,
  APPLY_POSITION_Y = 1057,
  APPLY_POSITION_Z = 1069,
  APPLY_SCALE_X = 1082,
  APPLY_SCALE_Y = 1094,
  APPLY_SCALE_Z = 1106,
};

// Offsets within a block.
enum : LONG {
  APPLY_ON = 0,
  APPLY_CHANNEL = 1,  // source channel, 0 to 17
  APPLY_MODE = 2,     // 0 local, 1 global, else not applied
  APPLY_FACTOR = 3,
  APPLY_OFFSET = 4,
  APPLY_SOFT = 5,
  APPLY_SOFT_MINIMUM = 6,
  APPLY_SOFT_MAXIMUM = 7,
  APPLY_SOFT_TYPE = 8,
  APPLY_SOFT_SHAPE = 9,
};

// A source object's transformation, taken once per evaluation; rotations in
// radians. Source channels 0-2 are local position, 3-5 local rotation, 6-8
// local scale, 9-11 global position, 12-14 global rotation, 15-17 global scale.
struct SourceChannels {
  Vector localPos;
  Vector localRot;
  Vector localScale;
  Vector globalPos;
  Vector globalRot;
  Vector globalScale;
};

// Drives its object's rotation, position and scale channels from channels of
// a source object, through factor, offset and soft limits.
class TransformationApplyLocalTag : public TagData {
 public:
  static NodeData* Alloc();
  Bool Init(GeListNode* node) override;
  void GetBubbleHelp(GeListNode* node, String& text) override;
  Bool GetDEnabling(GeListNode* node, const DescID& id, const GeData& data, LONG flags,
                    const BaseContainer* itemdesc) override;
  LONG Execute(BaseTag* tag, BaseDocument* doc, BaseObject* op, BaseThread* bt, LONG priority, LONG flags) override;
};

// The source channel's value, rotations in degrees; 0.0 outside 0 to 17.
Real GetSourceChannelValue(LONG channel, const SourceChannels& source);
// Short text of a channel's source and mode for the help text.
String GetSourceChannelDesc(LONG channel, LONG mode);

Bool RegisterTransformationApplyLocalTag();

#endif
