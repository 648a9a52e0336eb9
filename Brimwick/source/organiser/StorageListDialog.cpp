/*
 * Implements the shared behaviour of the storage-list dialogs. Refresh uses the linked tag and the
 * document's one active storage tag to decide which tag the list is read from and where the link
 * points. Each editing command first checks for a linked tag and copies the view's selection into
 * the list. It then applies one list operation, rebuilds the view and gadgets, and writes the list
 * back into the linked tag in one undo step. Copying into the clipboard writes nothing back.
 */
#include "StorageListDialog.h"

#include "DialogMenu.h"
#include "ListViewSelection.h"

CStorageListDialog::CStorageListDialog(BaseLink*& slot, const StorageListIds& dialogIds, const CHAR* className)
    : selection_(BaseSelect::Alloc()), link_(slot), ids_(dialogIds), name_(className) {
  link_ = BaseLink::Alloc();
  if (link_) link_->SetLink(nullptr);
}

Bool CStorageListDialog::CreateLayout() {
  // Both steps and CompleteLayout run even when one of them fails; only the result reports the
  // failure.
  const Bool base = GeDialog::CreateLayout();
  const Bool loaded = LoadDialogResource(ids_.dialog);
  CompleteLayout();
  return base && loaded;
}

Bool CStorageListDialog::InitValues() { return GeDialog::InitValues() ? TRUE : FALSE; }

void CStorageListDialog::Refresh(Bool force) {
  CMiniList* items = GetItems();
  BaseDocument* doc = GetActiveDocument();
  if (!items || !link_ || !doc) return;
  BaseTag* selected = GetSelectedTag();
  BaseTag* linked = GetLinkedTag(doc);
  // There are three cases. The linked tag is read when no storage tag is active or when it is the
  // active one. Another active storage tag is read and becomes the link. With neither, the list is
  // emptied.
  if (linked && (!selected || selected == linked)) {
    // Without force, a filled list of the linked tag is neither re-read nor redrawn; an empty one
    // still reads the tag.
    if (!force && items->GetCount() > 0) return;
    ReadTag(linked);
  } else if (selected) {
    ReadTag(selected);
    link_->SetLink(selected);
  } else {
    items->Clear();
  }
  ShowList();
}

BaseTag* CStorageListDialog::GetSelectedTag() {
  OwnedAtomArray tags(AtomArray::Alloc());
  if (!tags) {
    GePrint(String("[") + name_ + "::GetSelectedTag()] Allocation of AtomArray failed!");
    return nullptr;
  }
  return SingleActiveTag(tags.Get());
}

Bool CStorageListDialog::ListCommand(LONG id) {
  switch (AsMenuEntry(id)) {
    case IDM_CUT: Clip(&CMiniList::MoveSelectedTo); return TRUE;
    case IDM_CUT_ADD: Clip(&CMiniList::ExtractSelectedTo); return TRUE;
    case IDM_COPY: ClipCopy(&CMiniList::CopySelectedTo); return TRUE;
    case IDM_COPY_ADD: ClipCopy(&CMiniList::AppendSelectedCopiesTo); return TRUE;
    case IDM_PASTE: Paste(); return TRUE;
    case IDM_DELETE: Delete(FALSE); return TRUE;
    case IDM_DELETE_ALL: Delete(TRUE); return TRUE;
    case IDM_MOVE_UP: Move(&CMiniList::MoveSelectedUp); return TRUE;
    case IDM_MOVE_DOWN: Move(&CMiniList::MoveSelectedDown); return TRUE;
    case IDM_MOVE_TO_TOP: Move(&CMiniList::MoveSelectedToTop); return TRUE;
    case IDM_MOVE_TO_BOTTOM: Move(&CMiniList::MoveSelectedToBottom); return TRUE;
    case IDM_RELOAD: Refresh(TRUE); return TRUE;
    case IDM_UNLINK: Unlink(); return TRUE;
    default: return FALSE;
  }
}

Bool CStorageListDialog::HasLinkedTag() {
  BaseDocument* doc = GetActiveDocument();
  if (doc && GetLinkedTag(doc)) return TRUE;
  MessageDialog(GeLoadString(ids_.noStorageTag));
  return FALSE;
}

// The link only ever names a tag of the storage tag type.
BaseTag* CStorageListDialog::GetLinkedTag(BaseDocument* doc) const {
  return link_ ? static_cast<BaseTag*>(link_->GetLink(doc, 0)) : nullptr;
}

void CStorageListDialog::UpdateAndStore() {
  RebuildListView();
  UpdateGadgets();
  WriteBack();
}

void CStorageListDialog::Redraw() { listView_.Redraw(); }

void CStorageListDialog::ShowList() {
  RebuildListView();
  UpdateGadgets();
  Redraw();
}

void CStorageListDialog::ShowSelection() {
  CMiniList* items = GetItems();
  if (items) items->WriteSelectionToView(&listView_);
  UpdateGadgets();
}

void CStorageListDialog::StoreAndShowSelection() {
  UpdateAndStore();
  ShowSelection();
  Redraw();
}

void CStorageListDialog::StoreAndSelect(LONG line) {
  UpdateAndStore();
  SelectLine(line);
}

