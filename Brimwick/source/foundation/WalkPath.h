#ifndef BRIMWICK_WALK_PATH_H
#define BRIMWICK_WALK_PATH_H

#include "GrowingArray.h"

// A walk's path: levels for the chain of objects from the top of the scene
// down to the object visited last, each Level with its object first. A walk
// comes to an object from its parent's level or from below it, so taking
// back the levels below the parent pays for the search; any other object
// starts the path anew.

// How many levels stay when op comes next: those down to op's parent, none
// when the parent is not on the path.
template <class Level>
LONG LevelsToKeep(const GrowingArray<Level>& levels, BaseObject* op) {
  LONG keep = levels.GetCount();
  while (keep > 0 && levels[keep - 1].object != op->GetUp()) --keep;
  return keep;
}

// Sets missing to op and those of its parents that are not among the first
// keep levels, nearest first; FALSE without memory.
template <class Level>
Bool CollectMissingLevels(const GrowingArray<Level>& levels, LONG keep, BaseObject* op,
                          GrowingArray<BaseObject*>& missing) {
  missing.Truncate(0);
  for (BaseObject* up = op; up && (keep == 0 || up != levels[keep - 1].object); up = up->GetUp())
    if (!missing.Append(up)) return FALSE;
  return TRUE;
}

#endif
