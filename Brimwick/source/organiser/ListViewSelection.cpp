/*
 * Helpers for single-line selection in a SimpleListView. Each one works through a temporary
 * BaseSelect held by OwnedBaseSelect.
 */
#include "ListViewSelection.h"

#include "BaseClasses/ScopedOwner.h"

LONG GetSingleSelection(const SimpleListView* view) {
  OwnedBaseSelect selection(BaseSelect::Alloc());
  if (!selection) return SINGLE_SELECTION_NONE;
  LONG line = SINGLE_SELECTION_NONE;
  const LONG count = view->GetSelection(selection.Get());
  LONG last = 0;
  if (count > 1)
    line = SINGLE_SELECTION_SEVERAL;
  else if (count == 1)
    selection->GetRange(0, &line, &last);
  return line;
}

void SetSingleSelection(SimpleListView* view, LONG line) {
  OwnedBaseSelect selection(BaseSelect::Alloc());
  if (!selection) return;
  const LONG count = view->GetItemCount();
  if (count > 0) selection->Select(line < 0 ? 0 : (line >= count ? count - 1 : line));
  view->SetSelection(selection.Get());
}

Bool IsLineEvent(const BaseContainer& event) { return event.GetLong(LISTVIEW_EVENT_LINE) >= 0; }