void CStorageListDialog::StoreAndSelectLast(const CMiniList& items) {
  UpdateAndStore();
  SelectLine(items.GetCount() - 1);
}

Bool CStorageListDialog::GetSingleLine(LONG* line) {
  *line = GetSingleSelection(&listView_);
  if (*line != SINGLE_SELECTION_NONE && *line != SINGLE_SELECTION_SEVERAL) return TRUE;
  MessageDialog(GeLoadString(*line == SINGLE_SELECTION_NONE ? IDS_NO_LINE_SELECTED : IDS_SEVERAL_LINES_SELECTED));
  return FALSE;
}

void CStorageListDialog::StoreInTag(BaseDocument* doc, BaseTag* tag) {
  doc->StartUndo();
  // The tag is recorded before WriteTag changes it, so one undo restores every entry at once.
  doc->AddUndo(UNDO_CHANGE, tag);
  WriteTag(tag);
  doc->EndUndo();
}

void CStorageListDialog::DeleteEntries(CMiniList* items, Bool all) {
  if (all)
    items->Clear();
  else
    items->DeleteSelected();
}

// The document's one active tag when it is of the storage tag type; tags is filled.
BaseTag* CStorageListDialog::SingleActiveTag(AtomArray* tags) const {
  BaseDocument* doc = GetActiveDocument();
  if (!doc) return nullptr;
  doc->GetActiveTags(tags);
  // Zero or several active tags give null, as does a single tag of another type.
  if (tags->GetCount() != 1) return nullptr;
  C4DAtom* tag = tags->GetIndex(0);
  if (!tag) {
    GePrint(String("[") + name_ + "::GetSelectedTag()] Missing selected element!");
    return nullptr;
  }
  return tag->IsInstanceOf(ids_.storageTag) ? static_cast<BaseTag*>(tag) : nullptr;
}

// The buttons do what their menu entries do.
LONG CStorageListDialog::AsMenuEntry(LONG id) const {
  if (id == ids_.deleteButton) return IDM_DELETE;
  if (id == ids_.upButton) return IDM_MOVE_UP;
  if (id == ids_.downButton) return IDM_MOVE_DOWN;
  // Other ids pass unchanged, so a button and its menu entry share one case in ListCommand.
  return id;
}

void CStorageListDialog::SelectLine(LONG line) {
  SetSingleSelection(&listView_, line);
  UpdateGadgets();
  Redraw();
}

// The list is not written back here: it may still hold another document's
// or an older state's entries, and the refresh that follows the opening
// reads the tag's own.
void CStorageListDialog::CompleteLayout() {
  listView_.AttachListView(this, ids_.listGadget);
  // Multiple selection lets cut, copy, delete and move act on several lines at once.
  listView_.SetProperty(LISTVIEW_PROPERTY_MULTIPLE, 1);
  FinishLayout();
  RebuildListView();
  UpdateGadgets();
}

void CStorageListDialog::WriteBack() {
  BaseDocument* doc = GetActiveDocument();
  // The list is written only while a linked tag exists in the active document.
  BaseTag* tag = GetItems() && doc ? GetLinkedTag(doc) : nullptr;
  if (tag) StoreInTag(doc, tag);
}

void CStorageListDialog::Unlink() {
  if (!link_) return;
  // With the link empty, the next Refresh reads the active storage tag, or empties the list when
  // there is none.
  link_->SetLink(nullptr);
  Unlinked();
}

void CStorageListDialog::Clip(void (CMiniList::*move)(CMiniList*, Bool)) {
  CMiniList* items = GetItems();
  if (!HasLinkedTag() || !items) return;
  // The list's operations act on its own selection, so the view's selection is copied in first.
  items->ReadSelectionFromView(&listView_);
  (items->*move)(GetClipboard(), FALSE);
  UpdateAndStore();
  Redraw();
}

// Only the clipboard changes, so nothing is stored or redrawn.
void CStorageListDialog::ClipCopy(void (CMiniList::*copy)(CMiniList*, Bool) const) {
  CMiniList* items = GetItems();
  if (!HasLinkedTag() || !items) return;
  items->ReadSelectionFromView(&listView_);
  (items->*copy)(GetClipboard(), FALSE);
}

void CStorageListDialog::Paste() {
  CMiniList* items = GetItems();
  if (!HasLinkedTag() || !items) return;
  // The old selection is cleared so that it does not mix with the pasted lines.
  items->DeselectAll();
  GetClipboard()->AppendCopiesTo(items, TRUE);
  StoreAndShowSelection();
}

void CStorageListDialog::Delete(Bool all) {
  CMiniList* items = GetItems();
  if (!HasLinkedTag() || !items) return;
  if (!all) items->ReadSelectionFromView(&listView_);
  DeleteEntries(items, all);
  UpdateAndStore();
  Redraw();
}

void CStorageListDialog::Move(void (CMiniList::*move)()) {
  CMiniList* items = GetItems();
  if (!HasLinkedTag() || !items) return;
  items->ReadSelectionFromView(&listView_);
  (items->*move)();
  // The view is rebuilt in the new order, and then the moved lines are selected again in it.
  StoreAndShowSelection();
}
