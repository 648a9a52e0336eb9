#ifndef C4D_TRANSLATIONMAPS_H
#define C4D_TRANSLATIONMAPS_H

#include "ge_sys_types.h"

// Flags of a point-map record.
enum : LONG {
  TRANSMAP_FLAG_NEW = 0x1,
  TRANSMAP_FLAG_CLONE = 0x2,
  TRANSMAP_FLAG_MOVED = 0x4,
  TRANSMAP_FLAG_DELETED = 0x8,
  TRANSMAP_FLAG_UNION = 0x10,
  TRANSMAP_PNTFLAG_INTER = 0x100000,
  TRANSMAP_PNTFLAG_DELTA = 0x200000,
  TRANSMAP_PNTFLAG_WELDED = 0x400000,
};

// What became of one point: its index before and after the edit (-1 where
// it has none) and, for an interpolated point, the index of its
// interpolation record (-1 otherwise).
struct TransMapData {
  LONG oIndex;
  LONG nIndex;
  LONG lFlags;
  LONG mIndex;
};

// A new point between two old ones: first + t * (second - first).
struct TransPointInterData {
  LONG first;
  LONG second;
  Real t;
};

// An old point merged into target (also an old index). The records of one
// target follow one another; the target is usually among its own sources.
struct TransWeldData {
  LONG source;
  LONG target;
};

// The renumbering of an object's points that the host hands to the object's
// tags with MSG_TRANSLATE_POINTS, after it changed the points. The arrays
// belong to the host and live for the message only.
struct TranslationMaps {
  LONG oldPointCount;
  LONG newPointCount;
  LONG pointMapCount;
  const TransMapData* pointMap;
  LONG interCount;
  const TransPointInterData* interData;
  LONG weldCount;
  const TransWeldData* weldData;
};

#endif
