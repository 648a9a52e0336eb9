#ifndef HOST_CORE_DIALOG_WINDOW_H
#define HOST_CORE_DIALOG_WINDOW_H

#include <vector>

#include "host/dialogs.h"

namespace host {

struct Gadget {
  GadgetEntry entry;
  GeData value;
  SimpleListView* view = nullptr;  // of a list gadget, once attached
  LONG redraws = 0;
  LONG dataChanges = 0;
};

// What the host keeps for one GeDialog object: its window and the layout
// that lives while the window is open.
struct DialogWindow {
  const GeDialog* dialog = nullptr;
  LONG pluginId = 0;
  LONG subId = 0;
  LLONG openedAs = 0;  // when it was last opened under pluginId, for FindDialog
  bool open = false;
  String title;
  std::vector<Gadget> gadgets;
  std::vector<MenuItem> menu;
  std::vector<size_t> menuPath;  // the open sub-menus while the menu is built
  bool buildingMenu = false;

  Gadget* Find(LONG id);
  Gadget* Find(LONG id, GadgetKind kind);
  Gadget* Find(LONG id, GadgetKind kind, GadgetKind other);
  // The list that menu entries are added to now.
  std::vector<MenuItem>& MenuLevel();
  // Forgets the layout, as when the window closes.
  void DiscardLayout();
};

void AddWindow(const GeDialog* dialog);
void RemoveWindow(const GeDialog* dialog);
// Null for an object that is not a live dialog.
DialogWindow* WindowOf(const GeDialog* dialog);
// Every live dialog's window, oldest dialog first.
std::vector<DialogWindow*> AllWindows();
// The next value of the host's opening counter.
LLONG NextOpening();

// Shows the open modal dialog to its scripted answer, or closes it.
void RunModal(GeDialog* dialog);
bool AttachListView(SimpleListView* view, GeDialog* dialog, LONG id);

}  // namespace host

#endif
