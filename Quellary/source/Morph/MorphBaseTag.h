#ifndef MORPH_BASE_TAG_H
#define MORPH_BASE_TAG_H

#include "c4d.h"
#include "c4d_translationmaps.h"

// Records an object's rest shape and puts it back on every evaluation. While
// switched off it renumbers the differences of the target tags in its branch
// when the host renumbers the object's points.
class MorphBaseTag : public TagData {
 public:
  static NodeData* Alloc();
  Bool Init(GeListNode* node) override;
  Bool Message(GeListNode* node, LONG type, void* data) override;
  void GetBubbleHelp(GeListNode* node, String& help) override;
  Bool GetDDescription(GeListNode* node, Description* description, LONG& flags) override;
  LONG Execute(BaseTag* tag, BaseDocument* doc, BaseObject* op, BaseThread* bt, LONG priority, LONG flags) override;

  // Renumbers the differences of the target tags on object and its
  // descendants (and, with includeSiblings, on the siblings after it and
  // their branches) that belong to baseTag or to no base tag.
  static void RemapTargetsInBranch(BaseObject* object, const TranslationMaps* maps, Bool includeSiblings,
                                   BaseTag* baseTag);
  static void DumpTransMapData(const TransMapData& record);

 private:
  static void PressButton(LONG button, BaseTag* tag, BaseObject* object, BaseDocument* doc);
  static void TraceTranslation(BaseObject* object, const TranslationMaps* maps, BaseTag* tag);
  static void TracePointsChanged(const VariableChanged* change);
};

Bool RegisterMorphBaseTag();

#endif
