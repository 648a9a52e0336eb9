#ifndef BRIMWICK_NAMED_STRUCTURE_ACTIONS_H
#define BRIMWICK_NAMED_STRUCTURE_ACTIONS_H

#include "NamedStructureRequests.h"

// Message boxes of the actions.
enum : LONG {
  IDS_NS_SELECTION_FAILED = 11089,
  IDS_NS_VISIBILITY_FAILED = 11090,
  IDS_NS_NAMELIST_NO_MEMORY = 11091,
  IDS_NS_NAMELIST_SYNTAX = 11092,
  IDS_NS_NAMES_NOT_READ = 11093,
  IDS_NS_NAMES_NOT_MERGED = 11094,
  IDS_NS_NAMES_NOT_WRITTEN = 11095,
};

// What the named-structure dialog does with the active document's structure
// names and with the objects that match a name expression. Each returns
// FALSE without an active document, shows its problems in message boxes,
// records its changes of names (or visibility) in one undo step and asks for
// a refresh. An object whose names cannot be read is left as it is.
// useFirstTag: new names go into the object's first NamedStructureTag, else
// into a new one placed after its last tag.

// The names of a name-list text on each active object: a name it holds
// already takes the text's "!". FALSE for an empty text or one that is not
// a name list (then nothing changes); TRUE without active objects.
Bool AddNamesToActiveObjects(String text, Bool useFirstTag);
// Removes the names of a name-list text, each with the same "!", from every
// object of the document. FALSE as AddNamesToActiveObjects.
Bool RemoveNamesFromAllObjects(String text);
// The name, quoted or not, with or without "!", from every object.
Bool RemoveNameFromAllObjects(String name);
// Each active object holds name without "!" afterwards.
Bool AddNameToActiveObjects(String name, Bool useFirstTag);
// Each active object holds name with "!" afterwards; new ones go into the first tag.
Bool ExcludeNameFromActiveObjects(String name);

// Sets the visibility of the objects that match expression as request asks,
// over the whole document or the active objects' branches; a parse error
// shows its message box and changes nothing. FALSE for an empty expression,
// silently, and for a parse error.
Bool SetVisibilityByExpression(String expression, const NSVisibilityRequest& request);
// Selects, unfolds or deselects the matching objects as request asks;
// without keepSelection the selection is cleared first, after the active
// objects were taken as the roots of the walk. FALSE as
// SetVisibilityByExpression.
Bool SelectByExpression(String expression, const NSSelectionRequest& request);

#endif
