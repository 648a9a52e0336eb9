#ifndef BRIMWICK_DIALOG_MENU_H
#define BRIMWICK_DIALOG_MENU_H

#include "c4d.h"

// Numbered strings and the edit menu that the list dialogs share; the
// menu entries' string numbers are also their command ids.
enum : LONG {
  IDS_NO_LINE_SELECTED = 11030,
  IDS_SEVERAL_LINES_SELECTED = 11031,
  IDS_MENU_EDIT = 11032,
  IDM_CUT = 11033,
  IDM_COPY = 11034,
  IDM_CUT_ADD = 11035,
  IDM_COPY_ADD = 11036,
  IDM_PASTE = 11037,
  IDM_DELETE = 11038,
  IDM_DELETE_ALL = 11039,
  IDM_MOVE_UP = 11040,
  IDM_MOVE_DOWN = 11041,
  IDM_MOVE_TO_TOP = 11042,
  IDM_MOVE_TO_BOTTOM = 11043,
  IDM_RELOAD = 11044,
  IDM_UNLINK = 11045,
};

// Adds a sub-menu titled by string title with the given entries; an entry 0
// stands for a separator.
void AddSubMenu(GeDialog* dialog, LONG title, const LONG* entries, LONG count);

template <size_t count>
void AddSubMenu(GeDialog* dialog, LONG title, const LONG (&entries)[count]) {
  AddSubMenu(dialog, title, entries, static_cast<LONG>(count));
}

#endif
