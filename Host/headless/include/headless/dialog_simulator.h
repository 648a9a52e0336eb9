#ifndef HEADLESS_DIALOG_SIMULATOR_H
#define HEADLESS_DIALOG_SIMULATOR_H

#include <functional>
#include <optional>
#include <vector>

#include "c4d_gedialog.h"
#include "c4d_listview.h"
#include "host/dialogs.h"

// What tests and the demo do to the plug-ins' dialogs in the user's place:
// clicks, typing, menus and list gadgets, closing, core events and modal
// answers, and what they read of the open windows. Every user action returns
// the dialog's answer (Command's result), or nothing when it could not be
// delivered: the dialog is not open, has no such gadget or menu entry, or the
// gadget is disabled.
namespace headless {

// The dialog last opened under that id that still exists (open or closed); null when none.
GeDialog* FindDialog(LONG pluginId, LONG subId = 0);
std::vector<GeDialog*> OpenDialogs();
// As the user's close box: AskClose may keep the window open. TRUE when it closed.
bool CloseDialog(GeDialog* dialog);
String DialogTitle(const GeDialog* dialog);

// Gadgets of the open layout.
bool HasGadget(const GeDialog* dialog, LONG id);
// The gadget's value: a String or a LONG for a Bool; empty for other kinds and unknown ids.
GeData GadgetValue(const GeDialog* dialog, LONG id);
String GadgetText(const GeDialog* dialog, LONG id);
bool IsGadgetEnabled(const GeDialog* dialog, LONG id);
// The caption given in the resource.
String GadgetName(const GeDialog* dialog, LONG id);

// A click with the gadget's action entries: a check box toggles first, a
// radio box is set first.
std::optional<Bool> ClickGadget(GeDialog* dialog, LONG id, const BaseContainer& action = BaseContainer());
// The user types text into a text field: BFM_ACTION_TEXT_CHANGED tells whether it differs.
std::optional<Bool> TypeText(GeDialog* dialog, LONG id, const String& text);

const std::vector<host::MenuItem>& DialogMenu(const GeDialog* dialog);
std::optional<Bool> PickMenuEntry(GeDialog* dialog, LONG id);

// The view attached to the list gadget id; null when none.
SimpleListView* AttachedListView(const GeDialog* dialog, LONG id);
// The user selects these lines (only the first without LISTVIEW_PROPERTY_MULTIPLE).
std::optional<Bool> SelectListLines(GeDialog* dialog, LONG id, const std::vector<LONG>& lines);
std::optional<Bool> ClickListButton(GeDialog* dialog, LONG id, LONG line, LONG column);
// Selects the line, then reports the double click.
std::optional<Bool> DoubleClickListLine(GeDialog* dialog, LONG id, LONG line);
// How often the attached view asked to be redrawn, or said its data changed.
LONG ListViewRedraws(const GeDialog* dialog, LONG id);
LONG ListViewDataChanges(const GeDialog* dialog, LONG id);

// CoreMessage to every open dialog; how many were reached.
int SendCoreMessage(LONG id, const BaseContainer& msg = BaseContainer());
// EVMSG_CHANGE to every open dialog when EventAdd was called since the last
// delivery, as the host does once its refresh is done; how many were reached.
int DeliverRefresh();

// The answer to the next modal dialog, called once it shows its values: it
// may read and change gadgets and returns the gadget to click (0: the close
// box, result FALSE). A modal dialog without an answer is closed at once.
using ModalAnswer = std::function<LONG(GeDialog& dialog)>;
void AnswerNextModalDialog(ModalAnswer answer);
void ClearModalAnswers();
// Modal dialogs shown so far.
int ModalDialogsShown();

}  // namespace headless

#endif
