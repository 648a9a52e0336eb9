#include "host/undo.h"

#include <new>

#include "c4d_basetag.h"

struct BaseDocument::UndoLog {
  std::deque<host::UndoStep> steps;
  host::UndoStep open;
  LONG depth = 0;
};

namespace {

// Fills the entry in place: a step of a million records copies none of them.
void Snapshot(host::UndoEntry& entry, LONG type, BaseList2D* element) {
  entry.type = type;
  entry.serial = element->GetSerial();
  entry.elementType = element->GetType();
  entry.name = element->GetName();
  entry.data = *element->GetDataInstance();
  entry.bits = element->GetAllBits();
  if (element->IsInstanceOf(Obase)) {
    BaseObject* object = static_cast<BaseObject*>(element);
    entry.pos = object->GetPos();
    entry.rot = object->GetRot();
    entry.scale = object->GetScale();
    entry.editorMode = object->GetMode(OBJECT_MODE_EDITOR);
    entry.renderMode = object->GetMode(OBJECT_MODE_RENDER);
    if (object->IsInstanceOf(Opoint)) {
      PointObject* points = ToPoint(object);
      const Vector* p = points->GetPointR();
      if (p) entry.points.assign(p, p + points->GetPointCount());
    }
  }
}

std::vector<LONG> g_events;
LLONG g_refreshRequests = 0;

}  // namespace


// Nested steps join the outermost one.
Bool BaseDocument::StartUndo() {
  ++undo_->depth;
  return TRUE;
}

// Without memory a snapshot is not recorded and a closed step is not kept.
Bool BaseDocument::AddUndo(LONG type, BaseList2D* element) {
  if (undo_->depth == 0 || !element) return FALSE;
  auto& entries = undo_->open.entries;
  const size_t before = entries.size();
  try {
    Snapshot(entries.emplace_back(), type, element);
  } catch (const std::bad_alloc&) {
    if (entries.size() > before) entries.pop_back();
    return FALSE;
  }
  return TRUE;
}

Bool BaseDocument::EndUndo() {
  if (undo_->depth == 0) return FALSE;
  if (--undo_->depth > 0) return TRUE;
  Bool kept = TRUE;
  try {
    undo_->steps.emplace_back();
    undo_->steps.back().entries.swap(undo_->open.entries);
  } catch (const std::bad_alloc&) {
    kept = FALSE;
  }
  undo_->open.entries.clear();
  return kept;
}

void EventAdd(LONG flags) {
  ++g_refreshRequests;
  try {
    g_events.push_back(flags);
  } catch (const std::bad_alloc&) {
  }
}

namespace host {

BaseDocument::UndoLog* NewUndoLog() { return new BaseDocument::UndoLog; }
void DeleteUndoLog(BaseDocument::UndoLog* log) { delete log; }
const std::deque<UndoStep>& UndoSteps(const BaseDocument* doc) { return doc->GetUndoLog()->steps; }
bool UndoStepOpen(const BaseDocument* doc) { return doc->GetUndoLog()->depth > 0; }
void ClearUndoSteps(BaseDocument* doc) { doc->GetUndoLog()->steps.clear(); }
const std::vector<LONG>& EventLog() { return g_events; }
void ClearEventLog() { g_events.clear(); }
LLONG RefreshRequests() { return g_refreshRequests; }

}  // namespace host
