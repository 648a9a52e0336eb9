/*
 * Implements scene objects: creation by type, transforms, modes, tags kept in a list head owned by
 * the object, and point and spline storage. Finding an object's document climbs to the top of the
 * hierarchy, reads the owner of the top list head, and caches the answer for every node passed,
 * keyed by node address. The cache empties itself whenever the hierarchy version, bumped on each
 * link or unlink, differs from the one it was filled under. Setters call KeepUndoContents before
 * they change a field.
 */
#include <cstdint>
#include <new>
#include <vector>

#include "c4d_basedocument.h"
#include "c4d_baseobject.h"
#include "c4d_basetag.h"
#include "c4d_memory.h"
#include "ge_math.h"
#include "host/elements.h"

namespace {

// The documents of the objects asked for since the hierarchy last changed:
// a walk over a deep branch asks for the document of every object, and each
// answer would otherwise climb to the top. An open table of node and
// document, kept at most half full: no allocation per node.
class DocumentCache {
 public:
  // Forgets everything when the hierarchy has changed since the last call.
  void Validate(LLONG version) {
    if (version_ == version) return;
    // Swapping with an empty vector releases the slots' memory rather than only clearing them.
    std::vector<Slot>().swap(slots_);
    count_ = 0;
    version_ = version;
  }
  // FALSE when node is not remembered.
  bool Find(const GeListNode* node, BaseDocument** doc) const {
    if (slots_.empty()) return false;
    const Slot& slot = slots_[SlotOf(node)];
    if (!slot.node) return false;
    *doc = slot.doc;
    return true;
  }
  // Without memory the node is not remembered.
  void Remember(const GeListNode* node, BaseDocument* doc) {
    // The table grows before it would pass half full, so a probe always meets an empty slot.
    // Example: with 64 slots and 31 used, a new node makes 32; the next call checks 2*33 = 66 > 64
    // and grows to 128.
    if (2 * (count_ + 1) > slots_.size() && !Grow()) return;
    Slot& slot = slots_[SlotOf(node)];
    // count_ rises only for a new node; a node already remembered just gets its document replaced.
    if (!slot.node) ++count_;
    slot = Slot{node, doc};
  }

 private:
  struct Slot {
    const GeListNode* node;
    BaseDocument* doc;
  };
  size_t SlotOf(const GeListNode* node) const {
    const size_t mask = slots_.size() - 1;
    // Drops the low address bits, which aligned allocations tend to share, scrambles the rest with
    // a multiply and keeps the upper bits under the mask; collisions step to the next slot,
    // wrapping around.
    const uint64_t bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(node)) >> 4;
    for (size_t i = static_cast<size_t>(bits * 0x9E3779B97F4A7C15ull >> 20) & mask;; i = (i + 1) & mask)
      if (!slots_[i].node || slots_[i].node == node) return i;
  }
  bool Grow() {
    try {
      std::vector<Slot> old(slots_.empty() ? 64 : 2 * slots_.size(), Slot{nullptr, nullptr});
      old.swap(slots_);
      for (const Slot& slot : old)
        if (slot.node) slots_[SlotOf(slot.node)] = slot;
      return true;
    } catch (const std::bad_alloc&) {
      return false;
    }
  }

  LLONG version_ = -1;
  std::vector<Slot> slots_;
  size_t count_ = 0;
};

// Never destroyed: documents freed during static destruction still ask.
DocumentCache& Cache() {
  static auto* cache = new DocumentCache;
  return *cache;
}

LLONG g_hierarchyVersion = 0;

BaseDocument* DocumentOfTop(const GeListNode* top) {
  GeListHead* head = top->GetListHead();
  C4DAtom* owner = head ? head->GetOwner() : nullptr;
  // Only a list head owned by a document counts; a top node in any other list, or in none, has no
  // document.
  return owner && owner->GetType() == Tdocument ? static_cast<BaseDocument*>(owner) : nullptr;
}

}  // namespace

void host::NoteHierarchyChange() { ++g_hierarchyVersion; }

