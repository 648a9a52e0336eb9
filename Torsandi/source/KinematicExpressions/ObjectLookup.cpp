/*
 * Resolves an object for a tag from its container: a link that gives an object wins, and only
 * otherwise is the name searched for relative to the start object.
 */
#include "ObjectLookup.h"

#include "BaseClasses/SceneHelpers.h"

BaseObject* GetLinkedObject(const BaseContainer& data, BaseDocument* doc, LONG linkId) {
  return static_cast<BaseObject*>(data.GetLink(linkId, doc, Obase));
}

BaseObject* FindLinkedOrNamedObject(const BaseContainer& data, BaseDocument* doc, LONG linkId, LONG nameId,
                                    BaseObject* start, LONG levelsUp, LONG levelsDown) {
  BaseObject* linked = GetLinkedObject(data, doc, linkId);
  if (linked) return linked;
  return FindObjectByNameRelative(data.GetString(nameId), start, levelsUp, levelsDown);
}
