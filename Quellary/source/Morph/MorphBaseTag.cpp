/*
 * Implements the base tag. Init stores an empty MorphBaseStorage and leaves the tag switched off.
 * The Record button reads the object's points into that storage and switches the tag on; from then
 * on Execute writes the stored shape back on each evaluation. Restore switches the tag off and
 * writes the shape back once. While the tag is off, Message passes point translation maps to the
 * target tags in its branch, so their differences follow renumbered points, and prints the maps
 * and point changes for tracing.
 */
#include "MorphBaseTag.h"

#include "BaseClasses/Diagnostics.h"
#include "BaseClasses/PluginRegistration.h"
#include "BaseClasses/SceneHelpers.h"
#include "MorphTagSupport.h"
#include "QuellaryIds.h"

NodeData* MorphBaseTag::Alloc() { return NewObj<MorphBaseTag>(); }

Bool MorphBaseTag::Init(GeListNode* node) {
  BaseContainer* data = static_cast<BaseTag*>(node)->GetDataInstance();
  MorphBaseStorage empty;
  // The storage lives in the container as custom data of ID_MORPHBASESTORAGEDATA, where
  // GetBaseStorage finds it again.
  data->SetData(ID_MORPH_STORAGE, GeData(ID_MORPHBASESTORAGEDATA, AsCustomData(empty)));
  data->SetBool(ID_TAG_ENABLED, FALSE);
  return TRUE;
}

Bool MorphBaseTag::GetDDescription(GeListNode* node, Description* description, LONG& flags) {
  const MorphBaseStorage* storage = GetBaseStorage(static_cast<BaseTag*>(node)->GetDataInstance());
  // Shows the stored point count, or two dashes when the container holds no storage.
  const String label = storage ? LongToString(storage->count) : String("--");
  if (!LoadDescriptionWithCount(description, "Tmorphbasetag", IDS_BASE_POINT_COUNT, label, flags)) return FALSE;
  return TagData::GetDDescription(node, description, flags);
}

void MorphBaseTag::GetBubbleHelp(GeListNode* node, String& help) {
  help = GeLoadString(IDS_MORPHBASETAG);
  const MorphBaseStorage* storage = GetBaseStorage(static_cast<BaseTag*>(node)->GetDataInstance());
  if (storage) help += String("\n") + GeLoadString(IDS_BASE_POINT_COUNT) + LongToString(storage->count);
}

LONG MorphBaseTag::Execute(BaseTag* tag, BaseDocument* doc, BaseObject* op, BaseThread*, LONG, LONG) {
  if (!tag || !doc || !IsMorphPointObject(op)) return 0;
  BaseContainer* data = tag->GetDataInstance();
  const MorphBaseStorage* storage = GetBaseStorage(data);
  // Writes the stored shape only while the tag is switched on and a storage exists; every path
  // returns 0.
  if (!data->GetBool(ID_TAG_ENABLED) || !storage) return 0;
  storage->WriteToObject(ToPoint(op));
  op->SetDirty(DIRTY_DATA);
  return 0;
}

Bool MorphBaseTag::Message(GeListNode* node, LONG type, void* data) {
  GePrint(String("Test: MorphBaseTag Message: ") + GetMessageName(type));
  BaseTag* tag = static_cast<BaseTag*>(node);
  BaseContainer* container = tag->GetDataInstance();
  BaseObject* object = tag->GetMain();
  BaseDocument* doc = GetActiveDocument();
  // Buttons and tracing act only on a point object with a document and a container, but
  // TagData::Message runs in every case and its result is returned.
  const Bool acts = doc && container && IsMorphPointObject(object);
  if (acts && type == MSG_DESCRIPTION_COMMAND) PressButton(PressedButton(data), tag, object, doc);
  const Bool result = TagData::Message(node, type, data);
  // Translation maps are passed on only while the tag is switched off, and only after the base
  // class has handled the message.
  if (acts && !container->GetBool(ID_TAG_ENABLED)) {
    if (type == MSG_TRANSLATE_POINTS) TraceTranslation(object, static_cast<const TranslationMaps*>(data), tag);
    if (type == MSG_POINTS_CHANGED) TracePointsChanged(static_cast<const VariableChanged*>(data));
  }
  return result;
}

void MorphBaseTag::PressButton(LONG button, BaseTag* tag, BaseObject* object, BaseDocument* doc) {
  BaseContainer* container = tag->GetDataInstance();
  MorphBaseStorage* storage = GetBaseStorage(container);
  switch (button) {
    case ID_BASE_RECORD:
      // Record reads the shape inside one undo step on the object, then switches the tag on so
      // that Execute starts restoring this shape.
      doc->StartUndo();
      doc->AddUndo(UNDO_CHANGE_SMALL, object);
      if (storage) storage->ReadFromObject(ToPoint(object));
      container->SetBool(ID_TAG_ENABLED, TRUE);
      doc->EndUndo();
      EventAdd(EVENT_FORCEREDRAW);
      break;
    case ID_BASE_RESTORE:
      doc->StartUndo();
      doc->AddUndo(UNDO_CHANGE_SMALL, object);
      // Restore switches the tag off before writing, so the written points stay in place
      // afterwards; MSG_UPDATE tells the object its points changed.
      container->SetBool(ID_TAG_ENABLED, FALSE);
      if (storage) storage->WriteToObject(ToPoint(object));
      doc->EndUndo();
      object->Message(MSG_UPDATE);
      EventAdd(EVENT_FORCEREDRAW);
      break;
    case ID_BASE_SWITCH_ON:
      // Switch On enables the tag without reading, keeping whatever shape the storage already
      // holds, and adds no undo step.
      container->SetBool(ID_TAG_ENABLED, TRUE);
      EventAdd(EVENT_FORCEREDRAW);
      break;
    default: break;
  }
}

