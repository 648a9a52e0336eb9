#ifndef BRIMWICK_LIST_VIEW_SELECTION_H
#define BRIMWICK_LIST_VIEW_SELECTION_H

#include "c4d.h"

// What GetSingleSelection answers when not exactly one line is selected.
enum : LONG {
  SINGLE_SELECTION_NONE = -1,
  SINGLE_SELECTION_SEVERAL = -2,
};

// The one selected line of view, or one of the answers above; NONE also
// without memory to read the selection.
LONG GetSingleSelection(const SimpleListView* view);
// Selects exactly line, clamped to the view's lines; an empty view gets an
// empty selection. Nothing without memory.
void SetSingleSelection(SimpleListView* view, LONG line);
// Whether a list-view event names a line: one before the first (-1) names
// none and is to be ignored.
Bool IsLineEvent(const BaseContainer& event);

#endif
