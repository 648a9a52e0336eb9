#ifndef MORPH_TAG_SUPPORT_H
#define MORPH_TAG_SUPPORT_H

#include "../Datatypes/MorphBaseStorage.h"
#include "../Datatypes/MorphTargetStorage.h"
#include "c4d.h"

// What the morph tags share.

// Only objects with points are deformed: polygon and point objects and splines.
Bool IsMorphPointObject(BaseObject* object);

MorphBaseStorage* GetBaseStorage(BaseContainer* data);
MorphTargetStorage* GetTargetStorage(BaseContainer* data);

// The morph base tag that a target's link 1103 names in doc; a link to any
// other kind of tag counts as none.
BaseTag* GetLinkedBaseTag(BaseContainer* targetData, BaseDocument* doc);

// Loads the named description and adds, as entry 1002 in group 803, a static
// text: numbered string textId followed by label. FALSE when either fails.
Bool LoadDescriptionWithCount(Description* description, const CHAR* name, LONG textId, const String& label,
                              LONG& flags);

// The id of the button a MSG_DESCRIPTION_COMMAND carries.
LONG PressedButton(void* data);

#endif
