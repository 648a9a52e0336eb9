#include "host/undo.h"

#include "c4d_basetag.h"

struct BaseDocument::UndoLog {
  std::vector<host::UndoStep> steps;
  host::UndoStep open;
  LONG depth = 0;
};

namespace {

host::UndoEntry Snapshot(LONG type, BaseList2D* element) {
  host::UndoEntry entry;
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
    if (object->IsInstanceOf(Opolygon) || object->IsInstanceOf(Opoint) || object->IsInstanceOf(Ospline)) {
      PointObject* points = ToPoint(object);
      const Vector* p = points->GetPointR();
      if (p) entry.points.assign(p, p + points->GetPointCount());
    }
  }
  return entry;
}

std::vector<LONG> g_events;

}  // namespace


// Nested steps join the outermost one.
Bool BaseDocument::StartUndo() {
  ++undo_->depth;
  return TRUE;
}

Bool BaseDocument::AddUndo(LONG type, BaseList2D* element) {
  if (undo_->depth == 0 || !element) return FALSE;
  undo_->open.entries.push_back(Snapshot(type, element));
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

void EventAdd(LONG flags) { g_events.push_back(flags); }

namespace host {

BaseDocument::UndoLog* NewUndoLog() { return new BaseDocument::UndoLog; }
void DeleteUndoLog(BaseDocument::UndoLog* log) { delete log; }
const std::vector<UndoStep>& UndoSteps(const BaseDocument* doc) { return doc->GetUndoLog()->steps; }
bool UndoStepOpen(const BaseDocument* doc) { return doc->GetUndoLog()->depth > 0; }
const std::vector<LONG>& EventLog() { return g_events; }
void ClearEventLog() { g_events.clear(); }

}  // namespace host
