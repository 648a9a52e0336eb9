#ifndef MORPH_CONTROLLER_TAG_H
#define MORPH_CONTROLLER_TAG_H

#include "c4d.h"

class MorphTargetBlocks;

// Places a morph base tag and morph target tags along a morph position from
// 0 to 100, set by hand or driven by a channel of an object, and blends the
// targets on either side of the position onto the base shape.
class MorphControllerTag : public TagData {
 public:
  static NodeData* Alloc();
  Bool Init(GeListNode* node) override;
  Bool Message(GeListNode* node, LONG type, void* data) override;
  void GetBubbleHelp(GeListNode* node, String& help) override;
  Bool GetDDescription(GeListNode* node, Description* description, LONG& flags) override;
  LONG Execute(BaseTag* tag, BaseDocument* doc, BaseObject* op, BaseThread* bt, LONG priority, LONG flags) override;

  // The morph position 1001; while driven, the driver's channel mapped onto
  // 0 to 100, which is also written into 1001.
  static Real GetMorphPosition(BaseContainer* data, BaseDocument* doc);
  // EaseWeight and CurvePoint of MorphCurve.h.
  static Real ApplyEasing(Real t, LONG easingType, Real easingAmount);
  static Vector InterpolateSegment(const Vector& p0, const Vector& p1, const Vector& p2, const Vector& p3, Real t,
                                   Real tangentScale, LONG blendMode);

 private:
  static void PressButton(LONG button, MorphTargetBlocks& blocks);
  static void DeleteBlock(LONG block, MorphTargetBlocks& blocks);
  // The point object that the base tag restores, or null when there is
  // nothing to blend.
  static PointObject* DeformedObject(BaseTag* baseTag);
};

Bool RegisterMorphControllerTag();

#endif
