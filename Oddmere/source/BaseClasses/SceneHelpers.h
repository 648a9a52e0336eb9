#ifndef ODDMERE_SCENE_HELPERS_H
#define ODDMERE_SCENE_HELPERS_H

#include "c4d.h"

// Brimwick's BlockFoldingTag: the one plug-in id that shared code knows.
enum : LONG {
  ID_BLOCKFOLDINGTAG = 1007270,
};

// The names of the object's ancestors, outermost first, and its own, joined
// with ":"; "" for null.
String GetObjectPath(BaseObject* object);

// Shows the object's ancestors unfolded; with respectBlockFolding an ancestor
// that carries a BlockFoldingTag is skipped, the walk goes on above it.
void ExpandParents(BaseObject* object, Bool respectBlockFolding);
// Shows one ancestor unfolded as ExpandParents does.
void ExpandParent(BaseObject* parent, Bool respectBlockFolding);

// The object after op in pre-order without leaving the branch of stop (null:
// the whole document): op's first child when descend, else the next sibling
// of op or of its nearest ancestor below stop; null at the end. Walks built
// on it need no recursion, so branches of any depth are safe.
BaseObject* GetNextInBranch(BaseObject* op, BaseObject* stop, Bool descend);

// First descendant of parent with that name, in pre-order; the parent itself
// never matches.
BaseObject* FindObjectByName(const String& name, BaseObject* parent);
// As FindObjectByName, at most depth levels below parent (1: children only).
BaseObject* FindObjectByNameDepth(const String& name, BaseObject* parent, LONG depth);
// Searches below the ancestor levelsUp + 1 levels above object (or the top
// one), down to depth + 1 levels: levelsUp 0 and depth 0 find the object and
// its siblings.
BaseObject* FindObjectByNameRelative(const String& name, BaseObject* object, LONG levelsUp, LONG depth);

// Tag searches; type -1 matches any tag.
BaseTag* FindTag(BaseObject* object, LONG type);
BaseTag* FindNextTag(BaseTag* tag, LONG type);
// FindNextTag (previous, type) when previous is given, else FindTag (object, type).
BaseTag* FindTagAfter(BaseObject* object, BaseTag* previous, LONG type);
// The last tag of object (which must not be null), or null.
BaseTag* GetLastTag(BaseObject* object);

#endif
