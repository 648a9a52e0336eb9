#ifndef TORSANDI_OBJECT_LOOKUP_H
#define TORSANDI_OBJECT_LOOKUP_H

#include "c4d.h"

// The object linked at linkId in doc; when the link gives none, the object
// named by nameId, searched relative to start levelsUp parents up and
// levelsDown levels down. Null when neither finds one.
BaseObject* FindLinkedOrNamedObject(const BaseContainer& data, BaseDocument* doc, LONG linkId, LONG nameId,
                                    BaseObject* start, LONG levelsUp, LONG levelsDown);

// The object linked at linkId in doc, without a search by name; null when none.
BaseObject* GetLinkedObject(const BaseContainer& data, BaseDocument* doc, LONG linkId);

#endif