bool host::IsObjectType(LONG type) { return type == Onull || type == Opolygon || type == Opoint || type == Ospline; }

BaseObject* BaseObject::Alloc(LONG type) {
  if (!host::IsObjectType(type)) return nullptr;
  // Splines get their own class, nulls a plain BaseObject, and polygon and point types a
  // PointObject.
  if (type == Ospline) return NewObj<SplineObject>();
  if (type == Onull) return NewObj<BaseObject>(type);
  return NewObj<PointObject>(type);
}

void BaseObject::Free(BaseObject*& object) { DeleteObj(object); }

BaseObject::BaseObject(LONG type) : type_(type), tags_(nullptr, this) {}

BaseObject::~BaseObject() { KeepUndoContents(); }

LONG BaseObject::DoGetType() const { return type_; }

Bool BaseObject::DoIsInstanceOf(LONG type) const { return type == type_ || type == Obase; }

// The log is kept for tests; without memory a message goes unlogged.
Bool BaseObject::DoMessage(LONG type, void*) {
  try {
    messageLog_.push_back(type);
  } catch (const std::bad_alloc&) {
  }
  return TRUE;
}

// The climb stops at the first node whose document is remembered.
BaseDocument* BaseObject::DoGetDocument() const {
  DocumentCache& cache = Cache();
  cache.Validate(g_hierarchyVersion);
  const GeListNode* top = this;
  BaseDocument* doc = nullptr;
  while (!cache.Find(top, &doc)) {
    if (!top->GetUp()) {
      doc = DocumentOfTop(top);
      // top becomes null so the loop below remembers every node up to and including the top one.
      top = nullptr;
      break;
    }
    top = top->GetUp();
  }
  // Every node passed on the climb, below the one found, is remembered with the same document.
  // Example: for C under B under A, the first call caches C, B and A; a later call on a sibling of
  // C stops at B after one step.
  for (const GeListNode* node = this; node != top; node = node->GetUp()) cache.Remember(node, doc);
  return doc;
}

Vector BaseObject::GetPos() const { return pos_; }
void BaseObject::SetPos(const Vector& pos) {
  KeepUndoContents();
  pos_ = pos;
}
Vector BaseObject::GetRot() const { return rot_; }
void BaseObject::SetRot(const Vector& rot) {
  KeepUndoContents();
  rot_ = rot;
}
Vector BaseObject::GetScale() const { return scale_; }
void BaseObject::SetScale(const Vector& scale) {
  KeepUndoContents();
  scale_ = scale;
}

Matrix BaseObject::GetMl() const {
  const Matrix rotation = HPBToMatrix(rot_);
  // Each rotation axis is scaled by its own scale component, and pos_ becomes the offset.
  return Matrix(pos_, rotation.v1 * scale_.x, rotation.v2 * scale_.y, rotation.v3 * scale_.z);
}

Matrix BaseObject::GetMg() const {
  Matrix mg = GetMl();
  // Parents are applied outside-in: for C under B under A the result is Ml(A) * Ml(B) * Ml(C).
  for (const BaseObject* up = GetUp(); up; up = up->GetUp()) mg = up->GetMl() * mg;
  return mg;
}

Matrix BaseObject::GetUpMg() const { return GetUp() ? GetUp()->GetMg() : Matrix(); }

void BaseObject::SetMg(const Matrix& mg) {
  // Taking out the parent's global matrix leaves the local matrix that GetMl would have to return.
  Matrix local = !GetUpMg() * mg;
  Vector scale(Len(local.v1), Len(local.v2), Len(local.v3));
  // A negative triple product of the axes means a mirrored frame; flipping v3 and the z scale
  // hands MatrixToHPB a proper rotation.
  if ((local.v1 % local.v2) * local.v3 < 0.0f) {
    scale.z = -scale.z;
    local.v3 = -local.v3;
  }
  KeepUndoContents();
  pos_ = local.off;
  rot_ = MatrixToHPB(local);
  scale_ = scale;
}

