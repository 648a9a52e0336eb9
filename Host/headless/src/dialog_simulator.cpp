/*
 * Simulates a user at the plug-ins' dialogs. Clicks, typed text, menu picks and list-view events
 * first change the gadget's stored value the way a real control would, then reach the dialog as
 * BFM_ACTION messages sent through the host. Lookups go through host::WindowOf and see only open
 * windows, and the acting functions return no value for gadgets the user could not reach. Modal
 * dialogs are answered from a queue of scripted answers that the host's modal runner takes one at
 * a time. Refresh requests become an EVMSG_CHANGE core message only when their count has moved
 * since the last delivery.
 */
#include "headless/dialog_simulator.h"

#include <deque>

#include "c4d_ids.h"
#include "host/dialog_window.h"
#include "host/undo.h"

namespace headless {
namespace {

// Scripted answers for modal dialogs, taken front first by ShowModal, one for each dialog shown.
std::deque<ModalAnswer> g_answers;
// Counts every modal dialog shown, whether or not an answer was waiting.
int g_modalShown = 0;
// The host's refresh-request count at the last DeliverRefresh, so each batch of requests is
// delivered once.
LLONG g_refreshesDelivered = 0;

const std::vector<host::MenuItem> kNoMenu;

// Null unless the dialog has a window, that window is open and it holds a gadget with that id.
host::Gadget* OpenGadget(const GeDialog* dialog, LONG id) {
  host::DialogWindow* window = host::WindowOf(dialog);
  return window && window->open ? window->Find(id) : nullptr;
}

// A gadget the user can reach: open, existing and enabled.
host::Gadget* UsableGadget(const GeDialog* dialog, LONG id) {
  host::Gadget* gadget = OpenGadget(dialog, id);
  return gadget && gadget->entry.enabled ? gadget : nullptr;
}

Bool Deliver(GeDialog* dialog, LONG id, const BaseContainer& action) {
  // The action is copied so a caller's extra entries go along, while its id and BFM_ACTION_ID are
  // set to those of a user action on gadget id.
  BaseContainer msg = action;
  msg.SetId(BFM_ACTION);
  msg.SetLong(BFM_ACTION_ID, id);
  BaseContainer result;
  return host::SendDialogMessage(dialog, msg, result) ? TRUE : FALSE;
}

// Depth-first search: only Entry items match, but the sub-items of every item are searched too, so
// entries inside submenus are found.
const host::MenuItem* FindEntry(const std::vector<host::MenuItem>& items, LONG id) {
  for (const host::MenuItem& item : items) {
    if (item.kind == host::MenuItem::Kind::Entry && item.id == id) return &item;
    if (const host::MenuItem* inner = FindEntry(item.items, id)) return inner;
  }
  return nullptr;
}

// The list gadget with its view, usable by the user.
SimpleListView* UsableView(const GeDialog* dialog, LONG id) {
  host::Gadget* gadget = UsableGadget(dialog, id);
  return gadget && gadget->entry.kind == host::GadgetKind::ListView ? gadget->view : nullptr;
}

BaseContainer ListEvent(LONG event, LONG line) {
  BaseContainer action;
  action.SetLong(LISTVIEW_EVENT, event);
  action.SetLong(LISTVIEW_EVENT_LINE, line);
  return action;
}

// Shows a modal dialog to the next scripted answer.
void ShowModal(GeDialog* dialog) {
  ++g_modalShown;
  // With no answer queued, the dialog is counted but nothing is clicked.
  if (g_answers.empty()) return;
  const ModalAnswer answer = std::move(g_answers.front());
  g_answers.pop_front();
  // The answer may inspect or change the dialog; a returned id of 0 clicks nothing, and any other
  // id is clicked through ClickGadget.
  const LONG gadget = answer(*dialog);
  if (gadget != 0) ClickGadget(dialog, gadget);
}

// Registers ShowModal with the host during static initialisation, so modal dialogs are answered
// from g_answers without a setup call.
[[maybe_unused]] const bool g_showsModals = (host::SetModalRunner(&ShowModal), true);

}  // namespace

// Among the windows for that plug-in and sub id with a nonzero openedAs, the one with the largest
// openedAs wins; it need not still be open.
GeDialog* FindDialog(LONG pluginId, LONG subId) {
  host::DialogWindow* found = nullptr;
  for (host::DialogWindow* window : host::AllWindows())
    if (window->openedAs && window->pluginId == pluginId && window->subId == subId &&
        (!found || window->openedAs > found->openedAs))
      found = window;
  return found ? const_cast<GeDialog*>(found->dialog) : nullptr;
}

std::vector<GeDialog*> OpenDialogs() {
  std::vector<GeDialog*> dialogs;
  for (host::DialogWindow* window : host::AllWindows())
    if (window->open) dialogs.push_back(const_cast<GeDialog*>(window->dialog));
  return dialogs;
}

bool CloseDialog(GeDialog* dialog) {
  host::DialogWindow* window = host::WindowOf(dialog);
  // Closing is refused when there is no window, when it is already shut, or when
  // host::AskDialogClose returns true.
  if (!window || !window->open || host::AskDialogClose(dialog)) return false;
  return dialog->Close() != FALSE;
}

String DialogTitle(const GeDialog* dialog) {
  host::DialogWindow* window = host::WindowOf(dialog);
  return window ? window->title : String();
}

bool HasGadget(const GeDialog* dialog, LONG id) { return OpenGadget(dialog, id) != nullptr; }

GeData GadgetValue(const GeDialog* dialog, LONG id) {
  host::Gadget* gadget = OpenGadget(dialog, id);
  return gadget ? gadget->value : GeData();
}

String GadgetText(const GeDialog* dialog, LONG id) { return GadgetValue(dialog, id).GetString(); }

bool IsGadgetEnabled(const GeDialog* dialog, LONG id) {
  host::Gadget* gadget = OpenGadget(dialog, id);
  return gadget && gadget->entry.enabled;
}

String GadgetName(const GeDialog* dialog, LONG id) {
  host::Gadget* gadget = OpenGadget(dialog, id);
  return gadget ? gadget->entry.name : String();
}

std::optional<Bool> ClickGadget(GeDialog* dialog, LONG id, const BaseContainer& action) {
  host::Gadget* gadget = UsableGadget(dialog, id);
  if (!gadget) return std::nullopt;
  // A check box flips and a radio button turns on before the action is sent, so the dialog reads
  // the new value while it handles the action.
  if (gadget->entry.kind == host::GadgetKind::Check)
    gadget->value = GeData(static_cast<LONG>(!gadget->value.GetBool()));
  if (gadget->entry.kind == host::GadgetKind::Radio) gadget->value = GeData(static_cast<LONG>(TRUE));
  return Deliver(dialog, id, action);
}

std::optional<Bool> TypeText(GeDialog* dialog, LONG id, const String& text) {
  host::Gadget* gadget = UsableGadget(dialog, id);
  if (!gadget || gadget->entry.kind != host::GadgetKind::Text) return std::nullopt;
  BaseContainer action;
  // The flag tells whether the text really differs: typing the same text still sends an action,
  // with the flag false.
  action.SetBool(BFM_ACTION_TEXT_CHANGED, gadget->value.GetString() != text);
  gadget->value = GeData(text);
  return Deliver(dialog, id, action);
}

const std::vector<host::MenuItem>& DialogMenu(const GeDialog* dialog) {
  host::DialogWindow* window = host::WindowOf(dialog);
  return window && window->open ? window->menu : kNoMenu;
}

std::optional<Bool> PickMenuEntry(GeDialog* dialog, LONG id) {
  // Only entries present in the open window's menu can be picked, and the action carries no extra
  // entries.
  if (!FindEntry(DialogMenu(dialog), id)) return std::nullopt;
  return Deliver(dialog, id, BaseContainer());
}

SimpleListView* AttachedListView(const GeDialog* dialog, LONG id) {
  host::Gadget* gadget = OpenGadget(dialog, id);
  return gadget ? gadget->view : nullptr;
}

std::optional<Bool> SelectListLines(GeDialog* dialog, LONG id, const std::vector<LONG>& lines) {
  SimpleListView* view = UsableView(dialog, id);
  if (!view) return std::nullopt;
  BaseSelect selection;
  // Without LISTVIEW_PROPERTY_MULTIPLE, only the first listed line is selected. An empty list
  // clears the selection and names line -1 in the event.
  const bool multiple = view->GetProperty(LISTVIEW_PROPERTY_MULTIPLE) == 1;
  for (size_t i = 0; i < lines.size() && (multiple || i == 0); ++i) selection.Select(lines[i]);
  view->SetSelection(&selection);
  return Deliver(dialog, id, ListEvent(LISTVIEW_EVENT_SELECTION, lines.empty() ? -1 : lines.front()));
}

std::optional<Bool> ClickListButton(GeDialog* dialog, LONG id, LONG line, LONG column) {
  SimpleListView* view = UsableView(dialog, id);
  // The click must land on an existing line, and that column's layout entry must mark it as a
  // button column.
  if (!view || line < 0 || line >= view->GetItemCount() ||
      view->GetLayout().GetLong(column, 0) != LISTVIEW_COLUMN_BUTTON)
    return std::nullopt;
  BaseContainer action = ListEvent(LISTVIEW_EVENT_BUTTON, line);
  action.SetLong(LISTVIEW_EVENT_COLUMN, column);
  return Deliver(dialog, id, action);
}

std::optional<Bool> DoubleClickListLine(GeDialog* dialog, LONG id, LONG line) {
  SimpleListView* view = UsableView(dialog, id);
  if (!view || line < 0 || line >= view->GetItemCount()) return std::nullopt;
  // A double click also makes that line the only selected one before the event is sent.
  BaseSelect selection;
  selection.Select(line);
  view->SetSelection(&selection);
  return Deliver(dialog, id, ListEvent(LISTVIEW_EVENT_DOUBLECLICK, line));
}

LONG ListViewRedraws(const GeDialog* dialog, LONG id) {
  host::Gadget* gadget = OpenGadget(dialog, id);
  return gadget ? gadget->redraws : 0;
}

LONG ListViewDataChanges(const GeDialog* dialog, LONG id) {
  host::Gadget* gadget = OpenGadget(dialog, id);
  return gadget ? gadget->dataChanges : 0;
}

int SendCoreMessage(LONG id, const BaseContainer& msg) {
  int reached = 0;
  // A dialog may close or delete dialogs while it handles the event.
  for (GeDialog* dialog : OpenDialogs()) {
    // The list is taken before any handler runs, so each window is looked up again and skipped if
    // an earlier handler closed it; only dialogs reached are counted.
    host::DialogWindow* window = host::WindowOf(dialog);
    if (!window || !window->open) continue;
    host::SendDialogCoreMessage(dialog, id, msg);
    ++reached;
  }
  return reached;
}

int DeliverRefresh() {
  // Several refresh requests between calls yield one EVMSG_CHANGE; with none new, nothing is sent
  // and 0 is returned.
  if (host::RefreshRequests() == g_refreshesDelivered) return 0;
  g_refreshesDelivered = host::RefreshRequests();
  return SendCoreMessage(EVMSG_CHANGE);
}

void AnswerNextModalDialog(ModalAnswer answer) { g_answers.push_back(std::move(answer)); }
void ClearModalAnswers() { g_answers.clear(); }
int ModalDialogsShown() { return g_modalShown; }

}  // namespace headless
