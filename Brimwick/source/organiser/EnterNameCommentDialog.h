#ifndef BRIMWICK_ENTER_NAME_COMMENT_DIALOG_H
#define BRIMWICK_ENTER_NAME_COMMENT_DIALOG_H

#include "c4d.h"

// The dialog resource and its two text fields.
enum : LONG {
  DLG_ENTERNAMECOMMENT = 11049,
  IDC_ENTERNAMECOMMENT_NAME = 11051,
  IDC_ENTERNAMECOMMENT_COMMENT = 11053,
};

// Asks for a name and a comment, shown first with the given texts.
class CEnterNameCommentDialog : public GeModalDialog {
 public:
  CEnterNameCommentDialog(const String& name, const String& comment);

  Bool CreateLayout() override;
  Bool InitValues() override;
  // Keeps the fields' texts, so they are current whichever button closes it.
  Bool Command(LONG id, const BaseContainer& msg) override;

  String GetName() const;
  String GetComment() const;

 private:
  BaseContainer values_;
};

// Runs the dialog on name and comment; TRUE, with both replaced, when the
// user confirms.
Bool EnterNameComment(String& name, String& comment);

#endif
