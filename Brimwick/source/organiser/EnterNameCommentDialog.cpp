/*
 * Holds name and comment in values_. The constructor stores the starting texts and InitValues puts
 * them into the two fields. Command copies both fields back on every gadget event, so the values
 * are current however the dialog closes. EnterNameComment opens it modally and overwrites its
 * arguments only on a positive result.
 */
#include "EnterNameCommentDialog.h"

namespace {

enum : LONG {
  ENTERNAMECOMMENT_NAME = 1000,
  ENTERNAMECOMMENT_COMMENT = 1001,
};

}  // namespace

CEnterNameCommentDialog::CEnterNameCommentDialog(const String& name, const String& comment) {
  values_.SetString(ENTERNAMECOMMENT_NAME, name);
  values_.SetString(ENTERNAMECOMMENT_COMMENT, comment);
}

Bool CEnterNameCommentDialog::CreateLayout() {
  const Bool base = GeModalDialog::CreateLayout();
  return LoadDialogResource(DLG_ENTERNAMECOMMENT) && base;
}

Bool CEnterNameCommentDialog::InitValues() {
  if (!GeModalDialog::InitValues()) return FALSE;
  SetString(IDC_ENTERNAMECOMMENT_NAME, GetName());
  SetString(IDC_ENTERNAMECOMMENT_COMMENT, GetComment());
  return TRUE;
}

Bool CEnterNameCommentDialog::Command(LONG, const BaseContainer&) {
  String name, comment;
  GetString(IDC_ENTERNAMECOMMENT_NAME, name);
  GetString(IDC_ENTERNAMECOMMENT_COMMENT, comment);
  values_.SetString(ENTERNAMECOMMENT_NAME, name);
  values_.SetString(ENTERNAMECOMMENT_COMMENT, comment);
  return TRUE;
}

String CEnterNameCommentDialog::GetName() const { return values_.GetString(ENTERNAMECOMMENT_NAME); }
String CEnterNameCommentDialog::GetComment() const { return values_.GetString(ENTERNAMECOMMENT_COMMENT); }

Bool EnterNameComment(String& name, String& comment) {
  CEnterNameCommentDialog dialog(name, comment);
  // When Open fails or the user cancels, name and comment keep their old texts.
  if (!dialog.Open(-1, -1, 0, 0) || !dialog.GetResult()) return FALSE;
  name = dialog.GetName();
  comment = dialog.GetComment();
  return TRUE;
}
