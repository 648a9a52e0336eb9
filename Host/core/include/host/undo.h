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
  std::vector<Vector> points;                             // of point objects
};

// An object's visibility modes and bits, as UNDO_CHANGE_MODES records them.
struct ModesRecord {
  LLONG serial = 0;
  LONG bits = 0;
  ULONG nbits = 0;
  LONG editorMode = MODE_UNDEF, renderMode = MODE_UNDEF;
};

// Deques, so that long steps and long histories grow without moving records.
// Records of modes and bits are kept apart from full snapshots.
struct UndoStep {
  std::deque<UndoEntry> entries;
  std::deque<ModesRecord> modes;
};

BaseDocument::UndoLog* NewUndoLog();
void DeleteUndoLog(BaseDocument::UndoLog* log);

// The closed steps of a document, oldest first.
const std::deque<UndoStep>& UndoSteps(const BaseDocument* doc);
bool UndoStepOpen(const BaseDocument* doc);
// Forgets the closed steps and those to redo, as when the host's undo history
// is trimmed.
void ClearUndoSteps(BaseDocument* doc);
// Undoes the last closed step, which moves to the steps to redo; redoing
// moves it back. Only steps of modes and bits are undone: FALSE, changing
// nothing, for a step with a full snapshot, with nothing to undo or redo, or
// while a step is open.
bool UndoLastStep(BaseDocument* doc);
bool RedoLastStep(BaseDocument* doc);

// What EventAdd was called with, in order.
const std::vector<LONG>& EventLog();
void ClearEventLog();
// How often EventAdd was called since the process started; never cleared.
LLONG RefreshRequests();

}  // namespace host

#pragma GCC visibility pop

#endif
