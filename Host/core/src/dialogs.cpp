/*
 * Connects GeDialog objects to the plug-in that owns them and to the host's gadget state for each
 * window. Dialog callbacks go through CallDialog, which finds the owning resource and lets
 * CallPlugin run the call with a fallback result. LoadDialogGadgets turns a dialog resource into
 * gadgets with starting values. List views are tied to a ListView gadget so that redraw and
 * data-change notices are counted per gadget, and RunModal hands a modal dialog to an optional
 * runner and then closes it.
 */
#include "host/dialogs.h"

#include "dialog_window.h"
#include "host/plugin_calls.h"
#include "host/registry.h"

namespace host {
namespace {

ModalRunner g_modalRunner = nullptr;

// Searches every window's gadgets for the one showing view; the first match wins.
Gadget* ViewGadget(const SimpleListView* view) {
  for (DialogWindow* window : AllWindows())
    for (Gadget& gadget : window->gadgets)
      if (gadget.view == view) return &gadget;
  return nullptr;
}

// A label shows its caption; fields start empty, boxes unchecked.
GeData InitialValue(const GadgetEntry& entry) {
  switch (entry.kind) {
    case GadgetKind::Static: return GeData(entry.name);
    case GadgetKind::Text: return GeData(String());
    case GadgetKind::Check:
    // Check boxes and radio buttons both store a LONG, which GetBool later reads.
    case GadgetKind::Radio: return GeData(static_cast<LONG>(FALSE));
    default: return GeData();
  }
}

}  // namespace

const HostResource* DialogPlugin(const DialogWindow& window) {
  // A window that loaded its own resource uses it. Otherwise it uses the resource of the command
  // plugin registered under the window's plugin id, or null if there is none.
  if (window.resource) return window.resource;
  const CommandPlugin* command = Registry::Get().FindCommand(window.pluginId);
  return command ? command->values.resource : nullptr;
}

namespace {

// Runs call on behalf of the dialog's plugin; a dialog with no window is passed on with a null
// resource.
template <typename Result, typename Call>
Result CallDialog(GeDialog* dialog, const char* what, Result fallback, Call&& call) {
  DialogWindow* window = WindowOf(dialog);
  return CallPlugin(window ? DialogPlugin(*window) : nullptr, what, fallback, call);
}

}  // namespace

LONG SendDialogMessage(GeDialog* dialog, const BaseContainer& msg, BaseContainer& result) {
  return CallDialog(dialog, "GeDialog::Message", LONG(FALSE), [&] { return dialog->Message(msg, result); });
}

Bool SendDialogCoreMessage(GeDialog* dialog, LONG id, const BaseContainer& msg) {
  return CallDialog(dialog, "GeDialog::CoreMessage", Bool(FALSE), [&] { return dialog->CoreMessage(id, msg); });
}

Bool AskDialogClose(GeDialog* dialog) {
  return CallDialog(dialog, "GeDialog::AskClose", Bool(TRUE), [&] { return dialog->AskClose(); });
}

void SetModalRunner(ModalRunner runner) { g_modalRunner = runner; }

void RunModal(GeDialog* dialog) {
  // Without a runner nothing is shown, and the dialog is closed straight away if it is still open.
  if (g_modalRunner) g_modalRunner(dialog);
  // The host never waits: a dialog still open afterwards is closed as by its close box.
  if (WindowOf(dialog) && dialog->IsOpen()) dialog->Close();
}

bool LoadDialogGadgets(GeDialog* dialog, const HostResource* resource, LONG id) {
  DialogWindow* window = WindowOf(dialog);
  DialogResource loaded;
  // Fails if the dialog has no window, no resource is given, or the file cannot be read or parsed.
  if (!window || !resource || !LoadDialogResource(*resource, id, &loaded, nullptr)) return false;
  // All ids are checked before any gadget is added, so a clash with an existing gadget leaves the
  // window unchanged.
  for (const GadgetEntry& entry : loaded.gadgets)
    if (window->Find(entry.id)) return false;
  for (const GadgetEntry& entry : loaded.gadgets) {
    Gadget gadget;
    gadget.entry = entry;
    gadget.value = InitialValue(entry);
    window->gadgets.push_back(gadget);
  }
  // A resource without a title keeps the window's current title.
  if (loaded.title.GetLength() > 0) window->title = loaded.title;
  // From here on, DialogPlugin answers with this resource for the window.
  window->resource = resource;
  return true;
}

bool AttachListView(SimpleListView* view, GeDialog* dialog, LONG id) {
  DialogWindow* window = WindowOf(dialog);
  Gadget* gadget = window ? window->Find(id, GadgetKind::ListView) : nullptr;
  if (!gadget) return false;
  // Detaches the view from whichever gadget held it, so the view is shown by one gadget only.
  ForgetListView(view);
  gadget->view = view;
  return true;
}

void NoteListViewRedraw(const SimpleListView* view) {
  if (Gadget* gadget = ViewGadget(view)) ++gadget->redraws;
}

void NoteListViewDataChange(const SimpleListView* view) {
  if (Gadget* gadget = ViewGadget(view)) ++gadget->dataChanges;
}

// Loops because the view may be attached to several gadgets; each pass clears one until none is
// left.
void ForgetListView(const SimpleListView* view) {
  while (Gadget* gadget = ViewGadget(view)) gadget->view = nullptr;
}

}  // namespace host
