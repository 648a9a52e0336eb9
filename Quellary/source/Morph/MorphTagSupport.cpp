/*
 * Helpers shared by the morph tags. They recognise point objects, reach the storage custom data in
 * a tag's container, follow a target's link to its base tag, add a count text to a loaded
 * description, and read the id of a pressed button. The lookups return null or 0 when given null.
 */
#include "MorphTagSupport.h"

#include "QuellaryIds.h"

// Polygon objects, point objects and splines are all instances of Opoint.
// The spline info flag alone does not prove that an object has a point array.
Bool IsMorphPointObject(BaseObject* object) { return object && object->IsInstanceOf(Opoint); }

MorphBaseStorage* GetBaseStorage(BaseContainer* data) {
  // Null data gives null without touching any container.
  return data ? ToBaseStorage(data->GetCustomDataType(ID_MORPH_STORAGE, ID_MORPHBASESTORAGEDATA)) : nullptr;
}

MorphTargetStorage* GetTargetStorage(BaseContainer* data) {
  return data ? ToTargetStorage(data->GetCustomDataType(ID_MORPH_STORAGE, ID_MORPHTARGETSTORAGEDATA)) : nullptr;
}

BaseTag* GetLinkedBaseTag(BaseContainer* targetData, BaseDocument* doc) {
  if (!targetData) return nullptr;
  BaseList2D* link = targetData->GetLink(ID_MORPH_BASE_LINK, doc, Tbase);
  // The Tbase filter already drops anything that is not a tag, and the type check then rejects
  // tags of other kinds.
  return link && link->GetType() == ID_MORPHBASETAG ? static_cast<BaseTag*>(link) : nullptr;
}

Bool LoadDescriptionWithCount(Description* description, const CHAR* name, LONG textId, const String& label,
                              LONG& flags) {
  if (!description->LoadDescription(name)) return FALSE;
  BaseContainer settings = GetCustomDataTypeDefault(DTYPE_STATICTEXT);
  // The label is appended directly to the loaded string, so any separator must already be part of
  // one of the two.
  const String text = GeLoadString(textId) + label;
  settings.SetString(DESC_NAME, text);
  settings.SetString(DESC_SHORT_NAME, text);
  settings.SetLong(DESC_CUSTOMGUI, DTYPE_STATICTEXT);
  settings.SetLong(DESC_ANIMATE, 0);
  settings.SetBool(DESC_REMOVEABLE, FALSE);
  if (!description->SetParameter(DescID(DescLevel(ID_MORPH_COUNT_TEXT, DTYPE_STATICTEXT, 0)), settings,
                                 DescID(DescLevel(ID_MORPH_DESCRIPTION_GROUP))))
    return FALSE;
  // The flag is set only after both steps succeed.
  flags |= DESCFLAGS_DESC_LOADED;
  return TRUE;
}

LONG PressedButton(void* data) {
  const DescriptionCommand* command = static_cast<const DescriptionCommand*>(data);
  // Only the first level of the command's id is read, which covers the single-level ids the
  // buttons are given.
  return command ? command->id[0].id : 0;
}
