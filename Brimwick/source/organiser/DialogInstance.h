#ifndef BRIMWICK_DIALOG_INSTANCE_H
#define BRIMWICK_DIALOG_INSTANCE_H

#include "c4d.h"

// The one process-wide dialog of a kind, made on first use, and the tag link
// it follows, which the dialog allocates.
template <typename Dialog>
class CDialogInstance {
 public:
  constexpr CDialogInstance(LONG id, LONG failed) : pluginId_(id), failedString_(failed) {}

  // Null, after a console line, when the dialog cannot be made; open shows
  // it and refreshes it.
  Dialog* Get(Bool open) {
    if (!dialog_) dialog_ = NewObj<Dialog>();
    if (!dialog_) {
      GePrint(GeLoadString(failedString_));
      return nullptr;
    }
    if (open) {
      dialog_->Open(TRUE, pluginId_, -1, -1, 0, 0, 0);
      dialog_->Refresh(FALSE);
    }
    return dialog_;
  }

  // Closes and deletes the dialog, then frees the link.
  void Free() {
    if (dialog_) {
      if (dialog_->IsOpen()) dialog_->Close();
      DeleteObj(dialog_);
    }
    if (!link) return;
    link->SetLink(nullptr);
    BaseLink::Free(link);
  }

  Bool RestoreLayout(void* secret) {
    Dialog* made = Get(FALSE);
    return made ? made->RestoreLayout(pluginId_, 0, secret) : FALSE;
  }

  BaseLink* link = nullptr;

 private:
  Dialog* dialog_ = nullptr;
  const LONG pluginId_;
  const LONG failedString_;
};

#endif
