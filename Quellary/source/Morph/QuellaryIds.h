#ifndef QUELLARY_IDS_H
#define QUELLARY_IDS_H

#include "c4d.h"

// Plug-in ids: they identify Quellary's data in scene files and never change.
enum : LONG {
  ID_MORPHBASETAG = 1016469,
  ID_MORPHTARGETTAG = 1016470,
  ID_MORPHCONTROLLERTAG = 1016471,
  ID_MORPHBASESTORAGEDATA = 1016473,
  ID_MORPHTARGETSTORAGEDATA = 1016474,
};

enum : LONG {
  ID_TAG_ENABLED = 1000999,
  ID_MORPH_STORAGE = 1001,  // where base and target tags keep their storage
};

// Numbered strings of the resource.
enum : LONG {
  IDS_POINT_COUNT_MISMATCH = 10001,
  IDS_MORPHBASETAG = 10003,
  IDS_MORPHTARGETTAG = 10005,
  IDS_MORPHCONTROLLERTAG = 10008,
};

#endif