LONG BaseObject::GetMode(LONG selector) const {
  switch (selector) {
    case OBJECT_MODE_EDITOR: return editorMode_;
    case OBJECT_MODE_RENDER: return renderMode_;
    default: return MODE_UNDEF;
  }
}

Bool BaseObject::SetMode(LONG selector, LONG mode) {
  // Treats MODE_ON to MODE_UNDEF as one contiguous range; values outside it are rejected with
  // nothing changed.
  if (mode < MODE_ON || mode > MODE_UNDEF) return FALSE;
  switch (selector) {
    case OBJECT_MODE_EDITOR: editorMode_ = mode; return TRUE;
    case OBJECT_MODE_RENDER: renderMode_ = mode; return TRUE;
    default: return FALSE;
  }
}

LONG BaseObject::GetInfo() const { return DoGetInfo(); }
LONG BaseObject::DoGetInfo() const { return 0; }

GeListHead* BaseObject::GetTagList() { return &tags_; }

void BaseObject::SetDirty(LONG) { ++dirtyCount_; }
LONG BaseObject::GetDirtyCount() const { return dirtyCount_; }

BaseTag* BaseObject::GetFirstTag() const { return static_cast<BaseTag*>(tags_.GetFirst()); }

void BaseObject::InsertTag(BaseTag* tag, BaseTag* pred) {
  if (!tag) return;
  // pred counts only if it is already in this object's tag list; otherwise the tag goes first.
  if (pred && pred->GetListHead() == &tags_)
    tag->InsertAfter(pred);
  else
    tags_.InsertFirst(tag);
}

BaseTag* BaseObject::GetTag(LONG type, LONG nr) const {
  for (BaseTag* tag = GetFirstTag(); tag; tag = tag->GetNext()) {
    if (tag->GetType() != type) continue;
    // nr counts matches of type from zero, so nr 1 returns the second tag of that type.
    if (nr-- == 0) return tag;
  }
  return nullptr;
}

BaseTag* BaseObject::MakeTag(LONG type, BaseTag* pred) {
  BaseTag* tag = BaseTag::Alloc(type);
  InsertTag(tag, pred);
  return tag;
}

void BaseObject::KillTag(LONG type, LONG nr) {
  BaseTag* tag = GetTag(type, nr);
  BaseTag::Free(tag);
}

const std::vector<LONG>& BaseObject::GetMessageLog() const { return messageLog_; }

PointObject::PointObject(LONG type) : BaseObject(type) {}
PointObject::~PointObject() { KeepUndoContents(); }

LONG PointObject::GetPointCount() const { return static_cast<LONG>(points_.size()); }

const Vector* PointObject::GetPointR() const { return points_.empty() ? nullptr : points_.data(); }

Vector* PointObject::GetPointW() {
  KeepUndoContents();
  return points_.empty() ? nullptr : points_.data();
}

Bool PointObject::DoIsInstanceOf(LONG type) const { return type == Opoint || BaseObject::DoIsInstanceOf(type); }

BaseSelect* PointObject::GetPointS() { return &pointSelection_; }

Bool PointObject::ResizeObject(LONG count) {
  if (count < 0) return FALSE;
  KeepUndoContents();
  points_.resize(static_cast<size_t>(count));
  return TRUE;
}

SplineObject::SplineObject() : PointObject(Ospline) {}
SplineObject::~SplineObject() = default;

LONG SplineObject::DoGetInfo() const { return OBJECT_ISSPLINE; }

LONG SplineObject::GetTangentCount() const { return static_cast<LONG>(tangents_.size()); }

const Tangent* SplineObject::GetTangentR() const { return tangents_.empty() ? nullptr : tangents_.data(); }

Tangent* SplineObject::GetTangentW() { return tangents_.empty() ? nullptr : tangents_.data(); }

Bool SplineObject::ResizeTangents(LONG count) {
  if (count < 0) return FALSE;
  tangents_.resize(static_cast<size_t>(count));
  return TRUE;
}
