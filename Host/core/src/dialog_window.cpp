/*
 * Keeps one DialogWindow of host state for each live GeDialog, in a process-wide list that owns
 * them and is searched by the dialog's address. Windows are added and removed by calls tied to the
 * dialog's life, and the raw pointers the lookups return stay valid until RemoveWindow erases that
 * entry. DialogWindow's methods find gadgets by id and kind, and walk the menu being built.
 */
#include "dialog_window.h"

#include <algorithm>
#include <memory>

namespace host {
namespace {

std::vector<std::unique_ptr<DialogWindow>> g_windows;
// NextOpening pre-increments this, so the first value handed out is 1.
LLONG g_openings = 0;

}  // namespace

// Linear search that returns the first gadget with the id.
Gadget* DialogWindow::Find(LONG id) {
  for (Gadget& gadget : gadgets)
    if (gadget.entry.id == id) return &gadget;
  return nullptr;
}

Gadget* DialogWindow::Find(LONG id, GadgetKind kind) { return Find(id, kind, kind); }

Gadget* DialogWindow::Find(LONG id, GadgetKind kind, GadgetKind other) {
  Gadget* gadget = Find(id);
  // Null when the id is missing or its kind is neither of the two; passing the same kind twice
  // asks for just that one.
  return gadget && (gadget->entry.kind == kind || gadget->entry.kind == other) ? gadget : nullptr;
}

std::vector<MenuItem>& DialogWindow::MenuLevel() {
  std::vector<MenuItem>* level = &menu;
  // menuPath holds the index of each open submenu, starting from the top level. For example {2, 0}
  // means the first item inside the third top-level item, and the result is the list that new
  // items go into.
  for (size_t index : menuPath) level = &(*level)[index].items;
  return *level;
}

void DialogWindow::DiscardLayout() {
  title = String();
  gadgets.clear();
  menu.clear();
  menuPath.clear();
  buildingMenu = false;
}

void AddWindow(const GeDialog* dialog) {
  g_windows.push_back(std::make_unique<DialogWindow>());
  g_windows.back()->dialog = dialog;
}

void RemoveWindow(const GeDialog* dialog) {
  // Erases, and so destroys, every window tied to this dialog.
  g_windows.erase(std::remove_if(g_windows.begin(), g_windows.end(),
                                 [dialog](const std::unique_ptr<DialogWindow>& w) { return w->dialog == dialog; }),
                  g_windows.end());
}

DialogWindow* WindowOf(const GeDialog* dialog) {
  for (const auto& window : g_windows)
    if (window->dialog == dialog) return window.get();
  return nullptr;
}

std::vector<DialogWindow*> AllWindows() {
  std::vector<DialogWindow*> windows;
  for (const auto& window : g_windows) windows.push_back(window.get());
  return windows;
}

LLONG NextOpening() { return ++g_openings; }

}  // namespace host
