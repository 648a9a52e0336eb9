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
  for (const CTinyListNode* node = first; node; node = node->next) ++count;
  return count;
}

CTinyListNode* CTinyList::GetNth(LONG index) const {
  CTinyListNode* node = first;
  for (LONG i = 0; node && i < index; ++i) node = node->next;
  return node;
}

void CTinyList::Adopt(CTinyListNode* node) {
  assert(!node->owner);
#ifndef NDEBUG
  node->owner = this;
#endif
  (void)node;
}

void CTinyList::InsertFirst(CTinyListNode* node) {
  if (!node) return;
  Adopt(node);
  node->prev = nullptr;
  node->next = first;
  if (first) first->prev = node; else last = node;
  first = node;
}

void CTinyList::Append(CTinyListNode* node) {
  if (!node) return;
  Adopt(node);
  node->next = nullptr;
  node->prev = last;
  if (last) last->next = node; else first = node;
  last = node;
}

void CTinyList::InsertAfter(CTinyListNode* node, CTinyListNode* after) {
  if (!node) return;
  if (!after) return InsertFirst(node);
  ExpectMember(after);
  if (!after->next) return Append(node);
  Adopt(node);
  node->prev = after;
  node->next = after->next;
  after->next->prev = node;
  after->next = node;
}

void CTinyList::InsertBefore(CTinyListNode* node, CTinyListNode* before) {
  if (!node) return;
  if (before) ExpectMember(before);
  if (!before || !before->prev) return InsertFirst(node);
  InsertAfter(node, before->prev);
}

void CTinyList::Remove(CTinyListNode* node) {
  if (!node) return;
  ExpectMember(node);
  if (node->prev) node->prev->next = node->next; else first = node->next;
  if (node->next) node->next->prev = node->prev; else last = node->prev;
  node->next = nullptr;
  node->prev = nullptr;
#ifndef NDEBUG
  node->owner = nullptr;
#endif
}

void CTinyList::RemoveAndDelete(CTinyListNode* node) {
  if (!node) return;
  Remove(node);
  DeleteObj(node);
}

void CTinyList::Clear() {
  while (first) RemoveAndDelete(first);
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
  for (const CTinyListNode* node = first; node; node = node->next) target->Append(node->Clone());
}

void CTinyList::MoveAllTo(CTinyList* target) {
  if (!target || target == this) return;
  target->Clear();
  ExtractAllTo(target);
}

void CTinyList::ExtractAllTo(CTinyList* target) {
  if (!target || target == this) return;
  while (CTinyListNode* node = first) {
    Remove(node);
    target->Append(node);
  }
}

void CTinyList::MoveUp(CTinyListNode* node) {
  if (!first || !node) return;
  ExpectMember(node);
  if (node == first) return;
  CTinyListNode* p = node->prev;
  CTinyListNode* pp = p->prev;
  CTinyListNode* s = node->next;
  p->next = s;
  p->prev = node;
  node->next = p;
  node->prev = pp;
  if (pp) pp->next = node;
  if (s) s->prev = p;
  if (p == first) first = node;
  if (node == last) last = p;
}

void CTinyList::MoveDown(CTinyListNode* node) {
  if (!first || !node) return;
  ExpectMember(node);
  if (node == last) return;
  MoveUp(node->next);
}

void CTinyList::MoveToFront(CTinyListNode* node) {
  Remove(node);
  InsertFirst(node);
}

void CTinyList::MoveToEnd(CTinyListNode* node) {
  Remove(node);
  Append(node);
}
