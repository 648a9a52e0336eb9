#ifndef BRIMWICK_DIALOG_INSTANCE_H
#define BRIMWICK_DIALOG_INSTANCE_H

#include "c4d.h"

// The one process-wide dialog of a kind, made on first use, and the tag link
// it follows, which the dialog allocates.
template <typename Dialog>
class CDialogInstance {
 public:
  constexpr CDialogInstance(LONG id, LONG failed) : pluginId(id), failedString(failed) {}

  // Null, after a console line, when the dialog cannot be made; open shows
  // it and refreshes it.
  Dialog* Get(Bool open) {
    if (!dialog) dialog = NewObj<Dialog>();
    if (!dialog) {
      GePrint(GeLoadString(failedString));
      return nullptr;
    }
    if (open) {
      dialog->Open(TRUE, pluginId, -1, -1, 0, 0, 0);
      dialog->Refresh(FALSE);
    }
    return dialog;
  }

  // Closes and deletes the dialog, then frees the link.
  void Free() {
    if (dialog) {
      if (dialog->IsOpen()) dialog->Close();
      DeleteObj(dialog);
    }
    if (!link) return;
    link->SetLink(nullptr);
    BaseLink::Free(link);
  }

  Bool RestoreLayout(void* secret) {
    Dialog* made = Get(FALSE);
    return made ? made->RestoreLayout(pluginId, 0, secret) : FALSE;
  }

  BaseLink* link = nullptr;

 private:
  Dialog* dialog = nullptr;
  const LONG pluginId;
  const LONG failedString;
};

#endif
