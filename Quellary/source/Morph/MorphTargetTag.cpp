/*
 * Implements the morph target tag. Init stores an empty target storage and the default mirror
 * settings. Message passes description button presses to static actions that work on the object of
 * the linked morph base tag. Record captures that object's differences into the storage; Show
 * turns the base tag off, writes the rest shape back and adds the differences at full weight. The
 * reset, select and mirror actions edit the storage and the object's point selection, and the
 * actions that change data wrap their edits in one undo step and request a redraw.
 */
#include "MorphTargetTag.h"

#include <algorithm>

#include "BaseClasses/PluginRegistration.h"
#include "MirrorMatcher.h"
#include "MorphTagSupport.h"
#include "QuellaryIds.h"

namespace {

// The base tag's object when it is a point object, else null.
PointObject* BaseObjectOf(BaseTag* baseTag) {
  // A null base tag and a main object that IsMorphPointObject rejects both give null, which every
  // caller takes as nothing to act on.
  BaseObject* object = baseTag ? baseTag->GetMain() : nullptr;
  return IsMorphPointObject(object) ? ToPoint(object) : nullptr;
}

// Entry 900 is the description's business: it is only read and put back.
void KeepNotes(BaseContainer* data) { data->SetString(ID_TARGET_NOTES, data->GetString(ID_TARGET_NOTES)); }

// The component that mirroring across the plane of axis 0 (XY), 1 (YZ) or 2
// (XZ) turns round.
LONG MirroredComponent(LONG axis) { return axis == 0 ? 2 : axis == 1 ? 0 : 1; }

}  // namespace

NodeData* MorphTargetTag::Alloc() { return NewObj<MorphTargetTag>(); }

Bool MorphTargetTag::Init(GeListNode* node) {
  BaseContainer* data = static_cast<BaseTag*>(node)->GetDataInstance();
  MorphTargetStorage empty;
  // The storage entry is a custom data value built from an empty storage. The other entries give
  // the mirror search a distance of 0.001 and make misses both selected and deleted by default.
  data->SetData(ID_MORPH_STORAGE, GeData(ID_MORPHTARGETSTORAGEDATA, AsCustomData(empty)));
  data->SetLink(ID_MORPH_BASE_LINK, nullptr);
  data->SetReal(ID_TARGET_MIRROR_DISTANCE, 0.001f);
  data->SetBool(ID_TARGET_SELECT_MISSES, TRUE);
  data->SetBool(ID_TARGET_DELETE_MISSES, TRUE);
  return TRUE;
}

Bool MorphTargetTag::GetDDescription(GeListNode* node, Description* description, LONG& flags) {
  const MorphTargetStorage* storage = GetTargetStorage(static_cast<BaseTag*>(node)->GetDataInstance());
  // "--" is shown when the container holds no readable storage.
  const String label = storage ? LongToString(storage->deltas.GetCount()) : String("--");
  if (!LoadDescriptionWithCount(description, "Tmorphtargettag", IDS_TARGET_DELTA_COUNT, label, flags)) return FALSE;
  return TagData::GetDDescription(node, description, flags);
}

void MorphTargetTag::GetBubbleHelp(GeListNode* node, String& help) {
  help = GeLoadString(IDS_MORPHTARGETTAG);
  const MorphTargetStorage* storage = GetTargetStorage(static_cast<BaseTag*>(node)->GetDataInstance());
  if (storage) help += String("\n") + GeLoadString(IDS_TARGET_DELTA_COUNT) + LongToString(storage->deltas.GetCount());
}

Bool MorphTargetTag::Message(GeListNode* node, LONG type, void* data) {
  BaseTag* tag = static_cast<BaseTag*>(node);
  BaseDocument* doc = GetActiveDocument();
  // Buttons act only when there is an active document, but the base class's Message still runs for
  // every message.
  if (doc && tag->GetDataInstance() && type == MSG_DESCRIPTION_COMMAND) {
    switch (PressedButton(data)) {
      case ID_TARGET_RECORD: Record(tag, doc); break;
      case ID_TARGET_SHOW: Show(tag, doc); break;
      case ID_TARGET_BASE_ON: SwitchBaseOn(tag, doc); break;
      case ID_TARGET_MIRROR_XY: MirrorDeltas(0, tag); break;
      case ID_TARGET_MIRROR_YZ: MirrorDeltas(1, tag); break;
      case ID_TARGET_MIRROR_XZ: MirrorDeltas(2, tag); break;
      case ID_TARGET_RESET_SELECTED: ResetSelectedPoints(tag, doc); break;
      case ID_TARGET_SELECT_POINTS: SelectPoints(tag, doc); break;
      default: break;
    }
  }
  return TagData::Message(node, type, data);
}

