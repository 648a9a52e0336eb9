/*
 * Base behaviour of GeDialog and GeModalDialog: Message routes BFM_ACTION to Command, and the
 * modal dialog records whether OK or Cancel closed it.
 */
#include "c4d_gedialog.h"

// What a dialog does unless the plug-in's own dialog does otherwise.
Bool GeDialog::CreateLayout() { return TRUE; }
Bool GeDialog::InitValues() { return TRUE; }
Bool GeDialog::CoreMessage(LONG, const BaseContainer&) { return TRUE; }
Bool GeDialog::Command(LONG, const BaseContainer&) { return TRUE; }
Bool GeDialog::AskClose() { return FALSE; }
void GeDialog::Timer(const BaseContainer&) {}
void GeDialog::DestroyWindow() {}

LONG GeDialog::Message(const BaseContainer& msg, BaseContainer&) {
  if (msg.GetId() != BFM_ACTION) return FALSE;
  return Command(msg.GetLong(BFM_ACTION_ID), msg);
}

Bool GeModalDialog::Open(LONG xpos, LONG ypos, LONG defaultw, LONG defaulth) {
  // Reset so that a dialog closed any other way reports FALSE.
  result_ = FALSE;
  return GeDialog::Open(FALSE, 0, xpos, ypos, defaultw, defaulth, 0);
}

Bool GeModalDialog::GetResult() const { return result_; }

LONG GeModalDialog::Message(const BaseContainer& msg, BaseContainer& result) {
  const LONG answer = GeDialog::Message(msg, result);
  const LONG id = msg.GetLong(BFM_ACTION_ID);
  // The base Message, and so Command, runs first; its answer is returned even when OK or Cancel
  // then closes the dialog.
  if (msg.GetId() == BFM_ACTION && (id == IDC_OK || id == IDC_CANCEL) && IsOpen()) {
    result_ = id == IDC_OK;
    Close();
  }
  return answer;
}
