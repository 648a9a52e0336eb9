#ifndef C4D_GEDIALOG_H
#define C4D_GEDIALOG_H

#include "c4d_basecontainer.h"

// Four characters as one 32-bit code, the first in the highest byte.
constexpr LONG FourCharCode(char a, char b, char c, char d) {
  return static_cast<LONG>(
      (static_cast<ULONG>(static_cast<UCHAR>(a)) << 24) | (static_cast<ULONG>(static_cast<UCHAR>(b)) << 16) |
      (static_cast<ULONG>(static_cast<UCHAR>(c)) << 8) | static_cast<ULONG>(static_cast<UCHAR>(d)));
}

// Dialog messages: the message container's id says which one it is.
enum : LONG {
  // A gadget or menu entry was used. BFM_ACTION_ID holds its id; the
  // gadget's own entries (BFM_ACTION_TEXT_CHANGED, LISTVIEW_EVENT ...) come
  // with it. GeDialog::Message hands it to Command.
  BFM_ACTION = FourCharCode('b', 'A', 'c', 't'),
  BFM_ACTION_ID = FourCharCode('b', 'A', 'i', 'd'),
  // Bool of a text field's action: TRUE when the edit changed its text.
  BFM_ACTION_TEXT_CHANGED = FourCharCode('m', 'e', 's', 't'),
};

// The gadgets that close a modal dialog.
enum : LONG {
  IDC_OK = 1,
  IDC_CANCEL = 2,
};

// A window of the host whose gadgets come from a dialog resource. The host
// creates the layout (CreateLayout, then InitValues) each time the window
// opens and discards it when the window closes; the object lives on.
class C4D_API GeDialog {
 public:
  GeDialog();
  virtual ~GeDialog();
  GeDialog(const GeDialog&) = delete;
  GeDialog& operator=(const GeDialog&) = delete;

  virtual Bool CreateLayout();
  virtual Bool InitValues();
  // Core events of the host (EVMSG_CHANGE after a refresh request) while open.
  virtual Bool CoreMessage(LONG id, const BaseContainer& msg);
  // A gadget or menu entry id was used; msg is the BFM_ACTION message.
  virtual Bool Command(LONG id, const BaseContainer& msg);
  // TRUE keeps the window open when the user closes it.
  virtual Bool AskClose();
  virtual void Timer(const BaseContainer& msg);
  // The window is going; its gadgets go with it.
  virtual void DestroyWindow();
  // Every message of the window; BFM_ACTION goes on to Command, whose result it returns.
  virtual LONG Message(const BaseContainer& msg, BaseContainer& result);

  // async TRUE: a window beside the others, known to the host by pluginid and
  // subid; opening an open dialog leaves it as it is. async FALSE: modal, the
  // call returns when the window has closed. FALSE when the layout fails.
  Bool Open(Bool async, LONG pluginid, LONG xpos = -1, LONG ypos = -1, LONG defaultw = 0, LONG defaulth = 0,
            LONG subid = 0);
  // Closes the window without asking; FALSE when it was not open.
  Bool Close();
  Bool IsOpen() const;
  // Reopens the window where the host's layout data secret puts it; FALSE
  // when secret holds no layout for pluginid and subid.
  Bool RestoreLayout(LONG pluginid, LONG subid, void* secret);

  // Adds the gadgets of dialog resource id from the plug-in's own resource
  // to the layout; FALSE when it is missing or malformed, or names a gadget
  // the layout already has.
  Bool LoadDialogResource(LONG id);

  // Gadget values; FALSE when the layout has no such gadget of that kind.
  // Text fields and labels hold a String, check and radio boxes a Bool.
  Bool SetString(LONG id, const String& text);
  Bool GetString(LONG id, String& text) const;
  Bool SetBool(LONG id, Bool value);
  Bool GetBool(LONG id, Bool& value) const;
  // A disabled gadget keeps its value but takes no clicks.
  Bool Enable(LONG id, Bool enabled);

  // The window's menu bar, built between MenuFlushAll and MenuFinished;
  // picking an entry sends its id to Command.
  Bool MenuFlushAll();
  Bool MenuSubBegin(const String& title);
  Bool MenuSubEnd();
  Bool MenuAddString(LONG id, const String& text);
  Bool MenuAddSeparator();
  // FALSE when a sub-menu is still open or no menu was begun.
  Bool MenuFinished();
};

// A modal dialog that closes after a Command on IDC_OK (result TRUE) or
// IDC_CANCEL (result FALSE).
class C4D_API GeModalDialog : public GeDialog {
 public:
  // FALSE when the layout fails; the result is FALSE then.
  Bool Open(LONG xpos = -1, LONG ypos = -1, LONG defaultw = 0, LONG defaulth = 0);
  Bool GetResult() const;
  LONG Message(const BaseContainer& msg, BaseContainer& result) override;

 private:
  Bool result_ = FALSE;
};

#endif
