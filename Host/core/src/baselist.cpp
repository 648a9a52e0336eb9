/*
 * Gives every BaseList2D a serial in a process-wide table so it can be looked up until destroyed,
 * and implements the linked hierarchy. Each node links into at most one list head and owns a head
 * for its children whose parent is the node itself. Every link and unlink bumps the host's
 * hierarchy version, which lets cached lookups know they are stale. Atoms forward their public
 * calls to virtual Do methods, and BaseList2D setters call KeepUndoContents before changing a
 * field and report changes of BIT_ACTIVE to the host.
 */
#include <unordered_map>

#include "c4d_baselist.h"
#include "c4d_ids.h"
#include "c4d_memory.h"
#include "host/elements.h"
#include "host/selection.h"
#include "host/undo.h"

namespace {

std::unordered_map<LLONG, BaseList2D*>& Elements() {
  static std::unordered_map<LLONG, BaseList2D*> elements;
  return elements;
}

// Serials start at 1 and only grow, so a freed element's serial is never handed out again;
// FindElement returns null once the destructor has unregistered it.
LLONG g_nextSerial = 1;

}  // namespace

namespace host {

LLONG RegisterElement(BaseList2D* element) {
  const LLONG serial = g_nextSerial++;
  Elements()[serial] = element;
  return serial;
}

void UnregisterElement(LLONG serial) { Elements().erase(serial); }

BaseList2D* FindElement(LLONG serial) {
  auto it = Elements().find(serial);
  return it == Elements().end() ? nullptr : it->second;
}

}  // namespace host

C4DAtom::~C4DAtom() = default;

LONG C4DAtom::GetType() const { return DoGetType(); }
Bool C4DAtom::IsInstanceOf(LONG type) const { return DoIsInstanceOf(type); }
Bool C4DAtom::Message(LONG type, void* data) { return DoMessage(type, data); }

Bool C4DAtom::DoIsInstanceOf(LONG type) const { return type == GetType(); }

Bool C4DAtom::DoMessage(LONG, void*) { return TRUE; }

GeListHead::GeListHead(GeListNode* parent, C4DAtom* owner) : parent_(parent), owner_(owner) {}

GeListHead::~GeListHead() { FlushAll(); }

GeListNode* GeListHead::GetFirst() const { return first_; }
GeListNode* GeListHead::GetLast() const { return last_; }
GeListNode* GeListHead::GetParent() const { return parent_; }
C4DAtom* GeListHead::GetOwner() const { return owner_; }

void GeListHead::InsertFirst(GeListNode* node) {
  if (!node) return;
  node->Remove();
  node->Link(this, nullptr, first_);
}

void GeListHead::InsertLast(GeListNode* node) {
  if (!node) return;
  node->Remove();
  node->Link(this, last_, nullptr);
}

void GeListHead::FlushAll() {
  // Deepest first, so that no node's destructor has children left to free:
  // a branch of any depth is freed without recursion.
  GeListNode* node = first_;
  while (node) {
    if (node->GetDown()) {
      node = node->GetDown();
      continue;
    }
    GeListNode* up = node->GetUp();
    node->Remove();
    DeleteObj(node);
    // A node whose parent is in this list steps back to that parent, which may now be childless
    // and freed next; otherwise the walk restarts at the first remaining node. Example: top node A
    // with child B frees B, then A, then moves on to the next top node.
    node = up && up != parent_ ? up : first_;
  }
}

GeListNode::GeListNode() : children_(this, nullptr) {}

GeListNode::~GeListNode() { Remove(); }

// Assumes the node is unlinked (callers Remove first) and that prev and next are neighbours in
// head; at either end the head's first or last pointer is set instead.
void GeListNode::Link(GeListHead* head, GeListNode* prev, GeListNode* next) {
  host::NoteHierarchyChange();
  head_ = head;
  prev_ = prev;
  next_ = next;
  if (prev)
    prev->next_ = this;
  else
    head->first_ = this;
  if (next)
    next->prev_ = this;
  else
    head->last_ = this;
}

void GeListNode::Remove() {
  if (!head_) return;
  host::NoteHierarchyChange();
  if (prev_)
    prev_->next_ = next_;
  else
    head_->first_ = next_;
  if (next_)
    next_->prev_ = prev_;
  else
    head_->last_ = prev_;
  // With head_ cleared a later Remove, such as the destructor's, does nothing.
  head_ = nullptr;
  prev_ = nullptr;
  next_ = nullptr;
}

