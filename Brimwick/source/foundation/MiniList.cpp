/*
 * Implements the list operations behind the dialogs' buttons: copying, moving, deleting and
 * reordering the selected nodes, and exchanging the selection with a SimpleListView. Line i of the
 * view maps to the node at position i. Text and console dumps number the nodes from 1.
 */
#include "MiniList.h"

#include "BaseClasses/ScopedOwner.h"
#include "ConsoleLines.h"

CMiniListNode::~CMiniListNode() = default;

void CMiniListNode::CopyFields(CMiniListNode* dest) const {
  dest->name = name;
  dest->displayId = displayId;
  dest->selected = FALSE;
}

String CMiniListNode::ToString() const {
  return String("CMiniListNode: (Name: ") + name + ", DisplayID: " + LongToString(displayId) + ")";
}

void CMiniListNode::Dump(LONG indent) const {
  GePrint(Blanks(indent) + "CMiniListNode: ");
  GePrint(Blanks(indent + 2) + "Name: " + name);
  GePrint(Blanks(indent + 2) + "DisplayID: " + LongToString(displayId));
}

CMiniList::~CMiniList() { Clear(); }

CMiniList* CMiniList::Clone() const {
  CMiniList* copy = NewObj<CMiniList>();
  // A null list passes through here, because CopyTo ignores a null target, so Clone returns null
  // when memory runs out.
  CopyTo(copy, FALSE);
  return copy;
}

void CMiniList::CopyTo(CMiniList* target, Bool select) const {
  if (!target) return;
  target->Clear();
  AppendCopiesTo(target, select);
}

void CMiniList::CopySelectedTo(CMiniList* target, Bool select) const {
  if (!target) return;
  target->Clear();
  AppendSelectedCopiesTo(target, select);
}

void CMiniList::MoveSelectedTo(CMiniList* target, Bool select) {
  if (!target) return;
  target->Clear();
  ExtractSelectedTo(target, select);
}

void CMiniList::AppendCopiesTo(CMiniList* target, Bool select) const {
  if (!target) return;
  for (const CMiniListNode* node : *this) {
    CMiniListNode* copy = node->CloneAs();
    if (!copy) continue;
    copy->selected = select;
    target->Append(copy);
  }
}

void CMiniList::AppendSelectedCopiesTo(CMiniList* target, Bool select) const {
  if (!target) return;
  for (const CMiniListNode* node : *this) {
    if (!node->selected) continue;
    CMiniListNode* copy = node->CloneAs();
    if (!copy) continue;
    copy->selected = select;
    target->Append(copy);
  }
}

void CMiniList::ExtractSelectedTo(CMiniList* target, Bool select) {
  if (!target) return;
  // next is read before Remove because Remove unlinks node. Each node is appended to target, so
  // target gets the selected nodes in list order.
  for (CMiniListNode *node = GetFirst(), *next = nullptr; node; node = next) {
    next = node->GetNext();
    if (!node->selected) continue;
    Remove(node);
    node->selected = select;
    target->Append(node);
  }
}

void CMiniList::DeleteSelected() {
  for (CMiniListNode *node = GetFirst(), *next = nullptr; node; node = next) {
    next = node->GetNext();
    if (node->selected) RemoveAndDelete(node);
  }
}

void CMiniList::DeselectAll() {
  for (CMiniListNode* node : *this) node->selected = FALSE;
}

void CMiniList::MoveSelectedUp() {
  if (IsEmpty() || GetFirst()->selected) return;
  // The walk goes front to back and reads next before MoveUp relinks node, so a node that has
  // moved is not visited again.
  for (CMiniListNode *node = GetFirst(), *next = nullptr; node; node = next) {
    next = node->GetNext();
    if (node->selected) MoveUp(node);
  }
}

void CMiniList::MoveSelectedDown() {
  if (IsEmpty() || GetLast()->selected) return;
  // Mirrors MoveSelectedUp, walking back to front so that a node moved down is not met again.
  for (CMiniListNode *node = GetLast(), *prev = nullptr; node; node = prev) {
    prev = node->GetPrev();
    if (node->selected) MoveDown(node);
  }
}

void CMiniList::MoveSelectedToTop() {
  if (IsEmpty()) return;
  CMiniListNode* const formerFirst = GetFirst();
  // Walking back to front and moving each selected node to the front keeps their order. For A* B
  // C*, moving C gives C A B, and then moving A gives A C B. Stopping at formerFirst keeps the
  // walk from reaching the nodes already moved ahead of it.
  for (CMiniListNode *node = GetLast(), *prev = nullptr; node; node = prev) {
    prev = node == formerFirst ? nullptr : node->GetPrev();
    if (node->selected) MoveToFront(node);
  }
}

void CMiniList::MoveSelectedToBottom() {
  if (IsEmpty()) return;
  CMiniListNode* const formerLast = GetLast();
  // Uses the same scheme as MoveSelectedToTop in the other direction. formerLast stops the walk
  // before it reaches the nodes already moved behind it.
  for (CMiniListNode *node = GetFirst(), *next = nullptr; node; node = next) {
    next = node == formerLast ? nullptr : node->GetNext();
    if (node->selected) MoveToEnd(node);
  }
}

CMiniListNode* CMiniList::FindByName(const String& name) const {
  return FindFirst([&name](const CMiniListNode* node) { return node->name == name; });
}

void CMiniList::ReadSelectionFromView(SimpleListView* view) {
  if (!view) return;
  OwnedBaseSelect lines(BaseSelect::Alloc());
  if (!lines) return;
  view->GetSelection(lines.Get());
  // Cleared first so that nodes whose lines are not selected in the view end up unselected.
  DeselectAll();
  LONG left = lines->GetCount();
  LONG line = 0;
  for (CMiniListNode* node = GetFirst(); node && left > 0; node = node->GetNext(), ++line) {
    if (!lines->IsSelected(line)) continue;
    node->selected = TRUE;
    --left;
  }
}

void CMiniList::WriteSelectionToView(SimpleListView* view) const {
  if (!view) return;
  OwnedBaseSelect lines(BaseSelect::Alloc());
  if (!lines) return;
  LONG line = 0;
  // line advances for every node, selected or not, so it stays equal to the node's position.
  for (CMiniListNode* node = GetFirst(); node; node = node->GetNext(), ++line)
    if (node->selected) lines->Select(line);
  view->SetSelection(lines.Get());
}

String CMiniList::ToString() const {
  String text = String("(") + LongToString(GetCount()) + " elements: ";
  LONG position = 1;
  for (CMiniListNode* node = GetFirst(); node; node = node->GetNext(), ++position) {
    if (position > 1) text += ", ";
    text += String("[") + LongToString(position) + "] " + node->ToString();
  }
  return text + ")";
}

void CMiniList::Dump(LONG indent) const {
  GePrint(Blanks(indent) + "(" + LongToString(GetCount()) + " elements");
  LONG position = 1;
  for (CMiniListNode* node = GetFirst(); node; node = node->GetNext(), ++position) {
    GePrint(Blanks(indent) + "Element " + LongToString(position) + ":");
    node->Dump(indent + 2);
  }
  GePrint(Blanks(indent) + ")");
}
