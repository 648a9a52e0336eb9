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
  // The weight t shaped by easing type 0 to 4 with amount percent; other
  // types leave t as it is.
  static Real ApplyEasing(Real t, LONG easingType, Real easingAmount);
  // The point at t on the cubic curve from p1 to p2, with handles shaped by
  // the neighbours p0 and p3, the tangent scale and blend mode 1 to 4.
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