void MorphTargetTag::Record(BaseTag* tag, BaseDocument* doc) {
  BaseContainer* data = tag->GetDataInstance();
  doc->StartUndo();
  // The undo step records the object that carries this tag, whose storage changes, not the base
  // object whose points are read.
  doc->AddUndo(UNDO_CHANGE_SMALL, tag->GetMain());
  MorphTargetStorage* storage = GetTargetStorage(data);
  BaseTag* baseTag = GetLinkedBaseTag(data, doc);
  PointObject* baseObject = BaseObjectOf(baseTag);
  // With no storage, or no point object on the base, Record changes nothing but still closes the
  // undo step and redraws.
  if (storage && baseObject) {
    storage->BuildFromObject(baseObject, baseTag);
    // Turns the base tag back on, since Show leaves it off.
    baseTag->GetDataInstance()->SetBool(ID_TAG_ENABLED, TRUE);
  }
  KeepNotes(data);
  doc->EndUndo();
  EventAdd(EVENT_FORCEREDRAW);
}

void MorphTargetTag::Show(BaseTag* tag, BaseDocument* doc) {
  const MorphTargetStorage* storage = GetTargetStorage(tag->GetDataInstance());
  BaseTag* baseTag = GetLinkedBaseTag(tag->GetDataInstance(), doc);
  PointObject* baseObject = BaseObjectOf(baseTag);
  if (!storage || !baseObject) return;
  BaseContainer* baseData = baseTag->GetDataInstance();
  doc->StartUndo();
  doc->AddUndo(UNDO_CHANGE_SMALL, baseObject);
  // The base tag is turned off before its rest shape and this target's differences are written
  // into the object. Record and SwitchBaseOn turn it back on.
  baseData->SetBool(ID_TAG_ENABLED, FALSE);
  // When the base tag has no storage, the differences are added to the object's current points.
  if (const MorphBaseStorage* base = GetBaseStorage(baseData)) base->WriteToObject(baseObject);
  storage->AddDeltas(baseObject, 1.0f);
  doc->EndUndo();
  baseObject->Message(MSG_UPDATE);
  EventAdd(EVENT_FORCEREDRAW);
}

void MorphTargetTag::SwitchBaseOn(BaseTag* tag, BaseDocument* doc) {
  BaseContainer* data = tag->GetDataInstance();
  if (BaseTag* baseTag = GetLinkedBaseTag(data, doc)) baseTag->GetDataInstance()->SetBool(ID_TAG_ENABLED, TRUE);
  KeepNotes(data);
  EventAdd(EVENT_FORCEREDRAW);
}

void MorphTargetTag::ResetSelectedPoints(BaseTag* tag, BaseDocument* doc) {
  BaseContainer* data = tag->GetDataInstance();
  MorphTargetStorage* storage = GetTargetStorage(data);
  BaseTag* baseTag = GetLinkedBaseTag(data, doc);
  PointObject* baseObject = BaseObjectOf(baseTag);
  // The base storage is looked up only when the object exists, so a non-null base implies a
  // non-null baseObject below.
  const MorphBaseStorage* base = baseObject ? GetBaseStorage(baseTag->GetDataInstance()) : nullptr;
  if (!storage || !base) return;
  doc->StartUndo();
  doc->AddUndo(UNDO_CHANGE_SMALL, tag->GetMain());
  doc->AddUndo(UNDO_CHANGE_SMALL, baseObject);
  Vector* points = baseObject->GetPointW();
  const LONG n = baseObject->GetPointCount();
  BaseSelect* selection = baseObject->GetPointS();
  if (selection && points && base->points) {
    LONG first = 0, last = 0;
    // GetRange yields the selection's segments, each an inclusive first..last run of indices,
    // until it returns false.
    for (LONG segment = 0; selection->GetRange(segment, &first, &last); ++segment) {
      for (LONG i = first; i <= last; ++i) {
        MorphTargetStorage::MorphDelta* delta = storage->FindDelta(i);
        // The point is restored from the rest shape only when it has a difference and its index
        // fits both the rest shape and the object.
        if (delta && i >= 0 && i < base->count && i < n) points[i] = base->points[i];
        // Every difference of the point goes, not only the first.
        for (; delta; delta = storage->FindDelta(i)) storage->DeleteDelta(delta);
        if (i == last) break;  // last may be the largest LONG
      }
    }
    KeepNotes(data);
  }
  doc->EndUndo();
  baseObject->Message(MSG_UPDATE);
  EventAdd(EVENT_FORCEREDRAW);
}

