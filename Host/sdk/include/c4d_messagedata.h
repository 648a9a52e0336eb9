#ifndef C4D_MESSAGEDATA_H
#define C4D_MESSAGEDATA_H

#include "c4d_description.h"

// Data of MSG_DESCRIPTION_COMMAND: the button that was pressed.
struct DescriptionCommand {
  DescID id;
};

// Data of MSG_POINTS_CHANGED. map, when given, holds mapCount entries: for
// each new point the old index it came from, or -1.
struct VariableChanged {
  LONG old_cnt = 0;
  LONG new_cnt = 0;
  const LONG* map = nullptr;
  LONG mapCount = 0;
};

#endif
