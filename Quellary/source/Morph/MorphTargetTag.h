#ifndef MORPH_TARGET_TAG_H
#define MORPH_TARGET_TAG_H

#include "c4d.h"

class MorphTargetStorage;

// Keeps one morph target: the differences of a shape from the rest shape of
// the morph base tag it links. Its buttons act on the base tag's object.
class MorphTargetTag : public TagData {
 public:
  static NodeData* Alloc();
  Bool Init(GeListNode* node) override;
  Bool Message(GeListNode* node, LONG type, void* data) override;
  void GetBubbleHelp(GeListNode* node, String& help) override;
  Bool GetDDescription(GeListNode* node, Description* description, LONG& flags) override;

  // Mirrors the differences across the plane of axis 0 (XY), 1 (YZ) or 2
  // (XZ); the number of differences that found no mirror point.
  static LONG MirrorDeltas(LONG axis, BaseTag* tag);

 private:
  static void Record(BaseTag* tag, BaseDocument* doc);
  static void Show(BaseTag* tag, BaseDocument* doc);
  static void SwitchBaseOn(BaseTag* tag, BaseDocument* doc);
  static void ResetSelectedPoints(BaseTag* tag, BaseDocument* doc);
  static void SelectPoints(BaseTag* tag, BaseDocument* doc);
  static LONG MirrorStorage(MorphTargetStorage* storage, LONG axis, BaseTag* baseTag, BaseContainer* data, LONG* ok);
};

Bool RegisterMorphTargetTag();

#endif