void MorphTargetTag::SelectPoints(BaseTag* tag, BaseDocument* doc) {
  const MorphTargetStorage* storage = GetTargetStorage(tag->GetDataInstance());
  PointObject* baseObject = BaseObjectOf(GetLinkedBaseTag(tag->GetDataInstance(), doc));
  if (!storage || !baseObject) return;
  BaseSelect* selection = baseObject->GetPointS();
  selection->DeselectAll();
  const LONG n = baseObject->GetPointCount();
  // Indices outside the object's point range are skipped, so differences left from a larger shape
  // select nothing.
  for (const auto* delta : storage->deltas)
    if (delta->index >= 0 && delta->index < n) selection->Select(delta->index);
  baseObject->Message(MSG_UPDATE);
  EventAdd(EVENT_FORCEREDRAW);
}

LONG MorphTargetTag::MirrorDeltas(LONG axis, BaseTag* tag) {
  LONG ok = 0, miss = 0;
  BaseContainer* data = tag->GetDataInstance();
  BaseDocument* doc = GetActiveDocument();
  MorphTargetStorage* storage = GetTargetStorage(data);
  // Fetches the active document itself. When the document, storage, base tag or base object is
  // missing, nothing changes and both printed counts are 0.
  BaseTag* baseTag = doc ? GetLinkedBaseTag(data, doc) : nullptr;
  BaseObject* baseObject = baseTag ? baseTag->GetMain() : nullptr;
  if (storage && baseTag && baseObject) {
    doc->StartUndo();
    doc->AddUndo(UNDO_CHANGE_SMALL, tag->GetMain());
    miss = MirrorStorage(storage, axis, baseTag, data, &ok);
    doc->EndUndo();
    baseObject->Message(MSG_UPDATE);
    EventAdd(EVENT_FORCEREDRAW);
    // The dialog appears only when at least one difference found no mirror point.
    if (miss > 0) MessageDialog(GeLoadString(IDS_MIRROR_MISSES) + LongToString(miss));
  }
  GePrint(String("Test: MorphTargetTag Mirroring: OK: ") + LongToString(ok) + ", Miss: " + LongToString(miss));
  return miss;
}

LONG MorphTargetTag::MirrorStorage(MorphTargetStorage* storage, LONG axis, BaseTag* baseTag, BaseContainer* data,
                                   LONG* ok) {
  const MorphBaseStorage* base = GetBaseStorage(baseTag->GetDataInstance());
  if (!base) return 0;
  // A negative distance would match nothing; it counts as 0.
  const Real distance = std::max(0.0f, data->GetReal(ID_TARGET_MIRROR_DISTANCE, 0.001f));
  const Bool selectMisses = data->GetBool(ID_TARGET_SELECT_MISSES, TRUE);
  const Bool deleteMisses = data->GetBool(ID_TARGET_DELETE_MISSES, TRUE);
  PointObject* baseObject = BaseObjectOf(baseTag);
  // Misses are selected only when the option is on and the base object is a point object.
  BaseSelect* selection = selectMisses && baseObject ? baseObject->GetPointS() : nullptr;
  // The selection goes even when an empty shape leaves nothing to mirror.
  if (selection) selection->DeselectAll();
  // With an empty rest shape the storage is left untouched and 0 is returned.
  if (!base->points) return 0;

  // The matcher is built once over the rest shape. FindFirst gives a point index, or -1 when no
  // point lies within the distance.
  const MirrorMatcher matcher(base->points, base->count, distance);
  const LONG flipped = MirroredComponent(axis);
  LONG miss = 0;
  MorphTargetStorage::MorphDelta* delta = storage->GetFirstDelta();
  while (delta) {
    // next is taken before the body because DeleteDelta may remove the current difference.
    MorphTargetStorage::MorphDelta* next = delta->GetNext();
    // A difference whose index is outside the rest shape is left as it is and counts as neither a
    // match nor a miss.
    if (delta->index >= 0 && delta->index < base->count) {
      Vector mirrored = base->points[delta->index];
      // Axis 1 flips component 0. A rest point (2, 1, 3) is looked up at (-2, 1, 3), and a
      // difference (0.5, 0, 0) that moves there becomes (-0.5, 0, 0).
      mirrored[flipped] = -mirrored[flipped];
      const LONG match = matcher.FindFirst(mirrored);
      if (match >= 0) {
        ++*ok;
        delta->index = match;
        delta->delta[flipped] = -delta->delta[flipped];
      } else {
        ++miss;
        if (selection) selection->Select(delta->index);
        if (deleteMisses) storage->DeleteDelta(delta);
      }
    }
    delta = next;
  }
  // Matches change indices in no particular order, so the list is sorted by index again.
  storage->SortByIndex();
  return miss;
}

Bool RegisterMorphTargetTag() {
  // TAG_MULTIPLE lets one object carry several target tags.
  return RegisterNamedTag(ID_MORPHTARGETTAG, IDS_MORPHTARGETTAG, TAG_VISIBLE | TAG_MULTIPLE, MorphTargetTag::Alloc,
                          "Tmorphtargettag", "morphtargettag.tif");
}
