#ifndef C4D_LISTVIEW_H
#define C4D_LISTVIEW_H

#include "c4d_basecontainer.h"
#include "c4d_baseselect.h"
#include "c4d_gedialog.h"

// Entries of the BFM_ACTION message of a list gadget.
enum : LONG {
  LISTVIEW_EVENT = FourCharCode('m', 'e', 'v', 'a'),  // what happened, LISTVIEW_EVENT_*
  LISTVIEW_EVENT_LINE = 1,                            // the line it happened on
  LISTVIEW_EVENT_COLUMN = 2,                          // the column id of a LISTVIEW_EVENT_BUTTON
};

enum : LONG {
  LISTVIEW_EVENT_SELECTION = 101,    // the user changed the selection
  LISTVIEW_EVENT_BUTTON = 103,       // a click on a button cell
  LISTVIEW_EVENT_DOUBLECLICK = 104,  // a double click on a line
};

// Column kinds of SetLayout.
enum : LONG {
  LISTVIEW_COLUMN_TEXT = FourCharCode(0, 't', 'x', 't'),
  LISTVIEW_COLUMN_BUTTON = FourCharCode(0, 'b', 't', 'n'),
};

// Properties.
enum : LONG {
  LISTVIEW_PROPERTY_MULTIPLE = 1,  // 1: the user may select several lines
};

// The host's lines, selection, properties and layout; a SimpleListView
// holds only their handle.
extern "C" {
struct C4D_ListViewData;
}

// A list gadget of lines, each an item with an id and its column data.
// Lines are counted from 0 in the order in which their items were first set;
// the selection is a set of line numbers. Attached to a list gadget of a
// dialog's layout it shows there and reports the user's actions to the
// dialog's Command under the gadget's id.
class C4D_API SimpleListView {
 public:
  SimpleListView();
  ~SimpleListView();
  SimpleListView(const SimpleListView&) = delete;
  SimpleListView& operator=(const SimpleListView&) = delete;

  // Replaces the data of the item with that id, or adds it as a new last line.
  Bool SetItem(LONG id, const BaseContainer& data);
  // Removes the item's line; the lines below move up, keeping their selection.
  Bool RemoveItem(LONG id);
  LONG GetItemCount() const;
  // The id and data of the line num; FALSE for a line outside the view.
  Bool GetItemLine(LONG num, LONG* id, BaseContainer* data) const;

  // Fills selection with the selected lines; their number, or -1 for a null selection.
  LONG GetSelection(BaseSelect* selection) const;
  // Selects exactly the given lines that exist; FALSE for a null selection.
  Bool SetSelection(const BaseSelect* selection);

  // Shows the view in the dialog's list gadget id until the window closes;
  // FALSE when the dialog's layout has no list gadget id.
  Bool AttachListView(GeDialog* dialog, LONG id);
  Bool SetProperty(LONG id, LONG value);
  LONG GetProperty(LONG id) const;  // 0 when never set
  // columns columns: layout holds, in their order, each column's id with its
  // LISTVIEW_COLUMN_* kind. FALSE, keeping the old layout, when it does not.
  Bool SetLayout(LONG columns, const BaseContainer& layout);
  const BaseContainer& GetLayout() const;
  // Tell the host that the lines changed, and to draw the gadget again.
  void DataChanged();
  void Redraw();

 private:
  LONG LineOf(LONG id) const;
  // Made on the first change; null for an empty view.
  C4D_ListViewData& Data();

  C4D_ListViewData* data_ = nullptr;
};

static_assert(sizeof(SimpleListView) == sizeof(void*), "a SimpleListView is one host handle");

#endif
