#ifndef HOST_CORE_DIALOG_WINDOW_H
#define HOST_CORE_DIALOG_WINDOW_H

#include "host/dialog_window.h"

namespace host {

void AddWindow(const GeDialog* dialog);
void RemoveWindow(const GeDialog* dialog);
// The next value of the host's opening counter.
LLONG NextOpening();

// Shows the open modal dialog to the modal runner, then closes it.
void RunModal(GeDialog* dialog);
bool AttachListView(SimpleListView* view, GeDialog* dialog, LONG id);

}  // namespace host

#endif
