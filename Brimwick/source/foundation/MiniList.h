#ifndef BRIMWICK_MINI_LIST_H
#define BRIMWICK_MINI_LIST_H

#include "BaseClasses/TinyListOf.h"
#include "c4d.h"

// An entry of a CMiniList: a name and a selection flag.
class CMiniListNode : public TinyListNodeOf<CMiniListNode> {
 public:
  CMiniListNode() = default;
  ~CMiniListNode() override;

  // Copies name and displayId; the copy is never selected.
  void CopyFields(CMiniListNode* dest) const;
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
class CMiniList : public TinyListOf<CMiniListNode> {
 public:
  CMiniList() = default;
  ~CMiniList() override;

  // A new list with copies of the nodes, none selected; null without memory.
  CMiniList* Clone() const override;
  // Each empties the target first; a null target is left alone.
  void CopyTo(CMiniList* target, Bool select) const;
  void CopySelectedTo(CMiniList* target, Bool select) const;
  void MoveSelectedTo(CMiniList* target, Bool select);
  // Copies that cannot be made for lack of memory are left out.
  void AppendCopiesTo(CMiniList* target, Bool select) const;
  void AppendSelectedCopiesTo(CMiniList* target, Bool select) const;
  // Hands the selected nodes, in order, to the end of target.
  void ExtractSelectedTo(CMiniList* target, Bool select);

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

// A CMiniList of T nodes only, typed.
template <class T>
class MiniListOf : public TinyListOf<T, CMiniList> {
 public:
  T* FindByName(const String& name) const {
    return this->FindFirst([&name](const T* node) { return node->name == name; });
  }

  // The operations with a target take a list of the same nodes only.
  void CopyTo(MiniListOf* target, Bool select) const { CMiniList::CopyTo(target, select); }
  void CopySelectedTo(MiniListOf* target, Bool select) const { CMiniList::CopySelectedTo(target, select); }
  void MoveSelectedTo(MiniListOf* target, Bool select) { CMiniList::MoveSelectedTo(target, select); }
  void AppendCopiesTo(MiniListOf* target, Bool select) const { CMiniList::AppendCopiesTo(target, select); }
  void AppendSelectedCopiesTo(MiniListOf* target, Bool select) const {
    CMiniList::AppendSelectedCopiesTo(target, select);
  }
  void ExtractSelectedTo(MiniListOf* target, Bool select) { CMiniList::ExtractSelectedTo(target, select); }
};

#endif
