#ifndef TORSANDI_SPLINE_CONTROLLER_TAG_H
#define TORSANDI_SPLINE_CONTROLLER_TAG_H

#include "c4d.h"

// Parameters of the tag's container.
enum : LONG {
  SPLINE_POINT_LINK = 1002,
  SPLINE_RIGHT_TANGENT_LINK = 1003,
  SPLINE_LEFT_TANGENT_LINK = 1004,
  SPLINE_POINT_INDEX = 1005,
  SPLINE_POINT_NAME = 1006,
  SPLINE_RIGHT_TANGENT_NAME = 1007,
  SPLINE_LEFT_TANGENT_NAME = 1008,
  SPLINE_LEVELS_UP = 1009,
  SPLINE_LEVELS_DOWN = 1010,
  SPLINE_POINT_GLOBAL = 1012,  // nonzero: the driver's global position in spline coordinates
  SPLINE_RIGHT_TANGENT_GLOBAL = 1013,
  SPLINE_LEFT_TANGENT_GLOBAL = 1014,
};

// Moves one point of its spline to a driver object and sets the point's
// right and left tangents from two more drivers.
class SplineControllerTag : public TagData {
 public:
  static NodeData* Alloc();
  Bool Init(GeListNode* node) override;
  void GetBubbleHelp(GeListNode* node, String& text) override;
  LONG Execute(BaseTag* tag, BaseDocument* doc, BaseObject* op, BaseThread* bt, LONG priority, LONG flags) override;
};

Bool RegisterSplineControllerTag();

#endif
