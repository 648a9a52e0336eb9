#include "c4d_baseobject.h"

#include "c4d_basedocument.h"
#include "c4d_basetag.h"
#include "c4d_memory.h"

BaseObject* BaseObject::Alloc(LONG type) {
  switch (type) {
    case Onull:
      return NewObj<BaseObject>(type);
    case Opolygon:
    case Opoint:
    case Ospline:
      return NewObj<PointObject>(type);
    default:
      return nullptr;
  }
}

void BaseObject::Free(BaseObject*& object) { DeleteObj(object); }

BaseObject::BaseObject(LONG type) : type_(type), tags_(nullptr, this) {}

BaseObject::~BaseObject() = default;

LONG BaseObject::GetType() const { return type_; }

Bool BaseObject::IsInstanceOf(LONG type) const { return type == type_ || type == Obase; }

Bool BaseObject::Message(LONG type, void*) {
  messageLog_.push_back(type);
  return TRUE;
}

BaseDocument* BaseObject::GetDocument() const {
  const GeListNode* top = this;
  while (top->GetUp()) top = top->GetUp();
  GeListHead* head = top->GetListHead();
  C4DAtom* owner = head ? head->GetOwner() : nullptr;
  return owner && owner->GetType() == Tdocument ? static_cast<BaseDocument*>(owner) : nullptr;
}

Vector BaseObject::GetPos() const { return pos_; }
void BaseObject::SetPos(const Vector& pos) { pos_ = pos; }
Vector BaseObject::GetRot() const { return rot_; }
void BaseObject::SetRot(const Vector& rot) { rot_ = rot; }
Vector BaseObject::GetScale() const { return scale_; }
void BaseObject::SetScale(const Vector& scale) { scale_ = scale; }

LONG BaseObject::GetInfo() const { return 0; }

void BaseObject::SetDirty(LONG) { ++dirtyCount_; }
LONG BaseObject::GetDirtyCount() const { return dirtyCount_; }

BaseTag* BaseObject::GetFirstTag() const { return static_cast<BaseTag*>(tags_.GetFirst()); }

void BaseObject::InsertTag(BaseTag* tag, BaseTag* pred) {
  if (!tag) return;
  if (pred && pred->GetListHead() == &tags_)
    tag->InsertAfter(pred);
  else
    tags_.InsertFirst(tag);
}

BaseTag* BaseObject::GetTag(LONG type, LONG nr) const {
  for (BaseTag* tag = GetFirstTag(); tag; tag = tag->GetNext()) {
    if (tag->GetType() != type) continue;
    if (nr-- == 0) return tag;
  }
  return nullptr;
}

const std::vector<LONG>& BaseObject::GetMessageLog() const { return messageLog_; }

PointObject::PointObject(LONG type) : BaseObject(type) {}
PointObject::~PointObject() = default;

LONG PointObject::GetInfo() const { return GetType() == Ospline ? OBJECT_ISSPLINE : 0; }

LONG PointObject::GetPointCount() const { return static_cast<LONG>(points_.size()); }

const Vector* PointObject::GetPointR() const { return points_.empty() ? nullptr : points_.data(); }

Vector* PointObject::GetPointW() { return points_.empty() ? nullptr : points_.data(); }

Bool PointObject::ResizeObject(LONG count) {
  if (count < 0) return FALSE;
  points_.resize(static_cast<size_t>(count));
  return TRUE;
}
