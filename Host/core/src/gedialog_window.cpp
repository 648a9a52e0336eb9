/*
 * Implements GeDialog's window handling on top of the host's DialogWindow record, which the
 * constructor creates and the destructor removes. Open resets the layout, marks the window open,
 * and then runs the plugin's CreateLayout and InitValues through CallPlugin; a modal open is then
 * handed to RunModal. Gadget setters and getters find a gadget by id and its allowed kinds, and
 * answer FALSE otherwise. Menu calls build a nested menu between MenuFlushAll and MenuFinished,
 * with menuPath as a stack of open submenus.
 */
#include "c4d_gedialog.h"
#include "dialog_window.h"
#include "host/plugin_calls.h"

GeDialog::GeDialog() { host::AddWindow(this); }
GeDialog::~GeDialog() { host::RemoveWindow(this); }

Bool GeDialog::Open(Bool async, LONG pluginid, LONG, LONG, LONG, LONG, LONG subid) {
  host::DialogWindow* window = host::WindowOf(this);
  // A second asynchronous open of an open window succeeds without rebuilding it.
  if (async && window->open) return TRUE;
  // Only asynchronous opens record the plugin and sub id and take a new opening number; a modal
  // open keeps the earlier values.
  if (async) {
    window->pluginId = pluginid;
    window->subId = subid;
    window->openedAs = host::NextOpening();
  }
  window->DiscardLayout();
  // The layout's calls may already reach gadgets, so the window counts as open.
  window->open = true;
  const HostResource* plugin = host::DialogPlugin(*window);
  // InitValues runs only when CreateLayout succeeded.
  const auto layout = [&] { return CreateLayout() && InitValues(); };
  if (!host::CallPlugin(plugin, "GeDialog::CreateLayout", false, layout)) {
    // A failed layout leaves the window closed and empty.
    window->DiscardLayout();
    window->open = false;
    return FALSE;
  }
  if (!async) host::RunModal(this);
  return TRUE;
}

Bool GeDialog::Close() {
  host::DialogWindow* window = host::WindowOf(this);
  // Closing a closed dialog does nothing and answers FALSE.
  if (!window->open) return FALSE;
  // DestroyWindow is called while the gadgets still exist; the layout is discarded afterwards.
  DestroyWindow();
  window->DiscardLayout();
  window->open = false;
  return TRUE;
}

Bool GeDialog::IsOpen() const { return host::WindowOf(this)->open; }

Bool GeDialog::RestoreLayout(LONG pluginid, LONG subid, void* secret) {
  const host::WindowLayout* layout = static_cast<const host::WindowLayout*>(secret);
  // secret must be a WindowLayout for the same plugin and sub id. The position and size arguments
  // passed on are ignored by Open.
  if (!layout || layout->pluginId != pluginid || layout->subId != subid) return FALSE;
  return Open(TRUE, pluginid, -1, -1, 0, 0, subid);
}

Bool GeDialog::SetString(LONG id, const String& text) {
  // Text fields and labels both hold strings, so another kind or an unknown id gives FALSE.
  host::Gadget* gadget = host::WindowOf(this)->Find(id, host::GadgetKind::Text, host::GadgetKind::Static);
  if (!gadget) return FALSE;
  gadget->value = GeData(text);
  return TRUE;
}

Bool GeDialog::GetString(LONG id, String& text) const {
  host::Gadget* gadget = host::WindowOf(this)->Find(id, host::GadgetKind::Text, host::GadgetKind::Static);
  if (!gadget) return FALSE;
  text = gadget->value.GetString();
  return TRUE;
}

Bool GeDialog::SetBool(LONG id, Bool value) {
  host::Gadget* gadget = host::WindowOf(this)->Find(id, host::GadgetKind::Check, host::GadgetKind::Radio);
  if (!gadget) return FALSE;
  // Stored as a LONG so that GetBool reads it back.
  gadget->value = GeData(static_cast<LONG>(value ? TRUE : FALSE));
  return TRUE;
}

Bool GeDialog::GetBool(LONG id, Bool& value) const {
  host::Gadget* gadget = host::WindowOf(this)->Find(id, host::GadgetKind::Check, host::GadgetKind::Radio);
  if (!gadget) return FALSE;
  value = gadget->value.GetBool();
  return TRUE;
}

Bool GeDialog::Enable(LONG id, Bool enabled) {
  host::Gadget* gadget = host::WindowOf(this)->Find(id);
  if (!gadget) return FALSE;
  // Only the flag changes; the gadget's value is kept.
  gadget->entry.enabled = enabled != FALSE;
  return TRUE;
}

Bool GeDialog::MenuFlushAll() {
  host::DialogWindow* window = host::WindowOf(this);
  window->menu.clear();
  window->menuPath.clear();
  // Starts a new menu and drops the old one; the other menu calls fail until this has been called.
  window->buildingMenu = true;
  return TRUE;
}

Bool GeDialog::MenuSubBegin(const String& title) {
  host::DialogWindow* window = host::WindowOf(this);
  if (!window->buildingMenu) return FALSE;
  std::vector<host::MenuItem>& level = window->MenuLevel();
  level.push_back({host::MenuItem::Kind::Sub, 0, title, {}});
  // Records the new submenu's index so that later items go inside it until MenuSubEnd.
  window->menuPath.push_back(level.size() - 1);
  return TRUE;
}

Bool GeDialog::MenuSubEnd() {
  host::DialogWindow* window = host::WindowOf(this);
  // An end without a matching begin fails.
  if (!window->buildingMenu || window->menuPath.empty()) return FALSE;
  window->menuPath.pop_back();
  return TRUE;
}

Bool GeDialog::MenuAddString(LONG id, const String& text) {
  host::DialogWindow* window = host::WindowOf(this);
  if (!window->buildingMenu) return FALSE;
  window->MenuLevel().push_back({host::MenuItem::Kind::Entry, id, text, {}});
  return TRUE;
}

Bool GeDialog::MenuAddSeparator() {
  host::DialogWindow* window = host::WindowOf(this);
  if (!window->buildingMenu) return FALSE;
  window->MenuLevel().push_back({host::MenuItem::Kind::Separator, 0, String(), {}});
  return TRUE;
}

Bool GeDialog::MenuFinished() {
  host::DialogWindow* window = host::WindowOf(this);
  // The menu is complete only if a build was in progress and every submenu was closed. The build
  // ends either way and keeps the items added.
  const bool complete = window->buildingMenu && window->menuPath.empty();
  window->buildingMenu = false;
  window->menuPath.clear();
  return complete;
}
