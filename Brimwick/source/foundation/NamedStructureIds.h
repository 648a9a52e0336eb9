#ifndef BRIMWICK_NAMED_STRUCTURE_IDS_H
#define BRIMWICK_NAMED_STRUCTURE_IDS_H

#include "c4d.h"

// The NamedStructureTag's plug-in id and its name-list parameter. They are
// here rather than with the other plug-in ids because the matching of names
// reads them; they identify data in scene files and never change.
enum : LONG {
  ID_NAMEDSTRUCTURETAG = 1007271,
  NAMEDSTRUCTURETAG_NAMES = 1000,
};

#endif
