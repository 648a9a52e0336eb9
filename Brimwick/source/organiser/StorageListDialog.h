#ifndef BRIMWICK_STORAGE_LIST_DIALOG_H
#define BRIMWICK_STORAGE_LIST_DIALOG_H

#include "../foundation/MiniList.h"
#include "BaseClasses/ScopedOwner.h"
#include "c4d.h"

// The ids in which the storage-list dialogs differ.
struct StorageListIds {
  LONG dialog;        // the dialog resource
  LONG listGadget;    // the list view
  LONG storageTag;    // the tag type the link follows
  LONG noStorageTag;  // told when an edit finds no linked tag
  LONG deleteButton;
  LONG upButton;
  LONG downButton;
};

// A dialog that shows one process-wide list and edits it; every change goes
// at once, in one undo step, into the storage tag that a process-wide link
// names. The link follows the document's one active tag whenever that is of
// the dialog's storage tag type.
class CStorageListDialog : public GeDialog {
 public:
  Bool CreateLayout() override;
  Bool InitValues() override;

  // Reads the entries again from the tag to show and rebuilds the view;
  // without force a linked tag's non-empty list is left alone.
  void Refresh(Bool force);
  // The document's one active tag when it is of the storage tag type, else null.
  BaseTag* GetSelectedTag();

 protected:
  // slot is the process-wide link the dialog allocates and follows;
  // className labels the console lines.
  CStorageListDialog(BaseLink*& slot, const StorageListIds& dialogIds, const CHAR* className);

  // The list being edited and its clipboard; null without the list.
  virtual CMiniList* GetItems() const = 0;
  virtual CMiniList* GetClipboard() const = 0;
  // Replaces the list by the tag's entries.
  virtual void ReadTag(BaseTag* tag) = 0;
  // Replaces the tag's entries by the list; called inside the undo step.
  virtual void WriteTag(BaseTag* tag) = 0;
  // The part of the layout after the list view is attached.
  virtual void FinishLayout() = 0;
  virtual void RebuildListView() = 0;
  virtual void UpdateGadgets() = 0;
  // Stores the list in tag in one undo step.
  virtual void StoreInTag(BaseDocument* doc, BaseTag* tag);
  // Removes every entry, or the selected ones.
  virtual void DeleteEntries(CMiniList* items, Bool all);
  // After the link is dropped.
  virtual void Unlinked() {}

  // The entries that edit the list, reload and unlink; FALSE for any other id.
  Bool ListCommand(LONG id);
  Bool HasLinkedTag();
  BaseTag* GetLinkedTag(BaseDocument* doc) const;
  void UpdateAndStore();
  void Redraw();
  // Rebuilds the view from the list and redraws it.
  void ShowList();
  // After the change the list's selection is shown in the view.
  void ShowSelection();
  // Stores the list, then shows its selection.
  void StoreAndShowSelection();
  // Stores the list, then selects line alone.
  void StoreAndSelect(LONG line);
  // Stores the list, then selects its last line alone; the store may re-read items.
  void StoreAndSelectLast(const CMiniList& items);
  // The one selected line; FALSE, after telling the user, when not exactly
  // one line is selected.
  Bool GetSingleLine(LONG* line);

  SimpleListView listView_;
  OwnedBaseSelect selection_;

 private:
  BaseTag* SingleActiveTag(AtomArray* tags) const;
  LONG AsMenuEntry(LONG id) const;
  void SelectLine(LONG line);
  void CompleteLayout();
  void WriteBack();
  void Unlink();
  void Clip(void (CMiniList::*move)(CMiniList*, Bool));
  void ClipCopy(void (CMiniList::*copy)(CMiniList*, Bool) const);
  void Paste();
  void Delete(Bool all);
  void Move(void (CMiniList::*move)());

  BaseLink*& link_;
  const StorageListIds ids_;
  const CHAR* const name_;
};

#endif
