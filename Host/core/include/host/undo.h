#ifndef HOST_UNDO_H
#define HOST_UNDO_H

#include <deque>
#include <vector>

#include "c4d_basedocument.h"

// What the headless host and its tests reach in the host library.
#pragma GCC visibility push(default)

namespace host {

// An element as it was when AddUndo recorded it.
struct UndoEntry {
  LONG type = 0;
  LLONG serial = 0;
  LONG elementType = 0;
  String name;
  BaseContainer data;
  LONG bits = 0;
  Vector pos, rot, scale;
  LONG editorMode = MODE_UNDEF, renderMode = MODE_UNDEF;  // of objects
  std::vector<Vector> points;  // of point objects
};

// Deques, so that long steps and long histories grow without moving records.
struct UndoStep {
  std::deque<UndoEntry> entries;
};

BaseDocument::UndoLog* NewUndoLog();
void DeleteUndoLog(BaseDocument::UndoLog* log);

// The closed steps of a document, oldest first.
const std::deque<UndoStep>& UndoSteps(const BaseDocument* doc);
bool UndoStepOpen(const BaseDocument* doc);
// Forgets the closed steps, as when the host's undo history is trimmed.
void ClearUndoSteps(BaseDocument* doc);

// What EventAdd was called with, in order.
const std::vector<LONG>& EventLog();
void ClearEventLog();
// How often EventAdd was called since the process started; never cleared.
LLONG RefreshRequests();

}  // namespace host

#pragma GCC visibility pop

#endif
