#include "c4d_listview.h"
#include "dialog_window.h"

SimpleListView::SimpleListView() = default;
SimpleListView::~SimpleListView() { host::ForgetListView(this); }

LONG SimpleListView::LineOf(LONG id) const {
  for (size_t line = 0; line < items_.size(); ++line)
    if (items_[line].id == id) return static_cast<LONG>(line);
  return -1;
}

Bool SimpleListView::SetItem(LONG id, const BaseContainer& data) {
  const LONG line = LineOf(id);
  if (line < 0)
    items_.push_back({id, data});
  else
    items_[static_cast<size_t>(line)].data = data;
  return TRUE;
}

Bool SimpleListView::RemoveItem(LONG id) {
  const LONG removed = LineOf(id);
  if (removed < 0) return FALSE;
  items_.erase(items_.begin() + removed);
  BaseSelect kept;
  for (LONG line = 0; line <= GetItemCount(); ++line) {
    if (line == removed || !selection_.IsSelected(line)) continue;
    kept.Select(line < removed ? line : line - 1);
  }
  kept.CopyTo(&selection_);
  return TRUE;
}

LONG SimpleListView::GetItemCount() const { return static_cast<LONG>(items_.size()); }

Bool SimpleListView::GetItemLine(LONG num, LONG* id, BaseContainer* data) const {
  if (num < 0 || num >= GetItemCount()) return FALSE;
  const Item& item = items_[static_cast<size_t>(num)];
  if (id) *id = item.id;
  if (data) *data = item.data;
  return TRUE;
}

LONG SimpleListView::GetSelection(BaseSelect* selection) const {
  if (!selection) return -1;
  selection_.CopyTo(selection);
  return selection_.GetCount();
}

Bool SimpleListView::SetSelection(const BaseSelect* selection) {
  if (!selection) return FALSE;
  selection_.DeselectAll();
  LONG first = 0, last = 0;
  for (LONG segment = 0; selection->GetRange(segment, &first, &last); ++segment) {
    if (first >= GetItemCount()) break;
    if (last >= GetItemCount()) last = GetItemCount() - 1;
    if (first < 0) first = 0;
    if (first <= last) selection_.SelectAll(first, last);
  }
  return TRUE;
}

Bool SimpleListView::AttachListView(GeDialog* dialog, LONG id) { return host::AttachListView(this, dialog, id); }

Bool SimpleListView::SetProperty(LONG id, LONG value) {
  properties_[id] = value;
  return TRUE;
}

LONG SimpleListView::GetProperty(LONG id) const {
  const auto found = properties_.find(id);
  return found == properties_.end() ? 0 : found->second;
}

Bool SimpleListView::SetLayout(LONG columns, const BaseContainer& layout) {
  if (columns <= 0 || layout.GetEntryCount() != columns) return FALSE;
  for (LONG i = 0; i < columns; ++i) {
    const LONG kind = layout.GetLong(layout.GetIndexId(i), 0);
    if (kind != LISTVIEW_COLUMN_TEXT && kind != LISTVIEW_COLUMN_BUTTON) return FALSE;
  }
  layout_ = layout;
  return TRUE;
}

const BaseContainer& SimpleListView::GetLayout() const { return layout_; }

void SimpleListView::DataChanged() { host::NoteListViewDataChange(this); }
void SimpleListView::Redraw() { host::NoteListViewRedraw(this); }
