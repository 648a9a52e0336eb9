#include "host/undo.h"

#include <new>

#include "c4d_basetag.h"
#include "host/elements.h"

struct BaseDocument::UndoLog {
  std::deque<host::UndoStep> steps;
  std::deque<host::UndoStep> redo;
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

host::ModesRecord Modes(BaseObject* object) {
  return {object->GetSerial(), object->GetAllBits(), object->GetAllNBits(), object->GetMode(OBJECT_MODE_EDITOR),
          object->GetMode(OBJECT_MODE_RENDER)};
}

// The object of the record, while it lives in doc.
BaseObject* RecordedObject(const host::ModesRecord& record, const BaseDocument* doc) {
  BaseList2D* element = host::FindElement(record.serial);
  if (!element || !element->IsInstanceOf(Obase)) return nullptr;
  BaseObject* object = static_cast<BaseObject*>(element);
  return object->GetDocument() == doc ? object : nullptr;
}

// Puts back the records of the last step of from, latest first, so that an
// object recorded twice ends as its first record has it; the states they
// replace become the last step of to.
bool Restore(std::deque<host::UndoStep>& from, std::deque<host::UndoStep>& to, const BaseDocument* doc) {
  if (from.empty() || !from.back().entries.empty()) return false;
  host::UndoStep replaced;
  const std::deque<host::ModesRecord>& records = from.back().modes;
  for (auto record = records.rbegin(); record != records.rend(); ++record) {
    BaseObject* object = RecordedObject(*record, doc);
    if (!object) continue;
    replaced.modes.push_back(Modes(object));
    object->SetAllBits(record->bits);
    object->SetAllNBits(record->nbits);
    object->SetMode(OBJECT_MODE_EDITOR, record->editorMode);
    object->SetMode(OBJECT_MODE_RENDER, record->renderMode);
  }
  from.pop_back();
  to.push_back(std::move(replaced));
  return true;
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
  auto& modes = undo_->open.modes;
  const size_t entriesBefore = entries.size(), modesBefore = modes.size();
  try {
    if (type == UNDO_CHANGE_MODES && element->IsInstanceOf(Obase))
      modes.push_back(Modes(static_cast<BaseObject*>(element)));
    else
      Snapshot(entries.emplace_back(), type, element);
  } catch (const std::bad_alloc&) {
    if (entries.size() > entriesBefore) entries.pop_back();
    if (modes.size() > modesBefore) modes.pop_back();
    return FALSE;
  }
  return TRUE;
}

Bool BaseDocument::EndUndo() {
  if (undo_->depth == 0) return FALSE;
  if (--undo_->depth > 0) return TRUE;
  Bool kept = TRUE;
  try {
    host::UndoStep& step = undo_->steps.emplace_back();
    step.entries.swap(undo_->open.entries);
    step.modes.swap(undo_->open.modes);
    undo_->redo.clear();
  } catch (const std::bad_alloc&) {
    kept = FALSE;
  }
  undo_->open.entries.clear();
  undo_->open.modes.clear();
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
void ClearUndoSteps(BaseDocument* doc) {
  doc->GetUndoLog()->steps.clear();
  doc->GetUndoLog()->redo.clear();
}

bool UndoLastStep(BaseDocument* doc) {
  BaseDocument::UndoLog& log = *doc->GetUndoLog();
  return log.depth == 0 && Restore(log.steps, log.redo, doc);
}

bool RedoLastStep(BaseDocument* doc) {
  BaseDocument::UndoLog& log = *doc->GetUndoLog();
  return log.depth == 0 && Restore(log.redo, log.steps, doc);
}
const std::vector<LONG>& EventLog() { return g_events; }
void ClearEventLog() { g_events.clear(); }
LLONG RefreshRequests() { return g_refreshRequests; }

}  // namespace host
