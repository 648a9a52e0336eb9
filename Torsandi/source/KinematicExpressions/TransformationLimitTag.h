#ifndef TORSANDI_TRANSFORMATION_LIMIT_TAG_H
#define TORSANDI_TRANSFORMATION_LIMIT_TAG_H

#include "c4d.h"

// Each channel has four ids from its first: limit type (HardLimit), mode
// (0 local, 1 global), minimum and maximum. Rotations are limited in degrees.
enum : LONG {
  LIMIT_ROTATION_H = 1003,
  LIMIT_ROTATION_P = 1007,
  LIMIT_ROTATION_B = 1011,
  LIMIT_POSITION_X = 1016,
  LIMIT_POSITION_Y = 1020,
  LIMIT_POSITION_Z = 1024,
  LIMIT_SCALE_X = 1029,
  LIMIT_SCALE_Y = 1033,
  LIMIT_SCALE_Z = 1037,
};

// Offsets within a channel.
enum : LONG {
  LIMIT_TYPE = 0,
  LIMIT_MODE = 1,
  LIMIT_MINIMUM = 2,
  LIMIT_MAXIMUM = 3,
};

// Clamps its object's rotation, position and scale channels, local or global,
// with hard limits.
class TransformationLimitTag : public TagData {
 public:
  static NodeData* Alloc();
  Bool Init(GeListNode* node) override;
  void GetBubbleHelp(GeListNode* node, String& text) override;
  Bool GetDEnabling(GeListNode* node, const DescID& id, const GeData& data, LONG flags,
                    const BaseContainer* itemdesc) override;
  LONG Execute(BaseTag* tag, BaseDocument* doc, BaseObject* op, BaseThread* bt, LONG priority, LONG flags) override;
};

Bool LimitTypeUsesMinimum(LONG type);
Bool LimitTypeUsesMaximum(LONG type);
// "(--)" for an unused channel, else its mode and bounds in parentheses.
String GetLimitChannelText(LONG type, LONG mode, Real minimum, Real maximum);

Bool RegisterTransformationLimitTag();

#endif
