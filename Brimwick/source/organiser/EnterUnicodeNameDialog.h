#ifndef BRIMWICK_ENTER_UNICODE_NAME_DIALOG_H
#define BRIMWICK_ENTER_UNICODE_NAME_DIALOG_H

#include "EnabledCommand.h"

// Numbered strings, the dialog resource and its gadgets.
enum : LONG {
  IDS_ENTERUNICODENAMEDIALOG_FAILED = 11221,
  DLG_ENTERUNICODENAME = 11222,
  IDC_UNICODENAME_DECODE = 11223,
  IDC_UNICODENAME_INPUT = 11225,
  IDC_UNICODENAME_OUTPUT = 11227,
  IDC_UNICODENAME_UPPER = 11228,
  IDC_UNICODENAME_LOWER = 11229,
  IDC_UNICODENAME_TITLE = 11230,
  IDS_ESCAPE_NO_DIGITS = 11231,
  IDS_ESCAPE_BAD_DECIMAL_DIGIT = 11232,
  IDS_ESCAPE_BAD_HEX_DIGIT = 11233,
  IDS_ESCAPE_NUMBER_TOO_LARGE = 11234,
  IDS_ESCAPE_TRAILING_BACKSLASH = 11235,
  IDS_ESCAPE_TOO_FEW_DIGITS = 11236,
  IDS_ESCAPE_CHAR_NOT_ALLOWED = 11237,
};

// Turns text with backslash escapes into a Unicode name, changes its case
// and prints the tree of the text compiled as a pattern. It touches only its
// own fields and the console.
class CEnterUnicodeNameDialog : public GeDialog {
 public:
  Bool CreateLayout() override;
  Bool InitValues() override;
  Bool Command(LONG id, const BaseContainer& msg) override;

  // The decoded text, or the text of its escape error.
  static String DecodeForDisplay(String text);

 private:
  void ShowDecoded();
  void DecodeAndCompile();
  void ChangeCase(String (*change)(const String&));
};

// The one dialog, made on first use; null, after a console line, when it
// cannot be made. open shows it.
CEnterUnicodeNameDialog* GetEnterUnicodeNameDialog(Bool open);
// For the end hook: closes the dialog when open and deletes it.
void FreeEnterUnicodeNameDialog();

class EnterUnicodeNameDialog : public CEnabledCommand {
 public:
  Bool Execute(BaseDocument* doc) override;
  Bool RestoreLayout(void* secret) override;
};

Bool RegisterEnterUnicodeNameDialog();

#endif