void GeListNode::InsertUnder(GeListNode* parent) {
  // Prepends to parent's children; a call whose parent is the node itself is ignored.
  if (parent && parent != this) parent->children_.InsertFirst(this);
}

void GeListNode::InsertUnderLast(GeListNode* parent) {
  if (parent && parent != this) parent->children_.InsertLast(this);
}

void GeListNode::InsertAfter(GeListNode* pred) {
  // pred must be linked somewhere; the node then joins pred's list right after it, which may be a
  // different list from its current one.
  if (!pred || pred == this || !pred->head_) return;
  Remove();
  Link(pred->head_, pred, pred->next_);
}

void GeListNode::InsertBefore(GeListNode* next) {
  if (!next || next == this || !next->head_) return;
  Remove();
  Link(next->head_, next->prev_, next);
}

GeListNode* GeListNode::GetNext() const { return next_; }
GeListNode* GeListNode::GetPred() const { return prev_; }
// For a top-level node the head's parent_ is null, so this returns null.
GeListNode* GeListNode::GetUp() const { return head_ ? head_->parent_ : nullptr; }
GeListNode* GeListNode::GetDown() const { return children_.first_; }
GeListNode* GeListNode::GetDownLast() const { return children_.last_; }
GeListHead* GeListNode::GetListHead() const { return head_; }
GeListHead* GeListNode::GetChildren() { return &children_; }

BaseDocument* GeListNode::GetDocument() const { return DoGetDocument(); }
BaseDocument* GeListNode::DoGetDocument() const { return nullptr; }

BaseList2D::BaseList2D() : serial_(host::RegisterElement(this)) {}

BaseList2D::~BaseList2D() {
  // An object has given its records its own parts already.
  UndoShare::Keep(this, nullptr);
  // An element destroyed while active is reported inactive before its serial is released.
  if (bits_ & BIT_ACTIVE) host::NoteActive(this, false);
  host::UnregisterElement(serial_);
}

void BaseList2D::KeepUndoContents() {
  // Runs before each change below, so whatever Keep stores is taken from the old contents; objects
  // pass themselves as BaseObject as well. Nothing happens unless undoShares_ is set.
  if (undoShares_) UndoShare::Keep(this, IsInstanceOf(Obase) ? static_cast<BaseObject*>(this) : nullptr);
}

String BaseList2D::GetName() const { return name_; }
void BaseList2D::SetName(const String& name) {
  KeepUndoContents();
  name_ = name;
}
BaseContainer* BaseList2D::GetDataInstance() {
  KeepUndoContents();
  return &data_;
}
const BaseContainer* BaseList2D::GetDataInstance() const { return &data_; }
void BaseList2D::SetBit(LONG mask) { SetAllBits(bits_ | mask); }
void BaseList2D::DelBit(LONG mask) { SetAllBits(bits_ & ~mask); }
Bool BaseList2D::GetBit(LONG mask) const { return (bits_ & mask) != 0; }
LONG BaseList2D::GetAllBits() const { return bits_; }
void BaseList2D::SetAllBits(LONG bits) {
  // The XOR picks out a change of BIT_ACTIVE only; setting the bit when already set sends no note.
  if ((bits ^ bits_) & BIT_ACTIVE) host::NoteActive(this, (bits & BIT_ACTIVE) != 0);
  bits_ = bits;
}

namespace {

bool IsNBit(LONG bit) { return bit >= 0 && bit < 32; }

}  // namespace

Bool BaseList2D::ChangeNBit(LONG bit, LONG control) {
  if (!IsNBit(bit)) return FALSE;
  // bit is within 0..31 here, so the shift stays inside the 32-bit mask. Example: bit 3 gives mask
  // 8.
  const ULONG mask = 1u << bit;
  switch (control) {
    case NBITCONTROL_SET: nbits_ |= mask; return TRUE;
    case NBITCONTROL_CLEAR: nbits_ &= ~mask; return TRUE;
    default: return FALSE;
  }
}

Bool BaseList2D::GetNBit(LONG bit) const { return IsNBit(bit) && (nbits_ & (1u << bit)) != 0; }

ULONG BaseList2D::GetAllNBits() const { return nbits_; }
void BaseList2D::SetAllNBits(ULONG nbits) { nbits_ = nbits; }
LLONG BaseList2D::GetSerial() const { return serial_; }
