/*
 * Keeps each document's undo and redo history as stacks of steps, each step a list of records of
 * elements. A record links itself into its element's list of sharers and reads the element's live
 * state until UndoShare::Keep copies that state once for all the sharers, which from then on read
 * the copy. StartUndo, AddUndo and EndUndo bracket recording: records go into the open step, and
 * only closing the outermost bracket pushes that step and clears redo. Undo and redo both run
 * through Restore, which puts a step's records back and pushes the states they replace onto the
 * other stack. EventAdd logs refresh requests.
 */
#include "host/undo.h"

#include <algorithm>
#include <new>

#include "c4d_basetag.h"
#include "host/elements.h"

// steps and redo are stacks whose back is the latest step; open collects records while depth is
// above zero.
struct BaseDocument::UndoLog {
  std::deque<host::UndoStep> steps;
  std::deque<host::UndoStep> redo;
  host::UndoStep open;
  LONG depth = 0;
};

// Pushes this share at the head of the element's list; prev is not set here, so it must already be
// null.
void BaseList2D::UndoShare::Link(BaseList2D* shared) {
  element = shared;
  next = shared->undoShares_;
  if (next) next->prev = this;
  shared->undoShares_ = this;
}

// The head has no prev, so removing it moves the element's list head on to next.
void BaseList2D::UndoShare::Unlink() {
  if (!element) return;
  if (prev)
    prev->next = next;
  else
    element->undoShares_ = next;
  if (next) next->prev = prev;
  element = nullptr;
  prev = next = nullptr;
}

namespace {

void CopyObject(const BaseObject* object, host::UndoContents& contents) {
  contents.pos = object->GetPos();
  contents.rot = object->GetRot();
  contents.scale = object->GetScale();
  if (!object->IsInstanceOf(Opoint)) return;
  const PointObject* points = static_cast<const PointObject*>(object);
  const Vector* p = points->GetPointR();
  if (p) contents.points.assign(p, p + points->GetPointCount());
}

}  // namespace

BaseList2D::UndoShare::~UndoShare() {
  Unlink();
  // The last sharer of a copy frees it.
  if (contents && --contents->sharers == 0) delete contents;
}

// Copies the element's serial, name, data container and, for an object, its transform and points
// once, then hands that one copy to every share and empties the element's list. Without memory the
// shares get no copy, so their records become incomplete and Restore refuses their step.
void BaseList2D::UndoShare::Keep(BaseList2D* element, const BaseObject* object) {
  UndoShare* share = element->undoShares_;
  if (!share) return;
  host::UndoContents* copy = nullptr;
  try {
    copy = new host::UndoContents;
    copy->serial = element->GetSerial();
    copy->name = element->GetName();
    copy->data = *static_cast<const BaseList2D*>(element)->GetDataInstance();
    if (object) CopyObject(object, *copy);
  } catch (const std::bad_alloc&) {
    delete copy;
    copy = nullptr;
  }
  element->undoShares_ = nullptr;
  while (share) {
    UndoShare* next = share->next;
    share->element = nullptr;
    share->prev = share->next = nullptr;
    share->contents = copy;
    if (copy) ++copy->sharers;
    share = next;
  }
}

namespace host {

UndoEntry::UndoEntry(LONG recordType, BaseList2D* element)
    : type(recordType), bits(element->GetAllBits()), nbits(element->GetAllNBits()) {
  if (element->IsInstanceOf(Obase)) {
    const BaseObject* object = static_cast<const BaseObject*>(element);
    editorMode = static_cast<signed char>(object->GetMode(OBJECT_MODE_EDITOR));
    renderMode = static_cast<signed char>(object->GetMode(OBJECT_MODE_RENDER));
  }
  share.Link(element);
}

// While shared, these read the element as it is now; once copied, they read the copy; with
// neither, they read the empty kLost.
LLONG UndoEntry::Serial() const { return share.element ? share.element->GetSerial() : Kept().serial; }

String UndoEntry::Name() const { return share.element ? share.element->GetName() : Kept().name; }

const BaseContainer& UndoEntry::Data() const {
  return share.element ? *static_cast<const BaseList2D*>(share.element)->GetDataInstance() : Kept().data;
}

// Of an object record: the object's contents as they are now, while it shares them.
host::UndoContents UndoEntry::ObjectNow() const {
  // Reads share.element without a check, so it may be called only while the record still shares
  // its element.
  host::UndoContents now;
  if (share.element->IsInstanceOf(Obase)) CopyObject(static_cast<const BaseObject*>(share.element), now);
  return now;
}

Vector UndoEntry::Pos() const { return share.element ? ObjectNow().pos : Kept().pos; }
Vector UndoEntry::Rot() const { return share.element ? ObjectNow().rot : Kept().rot; }
Vector UndoEntry::Scale() const { return share.element ? ObjectNow().scale : Kept().scale; }
std::vector<Vector> UndoEntry::Points() const { return share.element ? ObjectNow().points : Kept().points; }

const UndoContents& UndoEntry::Kept() const {
  static const UndoContents kLost;
  return share.contents ? *share.contents : kLost;
}

bool UndoEntry::Complete() const { return share.element || share.contents; }

}  // namespace host

