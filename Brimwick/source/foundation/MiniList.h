#ifndef BRIMWICK_MINI_LIST_H
#define BRIMWICK_MINI_LIST_H

#include "BaseClasses/TinyList.h"
#include "c4d.h"

// An entry of a CMiniList: a name and a selection flag.
class CMiniListNode : public CTinyListNode {
 public:
  CMiniListNode() = default;
  ~CMiniListNode() override;

  CMiniListNode* GetNext() const { return static_cast<CMiniListNode*>(CTinyListNode::GetNext()); }
  CMiniListNode* GetPrev() const { return static_cast<CMiniListNode*>(CTinyListNode::GetPrev()); }

  // A new CMiniListNode with this node's data; null without memory.
  CMiniListNode* Clone() const override;
  using CTinyListNode::CopyTo;
  // Copies name and displayId; the copy is never selected.
  virtual void CopyTo(CMiniListNode* dest) const;
  virtual String ToString() const;
  // Three console lines.
  virtual void Dump(LONG indent) const;

  String name;
  LONG displayId = 0;
  LONG selected = FALSE;
};

// A list of CMiniListNodes with the operations of the dialogs' buttons, all
// on the selected nodes. Line i of a list view shows the node at position i.
// In the operations with a target, every node that arrives there gets
// selected = select.
class CMiniList : public CTinyList {
 public:
  CMiniList() = default;
  ~CMiniList() override;

  CMiniListNode* GetFirst() const { return static_cast<CMiniListNode*>(CTinyList::GetFirst()); }
  CMiniListNode* GetLast() const { return static_cast<CMiniListNode*>(CTinyList::GetLast()); }

  // A new list with copies of the nodes, none selected; null without memory.
  CMiniList* Clone() const override;
  // Each empties the target first; a null target is left alone.
  void CopyTo(CTinyList* target, Bool select) const;
  void CopySelectedTo(CTinyList* target, Bool select) const;
  void MoveSelectedTo(CTinyList* target, Bool select);
  // Copies that cannot be made for lack of memory are left out.
  void AppendCopiesTo(CTinyList* target, Bool select) const;
  void AppendSelectedCopiesTo(CTinyList* target, Bool select) const;
  // Hands the selected nodes, in order, to the end of target.
  void ExtractSelectedTo(CTinyList* target, Bool select);

  void DeleteSelected();
  void DeselectAll();
  // Each moves nothing when a selected node is already at that end.
  void MoveSelectedUp();
  void MoveSelectedDown();
  // The selected nodes keep their order among themselves.
  void MoveSelectedToTop();
  void MoveSelectedToBottom();

  // The front one of the nodes with that name, or null.
  CMiniListNode* FindByName(const String& name) const;

  // Nothing without memory for the exchange, or without a view.
  void ReadSelectionFromView(SimpleListView* view);
  void WriteSelectionToView(SimpleListView* view) const;

  String ToString() const;
  void Dump(LONG indent) const;
};

#endif
