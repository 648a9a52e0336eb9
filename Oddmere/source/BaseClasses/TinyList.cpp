/*
 * Keeps an intrusive doubly linked list: first_ and last_ in the list, and next_ and prev_ in each
 * node. Each insert and unlink updates both ends when the node becomes or stops being the first or
 * last. Where ODDMERE_LIST_CHECKS is built, Adopt and ExpectMember record and check which list a
 * node belongs to. Clear, CopyTo and MoveAllTo empty the target before filling it.
 */
#include "TinyList.h"

CTinyListNode::~CTinyListNode() = default;

CTinyListNode* CTinyListNode::Clone() const {
  CTinyListNode* copy = NewObj<CTinyListNode>();
  if (copy) CopyTo(copy);
  return copy;
}

void CTinyListNode::CopyTo(CTinyListNode*) const {}

CTinyList::~CTinyList() { Clear(); }

LONG CTinyList::GetCount() const {
  LONG count = 0;
  for (const CTinyListNode* node = first_; node; node = node->next_) ++count;
  return count;
}

CTinyListNode* CTinyList::GetNth(LONG index) const {
  CTinyListNode* node = first_;
  // A negative index never enters the loop and so gives the first node. An index past the end runs
  // off into null.
  for (LONG i = 0; node && i < index; ++i) node = node->next_;
  return node;
}

void CTinyList::Adopt(CTinyListNode* node) {
#if ODDMERE_LIST_CHECKS
  // A node that still has an owner is already linked in some list. Inserting it here would corrupt
  // both lists, so the build stops.
  if (node->owner_) std::abort();
  node->owner_ = this;
#endif
  (void)node;
}

void CTinyList::InsertFirst(CTinyListNode* node) {
  if (!node) return;
  Adopt(node);
  node->prev_ = nullptr;
  node->next_ = first_;
  if (first_)
    first_->prev_ = node;
  else
    last_ = node;
  first_ = node;
}

void CTinyList::Append(CTinyListNode* node) {
  if (!node) return;
  Adopt(node);
  node->next_ = nullptr;
  node->prev_ = last_;
  if (last_)
    last_->next_ = node;
  else
    first_ = node;
  last_ = node;
}

void CTinyList::InsertAfter(CTinyListNode* node, CTinyListNode* after) {
  if (!node) return;
  if (!after) return InsertFirst(node);
  ExpectMember(after);
  // Hands off to Append so that last_ is updated when after is the tail.
  if (!after->next_) return Append(node);
  Adopt(node);
  node->prev_ = after;
  node->next_ = after->next_;
  after->next_->prev_ = node;
  after->next_ = node;
}

void CTinyList::InsertBefore(CTinyListNode* node, CTinyListNode* before) {
  if (!node) return;
  if (before) ExpectMember(before);
  // Otherwise inserting after the predecessor puts the node directly before before.
  if (!before || !before->prev_) return InsertFirst(node);
  InsertAfter(node, before->prev_);
}

void CTinyList::Remove(CTinyListNode* node) {
  if (!node) return;
  ExpectMember(node);
  if (node->prev_)
    node->prev_->next_ = node->next_;
  else
    first_ = node->next_;
  if (node->next_)
    node->next_->prev_ = node->prev_;
  else
    last_ = node->prev_;
  // Cleared links let the removed node be inserted again, because the insert functions overwrite
  // only these links.
  node->next_ = nullptr;
  node->prev_ = nullptr;
#if ODDMERE_LIST_CHECKS
  node->owner_ = nullptr;
#endif
}

void CTinyList::RemoveAndDelete(CTinyListNode* node) {
  if (!node) return;
  Remove(node);
  DeleteObj(node);
}

void CTinyList::Clear() {
  while (first_) RemoveAndDelete(first_);
}

CTinyList* CTinyList::Clone() const {
  CTinyList* copy = NewObj<CTinyList>();
  if (copy) CopyTo(copy);
  return copy;
}

// Aimed at this list itself, the copy and move operations would first empty
// it or never end: they do nothing then.

void CTinyList::CopyTo(CTinyList* target) const {
  if (!target || target == this) return;
  target->Clear();
  AppendClonesTo(target);
}

void CTinyList::AppendClonesTo(CTinyList* target) const {
  if (!target || target == this) return;
  // Append ignores a null clone, so a node whose Clone fails is left out and the rest keep their
  // order.
  for (const CTinyListNode* node = first_; node; node = node->next_) target->Append(node->Clone());
}

void CTinyList::MoveAllTo(CTinyList* target) {
  if (!target || target == this) return;
  target->Clear();
  ExtractAllTo(target);
}

void CTinyList::ExtractAllTo(CTinyList* target) {
  if (!target || target == this) return;
  while (CTinyListNode* node = first_) {
    // Remove must come first: it resets the links and the owner that Append and Adopt expect to
    // find empty.
    Remove(node);
    target->Append(node);
  }
}

void CTinyList::MoveUp(CTinyListNode* node) {
  if (!first_ || !node) return;
  ExpectMember(node);
  if (node == first_) return;
  // Swaps node with its predecessor p. In A B C D, MoveUp(C) gives p = B, pp = A and s = D, and
  // the result is A C B D.
  CTinyListNode* p = node->prev_;
  CTinyListNode* pp = p->prev_;
  CTinyListNode* s = node->next_;
  p->next_ = s;
  p->prev_ = node;
  node->next_ = p;
  node->prev_ = pp;
  if (pp) pp->next_ = node;
  if (s) s->prev_ = p;
  if (p == first_) first_ = node;
  if (node == last_) last_ = p;
}

void CTinyList::MoveDown(CTinyListNode* node) {
  if (!first_ || !node) return;
  ExpectMember(node);
  if (node == last_) return;
  // Moving the next node up is the same as moving this node down one place.
  MoveUp(node->next_);
}

void CTinyList::MoveToFront(CTinyListNode* node) {
  Remove(node);
  InsertFirst(node);
}

void CTinyList::MoveToEnd(CTinyListNode* node) {
  Remove(node);
  Append(node);
}
