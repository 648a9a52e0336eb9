#ifndef C4D_IDS_H
#define C4D_IDS_H

#include "ge_sys_types.h"

// Node messages.
enum : LONG {
  MSG_POINTS_CHANGED = 1,
  MSG_UPDATE = 5,
  MSG_CHANGE = 7,
  MSG_DESCRIPTION_COMMAND = 18,
  MSG_TRANSLATE_POINTS = 1015632,
};

// Core events.
enum : LONG {
  EVMSG_CHANGE = 604,
};

// Element types.
enum : LONG {
  Obase = 5155,     // every object
  Tbase = 5694,     // every tag
  Opolygon = 5100,  // point object with polygons
  Opoint = 5137,    // point object
  Onull = 5180,     // object without points
  Ospline = 5181,   // point object with tangents
  Tpoint = 5600,    // variable data: one Vector per point
  Ttangent = 5617,  // variable data: left and right tangent per point
  Tprotection = 5629,
};

// Object info flags.
enum : LONG {
  OBJECT_ISSPLINE = 0x80,
};

// Tag registration info flags.
enum : LONG {
  TAG_VISIBLE = 0x1,     // shown on its object
  TAG_MULTIPLE = 0x2,    // an object may carry more than one
  TAG_EXPRESSION = 0x8,  // Execute runs when the scene is evaluated
};

// Flags of BaseObject::SetDirty.
enum : LONG {
  DIRTY_DATA = 0x4,  // its points or other data changed
};

// Element bits.
enum : LONG {
  BIT_ACTIVE = 0x2,  // selected: objects in the object manager, tags on their objects
  OBJECT_FOLD_BIT = 0x40,
};

// Custom data type registration info.
enum : LONG {
  CUSTOMDATATYPE_INFO_DEFAULT = 0x30000008,
};

#endif
