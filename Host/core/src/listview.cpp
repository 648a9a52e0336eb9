/*
 * Stores the items, selection, properties and column layout of a SimpleListView, and passes
 * attaching and redraw notices to the dialog host. The data block is created by Data() on the
 * first change, so const getters handle a null data_ and report an empty list. Items keep
 * insertion order and are found by id with a linear search; the selection is kept by line number
 * and renumbered when an item is removed.
 */
#include <map>
#include <vector>

#include "c4d_listview.h"
#include "dialog_window.h"

struct C4D_ListViewData {
  struct Item {
    LONG id;
    BaseContainer data;
  };
  std::vector<Item> items;
  BaseSelect selection;
  std::map<LONG, LONG> properties;
  BaseContainer layout;
};

SimpleListView::SimpleListView() = default;

SimpleListView::~SimpleListView() {
  host::ForgetListView(this);
  delete data_;
}

C4D_ListViewData& SimpleListView::Data() {
  if (!data_) data_ = new C4D_ListViewData();
  return *data_;
}

// Line of the item with this id, or -1; GetItemCount is 0 while data_ is null, so data_ is not
// touched then.
LONG SimpleListView::LineOf(LONG id) const {
  for (size_t line = 0; line < static_cast<size_t>(GetItemCount()); ++line)
    if (data_->items[line].id == id) return static_cast<LONG>(line);
  return -1;
}

// An existing id is updated in place and keeps its line; a new id is appended at the end.
Bool SimpleListView::SetItem(LONG id, const BaseContainer& data) {
  const LONG line = LineOf(id);
  if (line < 0)
    Data().items.push_back({id, data});
  else
    data_->items[static_cast<size_t>(line)].data = data;
  return TRUE;
}

Bool SimpleListView::RemoveItem(LONG id) {
  const LONG removed = LineOf(id);
  if (removed < 0) return FALSE;
  data_->items.erase(data_->items.begin() + removed);
  BaseSelect kept;
  for (LONG line = 0; line <= GetItemCount(); ++line) {
    if (line == removed || !data_->selection.IsSelected(line)) continue;
    kept.Select(line < removed ? line : line - 1);
  }
  kept.CopyTo(&data_->selection);
  return TRUE;
}

LONG SimpleListView::GetItemCount() const { return data_ ? static_cast<LONG>(data_->items.size()) : 0; }

Bool SimpleListView::GetItemLine(LONG num, LONG* id, BaseContainer* data) const {
  if (num < 0 || num >= GetItemCount()) return FALSE;
  const C4D_ListViewData::Item& item = data_->items[static_cast<size_t>(num)];
  if (id) *id = item.id;
  if (data) *data = item.data;
  return TRUE;
}

// Returns how many lines are selected, or -1 for a null target; with no data the target is
// emptied.
LONG SimpleListView::GetSelection(BaseSelect* selection) const {
  if (!selection) return -1;
  if (!data_) {
    selection->DeselectAll();
    return 0;
  }
  data_->selection.CopyTo(selection);
  return data_->selection.GetCount();
}

Bool SimpleListView::SetSelection(const BaseSelect* selection) {
  if (!selection) return FALSE;
  BaseSelect& selected = Data().selection;
  selected.DeselectAll();
  LONG first = 0, last = 0;
  // Each range is clipped to existing lines: with 5 items, range 3 to 9 becomes 3 to 4, and a
  // range starting at 7 ends the loop.
  for (LONG segment = 0; selection->GetRange(segment, &first, &last); ++segment) {
    if (first >= GetItemCount()) break;
    if (last >= GetItemCount()) last = GetItemCount() - 1;
    if (first < 0) first = 0;
    if (first <= last) selected.SelectAll(first, last);
  }
  return TRUE;
}

Bool SimpleListView::AttachListView(GeDialog* dialog, LONG id) { return host::AttachListView(this, dialog, id); }

Bool SimpleListView::SetProperty(LONG id, LONG value) {
  Data().properties[id] = value;
  return TRUE;
}

LONG SimpleListView::GetProperty(LONG id) const {
  if (!data_) return 0;
  const auto found = data_->properties.find(id);
  return found == data_->properties.end() ? 0 : found->second;
}

// Accepts only when columns matches the entry count and every entry is a text or button column
// kind; otherwise the old layout stays.
Bool SimpleListView::SetLayout(LONG columns, const BaseContainer& layout) {
  if (columns <= 0 || layout.GetEntryCount() != columns) return FALSE;
  for (LONG i = 0; i < columns; ++i) {
    const LONG kind = layout.GetLong(layout.GetIndexId(i), 0);
    if (kind != LISTVIEW_COLUMN_TEXT && kind != LISTVIEW_COLUMN_BUTTON) return FALSE;
  }
  Data().layout = layout;
  return TRUE;
}

const BaseContainer& SimpleListView::GetLayout() const {
  // A shared empty layout, so a reference can be returned before any data exists.
  static const BaseContainer none;
  return data_ ? data_->layout : none;
}

void SimpleListView::DataChanged() { host::NoteListViewDataChange(this); }
void SimpleListView::Redraw() { host::NoteListViewRedraw(this); }
