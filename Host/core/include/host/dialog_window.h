#ifndef HOST_DIALOG_WINDOW_H
#define HOST_DIALOG_WINDOW_H

#include <vector>

#include "host/dialogs.h"

// What the headless host and its tests reach in the host library.
#pragma GCC visibility push(default)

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
  LLONG openedAs = 0;                      // when it was last opened under pluginId
  const HostResource* resource = nullptr;  // of the plug-in whose gadgets it loaded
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

// The plug-in the dialog belongs to, by the gadgets it loaded or the command
// it was opened under; null when neither tells.
const HostResource* DialogPlugin(const DialogWindow& window);
// Null for an object that is not a live dialog.
DialogWindow* WindowOf(const GeDialog* dialog);
// Every live dialog's window, oldest dialog first.
std::vector<DialogWindow*> AllWindows();

// Shows an open modal dialog to whoever stands for the user; the host closes
// it afterwards if it is still open. Without one, it is closed at once.
using ModalRunner = void (*)(GeDialog* dialog);
void SetModalRunner(ModalRunner runner);

}  // namespace host

#pragma GCC visibility pop

#endif
