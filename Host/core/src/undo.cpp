#include "host/undo.h"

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

Bool BaseDocument::AddUndo(LONG type, BaseList2D* element) {
  if (undo_->depth == 0 || !element) return FALSE;
  Snapshot(undo_->open.entries.emplace_back(), type, element);
  return TRUE;
}

Bool BaseDocument::EndUndo() {
  if (undo_->depth == 0) return FALSE;
  if (--undo_->depth == 0) {
    undo_->steps.push_back(std::move(undo_->open));
    undo_->open = host::UndoStep();
  }
  return TRUE;
}

void EventAdd(LONG flags) {
  g_events.push_back(flags);
  ++g_refreshRequests;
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
