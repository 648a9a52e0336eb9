#ifndef HOST_UNDO_H
#define HOST_UNDO_H

#include <deque>
#include <vector>

#include "c4d_basedocument.h"
#include "c4d_baseobject.h"

// What the headless host and its tests reach in the host library.
#pragma GCC visibility push(default)

namespace host {

// What a record keeps of an element once the element has changed it, one
// copy for all the records that shared it.
struct UndoContents {
  LLONG serial = 0;
  LONG sharers = 0;
  String name;
  BaseContainer data;
  Vector pos, rot, scale;      // of objects
  std::vector<Vector> points;  // of point objects
};

}  // namespace host

// A record shares its element's name, container, transformation and points
// until the element is about to change one of them or goes away; then every
// record sharing them gets one copy. The records sharing an element are
// linked from it, so a record never moves while it shares. Kept small: a
// command records every object of a branch.
struct BaseList2D::UndoShare {
  UndoShare() = default;
  UndoShare(const UndoShare&) = delete;
  UndoShare& operator=(const UndoShare&) = delete;
  ~UndoShare();

  void Link(BaseList2D* shared);
  void Unlink();
  // Gives the records that share element's contents their copy; object: the
  // element as an object, or null.
  static void Keep(BaseList2D* element, const BaseObject* object);

  BaseList2D* element = nullptr;  // while shared
  UndoShare* prev = nullptr;
  UndoShare* next = nullptr;
  // Once copied; null without memory for the copy.
  host::UndoContents* contents = nullptr;
};

namespace host {

// An element as it was when AddUndo recorded it: its bits and modes at once,
// the rest shared.
struct UndoEntry {
  UndoEntry(LONG recordType, BaseList2D* element);

  LONG type = 0;
  LONG bits = 0;
  ULONG nbits = 0;
  signed char editorMode = MODE_UNDEF, renderMode = MODE_UNDEF;  // of objects

  // 0 for a record that lost its contents.
  LLONG Serial() const;
  String Name() const;
  const BaseContainer& Data() const;
  Vector Pos() const;
  Vector Rot() const;
  Vector Scale() const;
  std::vector<Vector> Points() const;
  // FALSE when the element changed while there was no memory to keep what
  // the record shared.
  bool Complete() const;
  bool Shared() const { return share.element != nullptr; }

  BaseList2D::UndoShare share;

 private:
  UndoContents ObjectNow() const;
  const UndoContents& Kept() const;
};

// Deques: a record never moves (its element links to it while they share),
// and long steps and histories grow without copying records.
struct UndoStep {
  std::deque<UndoEntry> entries;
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
// moves it back. FALSE, changing nothing, with nothing to undo or redo, while
// a step is open, or for a step with a record that lost its contents.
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
