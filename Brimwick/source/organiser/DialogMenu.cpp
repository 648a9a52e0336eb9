/*
 * Builds a dialog sub-menu from string numbers that also serve as the entries' command ids; a 0
 * adds a separator.
 */
#include "DialogMenu.h"

void AddSubMenu(GeDialog* dialog, LONG title, const LONG* entries, LONG count) {
  dialog->MenuSubBegin(GeLoadString(title));
  for (LONG i = 0; i < count; ++i) {
    if (entries[i] == 0)
      dialog->MenuAddSeparator();
    else
      dialog->MenuAddString(entries[i], GeLoadString(entries[i]));
  }
  dialog->MenuSubEnd();
}
