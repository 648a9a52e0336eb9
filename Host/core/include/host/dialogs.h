#ifndef HOST_DIALOGS_H
#define HOST_DIALOGS_H

#include <vector>

#include "c4d_gedialog.h"
#include "c4d_listview.h"
#include "host/dialog_resource.h"

// What the headless host and its tests reach in the host library.
#pragma GCC visibility push(default)

// The host's windows for the plug-ins' dialogs: the menus they build, the
// layout data they restore from, and what the SDK side notes of them.
namespace host {

struct MenuItem {
  enum class Kind { Sub, Entry, Separator };
  Kind kind = Kind::Entry;
  LONG id = 0;                  // of an entry
  String text;                  // an entry's text, a sub-menu's title
  std::vector<MenuItem> items;  // of a sub-menu
};

// The host's layout data for one window, what RestoreLayout receives.
struct WindowLayout {
  LONG pluginId = 0;
  LONG subId = 0;
};

// The host's calls of an open dialog's handlers; an exception out of one is
// stopped there, as at every call into plug-in code, and the call fails.
LONG SendDialogMessage(GeDialog* dialog, const BaseContainer& msg, BaseContainer& result);
Bool SendDialogCoreMessage(GeDialog* dialog, LONG id, const BaseContainer& msg);
// TRUE when the dialog keeps its window open, as it does when AskClose fails.
Bool AskDialogClose(GeDialog* dialog);

// For the SDK side of the host.
bool LoadDialogGadgets(GeDialog* dialog, const HostResource* resource, LONG id);
void NoteListViewRedraw(const SimpleListView* view);
void NoteListViewDataChange(const SimpleListView* view);
void ForgetListView(const SimpleListView* view);

}  // namespace host

#pragma GCC visibility pop

#endif