namespace {

// The element of the record, while it lives in doc.
BaseList2D* RecordedElement(const host::UndoEntry& record, const BaseDocument* doc) {
  // A shared record has its element at hand, and a copied one finds it again by the kept serial;
  // either way, no element or one now in another document gives nullptr.
  BaseList2D* element = record.Shared() ? record.share.element : host::FindElement(record.Serial());
  return element && element->GetDocument() == doc ? element : nullptr;
}

// What a record copied goes back into the element; what it still shares is
// there already.
void PutBackObject(const host::UndoContents& contents, BaseObject* object) {
  object->SetPos(contents.pos);
  object->SetRot(contents.rot);
  object->SetScale(contents.scale);
  if (!object->IsInstanceOf(Opoint)) return;
  PointObject* points = ToPoint(object);
  // The point count is set to the copy's first, so that the write buffer fits the copied points.
  points->ResizeObject(static_cast<LONG>(contents.points.size()));
  std::copy(contents.points.begin(), contents.points.end(), points->GetPointW());
}

void PutBackContents(const host::UndoContents& contents, BaseList2D* element) {
  element->SetName(contents.name);
  *element->GetDataInstance() = contents.data;
  if (element->IsInstanceOf(Obase)) PutBackObject(contents, static_cast<BaseObject*>(element));
}

void PutBack(const host::UndoEntry& record, BaseList2D* element) {
  // Bits always go back; name, data and object contents come back only from a copy, since a shared
  // record already sees them in the element.
  element->SetAllBits(record.bits);
  element->SetAllNBits(record.nbits);
  if (!record.Shared()) PutBackContents(*record.share.contents, element);
  if (!element->IsInstanceOf(Obase)) return;
  BaseObject* object = static_cast<BaseObject*>(element);
  object->SetMode(OBJECT_MODE_EDITOR, record.editorMode);
  object->SetMode(OBJECT_MODE_RENDER, record.renderMode);
}

// Puts back the records of the last step of from, latest first, so that an
// element recorded twice ends as its first record has it; the states they
// replace become the last step of to.
bool Restore(std::deque<host::UndoStep>& from, std::deque<host::UndoStep>& to, const BaseDocument* doc) {
  if (from.empty()) return false;
  const std::deque<host::UndoEntry>& records = from.back().entries;
  // If any record has lost both its element and its copy, no record of the step is put back and
  // both stacks stay as they are.
  if (!std::all_of(records.begin(), records.end(), [](const host::UndoEntry& r) { return r.Complete(); })) return false;
  const size_t stepsBefore = to.size();
  try {
    std::deque<host::UndoEntry>& replaced = to.emplace_back().entries;
    // Each record first adds the element as it is now to the new step of to, then puts its own
    // state back, so restoring that new step returns to the present.
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
      BaseList2D* element = RecordedElement(*record, doc);
      // Elements that are gone or now belong to another document are skipped, not treated as a
      // failure.
      if (!element) continue;
      replaced.emplace_back(record->type, element);
      PutBack(*record, element);
    }
  } catch (const std::bad_alloc&) {
    // Only the step made here: a failed emplace left to as it was.
    if (to.size() > stepsBefore) to.pop_back();
    return false;
  }
  // from loses its step only after all its records were put back.
  from.pop_back();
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

// Without memory a record is not made and a closed step is not kept.
Bool BaseDocument::AddUndo(LONG type, BaseList2D* element) {
  // Records are taken only between StartUndo and EndUndo; outside them, or for a null element,
  // nothing is recorded.
  if (undo_->depth == 0 || !element) return FALSE;
  try {
    undo_->open.entries.emplace_back(type, element);
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  return TRUE;
}

Bool BaseDocument::EndUndo() {
  if (undo_->depth == 0) return FALSE;
  if (--undo_->depth > 0) return TRUE;
  Bool kept = TRUE;
  try {
    // The step is made before the records move into it, so a failed allocation leaves steps and
    // redo as they were; either way the open step ends empty, and a bracket that recorded nothing
    // still pushes an empty step and clears redo.
    host::UndoStep& step = undo_->steps.emplace_back();
    step.entries.swap(undo_->open.entries);
    undo_->redo.clear();
  } catch (const std::bad_alloc&) {
    kept = FALSE;
  }
  undo_->open.entries.clear();
  return kept;
}

void EventAdd(LONG flags) {
  // Counted even when the flags cannot be logged.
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
  // Neither undo nor redo runs while a step is open.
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