void MorphBaseTag::TraceTranslation(BaseObject* object, const TranslationMaps* maps, BaseTag* tag) {
  // Siblings are left out, so only object and its descendants are renumbered, for targets that
  // belong to this tag.
  if (maps) RemapTargetsInBranch(object, maps, FALSE, tag);
  EventAdd(EVENT_NONE);
  GePrint("TranslationMaps data: -----------------------");
  if (!maps || !maps->pointMap) return;
  for (LONG i = 0; i < maps->pointMapCount; ++i) DumpTransMapData(maps->pointMap[i]);
}

void MorphBaseTag::TracePointsChanged(const VariableChanged* change) {
  GePrint("VariableChanged data: -----------------------");
  if (!change) return;
  GePrint(String("Old count: ") + LongToString(change->old_cnt) + " New count: " + LongToString(change->new_cnt));
  if (!change->map) return;
  // The host's map may hold fewer entries than the new count.
  const LONG lines = change->new_cnt < change->mapCount ? change->new_cnt : change->mapCount;
  for (LONG i = 0; i < lines; ++i)
    GePrint(String("Index: ") + LongToString(i) + " Value: " + LongToString(change->map[i]));
}

namespace {

// Whether a target tag belongs to baseTag: it links it, or links no base tag.
Bool BelongsTo(BaseTag* target, BaseTag* baseTag) {
  // A target with no linked base tag is renumbered by any base tag in whose branch it lies.
  BaseTag* linked = GetLinkedBaseTag(target->GetDataInstance(), target->GetDocument());
  return !linked || linked == baseTag;
}

void RemapTargetsOn(BaseObject* object, const TranslationMaps* maps, BaseTag* baseTag) {
  // Visits each target tag on the object in tag order and skips any tag without a storage.
  for (BaseTag* target = FindTag(object, ID_MORPHTARGETTAG); target;
       target = FindTagAfter(object, target, ID_MORPHTARGETTAG)) {
    MorphTargetStorage* storage = GetTargetStorage(target->GetDataInstance());
    if (storage && BelongsTo(target, baseTag)) storage->RemapPoints(maps);
  }
}

}  // namespace

// Pre-order over the branch without recursion, so that wide or deep branches
// cost no stack.
void MorphBaseTag::RemapTargetsInBranch(BaseObject* object, const TranslationMaps* maps, Bool includeSiblings,
                                        BaseTag* baseTag) {
  if (!object) return;
  // The stop node bounds the walk: it is object's parent when siblings are included, and object
  // itself otherwise.
  BaseObject* const stop = includeSiblings ? object->GetUp() : object;
  for (BaseObject* current = object; current; current = GetNextInBranch(current, stop, TRUE))
    RemapTargetsOn(current, maps, baseTag);
}

void MorphBaseTag::DumpTransMapData(const TransMapData& record) {
  GePrint(String("Map Index: ") + LongToString(record.mIndex) + " Old Index: " + LongToString(record.oIndex) +
          " New Index: " + LongToString(record.nIndex));
  static const struct {
    LONG flag;
    const CHAR* name;
  } kFlags[] = {
      {TRANSMAP_FLAG_NEW, "TRANSMAP_FLAG_NEW"},           {TRANSMAP_FLAG_CLONE, "TRANSMAP_FLAG_CLONE"},
      {TRANSMAP_FLAG_MOVED, "TRANSMAP_FLAG_MOVED"},       {TRANSMAP_FLAG_DELETED, "TRANSMAP_FLAG_DELETED"},
      {TRANSMAP_FLAG_UNION, "TRANSMAP_FLAG_UNION"},       {TRANSMAP_PNTFLAG_INTER, "TRANSMAP_PNTFLAG_INTER"},
      {TRANSMAP_PNTFLAG_DELTA, "TRANSMAP_PNTFLAG_DELTA"}, {TRANSMAP_PNTFLAG_WELDED, "TRANSMAP_PNTFLAG_WELDED"}};
  // Prints the name of each flag set in lFlags, so one record can list several flags or none.
  for (const auto& entry : kFlags)
    if (record.lFlags & entry.flag) GePrint(entry.name);
}

Bool RegisterMorphBaseTag() {
  // TAG_EXPRESSION makes the host call Execute during evaluation.
  return RegisterNamedTag(ID_MORPHBASETAG, IDS_MORPHBASETAG, TAG_VISIBLE | TAG_EXPRESSION, MorphBaseTag::Alloc,
                          "Tmorphbasetag", "morphbasetag.tif");
}
