#ifndef C4D_LISTVIEW_H
#define C4D_LISTVIEW_H

#include <vector>

#include "c4d_basecontainer.h"
#include "c4d_baseselect.h"

// A list gadget of lines, each an item with an id and its column data.
// Lines are counted from 0 in the order in which their items were first set;
// the selection is a set of line numbers.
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

 private:
  struct Item {
    LONG id;
    BaseContainer data;
  };

  LONG LineOf(LONG id) const;

  std::vector<Item> items_;
  BaseSelect selection_;
};

#endif
