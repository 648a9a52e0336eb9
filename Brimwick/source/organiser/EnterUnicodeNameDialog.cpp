/*
 * Runs a non-modal, process-wide tool dialog held in g_dialog. Typing in the input decodes escapes
 * into the output, and the case buttons rewrite the output. The decode button also compiles the
 * input as a pattern and dumps the tree to the console. GetEnterUnicodeNameDialog makes the dialog
 * on demand; FreeEnterUnicodeNameDialog deletes it.
 */
#include "EnterUnicodeNameDialog.h"

#include "../foundation/RegExprCompiler.h"
#include "../foundation/UnicodeStrings.h"
#include "BaseClasses/ScopedOwner.h"
#include "BrimwickIds.h"
#include "Registration.h"

namespace {

CEnterUnicodeNameDialog* g_dialog = nullptr;

LONG EscapeErrorString(LONG error) {
  switch (error) {
    case ESCAPE_NO_DIGITS: return IDS_ESCAPE_NO_DIGITS;
    case ESCAPE_BAD_DECIMAL_DIGIT: return IDS_ESCAPE_BAD_DECIMAL_DIGIT;
    case ESCAPE_BAD_HEX_DIGIT: return IDS_ESCAPE_BAD_HEX_DIGIT;
    case ESCAPE_NUMBER_TOO_LARGE: return IDS_ESCAPE_NUMBER_TOO_LARGE;
    case ESCAPE_TRAILING_BACKSLASH: return IDS_ESCAPE_TRAILING_BACKSLASH;
    case ESCAPE_TOO_FEW_DIGITS: return IDS_ESCAPE_TOO_FEW_DIGITS;
    case ESCAPE_CHAR_NOT_ALLOWED: return IDS_ESCAPE_CHAR_NOT_ALLOWED;
    default: return 0;
  }
}

}  // namespace

Bool CEnterUnicodeNameDialog::CreateLayout() {
  GeDialog::CreateLayout();
  return LoadDialogResource(DLG_ENTERUNICODENAME);
}

Bool CEnterUnicodeNameDialog::InitValues() { return GeDialog::InitValues() ? TRUE : FALSE; }

Bool CEnterUnicodeNameDialog::Command(LONG id, const BaseContainer& msg) {
  switch (id) {
    case IDC_UNICODENAME_DECODE: DecodeAndCompile(); break;
    case IDC_UNICODENAME_INPUT:
      // Only text-change notifications redisplay, so the output follows the input while it is
      // typed.
      if (msg.GetBool(BFM_ACTION_TEXT_CHANGED)) ShowDecoded();
      break;
    case IDC_UNICODENAME_UPPER: ChangeCase(ToUpperCase); break;
    case IDC_UNICODENAME_LOWER: ChangeCase(ToLowerCase); break;
    case IDC_UNICODENAME_TITLE: ChangeCase(ToTitleCase); break;
  }
  return TRUE;
}

String CEnterUnicodeNameDialog::DecodeForDisplay(String text) {
  LONG error = ESCAPE_OK;
  const String decoded = DecodeEscapes(text, FALSE, FALSE, &error);
  if (error == ESCAPE_OK) return decoded;
  const LONG message = EscapeErrorString(error);
  return message ? GeLoadString(message) : String("???");
}

void CEnterUnicodeNameDialog::ShowDecoded() {
  String input;
  GetString(IDC_UNICODENAME_INPUT, input);
  SetString(IDC_UNICODENAME_OUTPUT, DecodeForDisplay(input));
}

// An escape error leaves the text decoded before it, which is compiled all the same.
void CEnterUnicodeNameDialog::DecodeAndCompile() {
  String input;
  GetString(IDC_UNICODENAME_INPUT, input);
  SetString(IDC_UNICODENAME_OUTPUT, DecodeForDisplay(input));
  // This second decode marks unescaped pattern characters for the compiler and takes no error
  // pointer, since the output already shows any error; the tree is freed on return.
  const OwnedObj<RegExprNode> tree(CompileRegExpr(DecodeEscapes(input, FALSE, TRUE, nullptr)));
  if (!tree) return;
  tree->Dump(0);
  GePrint("---------------------------------");
}

void CEnterUnicodeNameDialog::ChangeCase(String (*change)(const String&)) {
  String output;
  GetString(IDC_UNICODENAME_OUTPUT, output);
  // Case changes act on the output, so the next change of the input overwrites them.
  SetString(IDC_UNICODENAME_OUTPUT, change(output));
}

CEnterUnicodeNameDialog* GetEnterUnicodeNameDialog(Bool open) {
  // Made once and reused until FreeEnterUnicodeNameDialog deletes it.
  if (!g_dialog) g_dialog = NewObj<CEnterUnicodeNameDialog>();
  if (!g_dialog) {
    GePrint(GeLoadString(IDS_ENTERUNICODENAMEDIALOG_FAILED));
    return nullptr;
  }
  if (open) g_dialog->Open(TRUE, ID_ENTERUNICODENAMEDIALOG, -1, -1, 0, 0, 0);
  return g_dialog;
}

void FreeEnterUnicodeNameDialog() {
  if (!g_dialog) return;
  if (g_dialog->IsOpen()) g_dialog->Close();
  DeleteObj(g_dialog);
}

Bool EnterUnicodeNameDialog::Execute(BaseDocument*) {
  GetEnterUnicodeNameDialog(TRUE);
  return TRUE;
}

Bool EnterUnicodeNameDialog::RestoreLayout(void* secret) {
  CEnterUnicodeNameDialog* dialog = GetEnterUnicodeNameDialog(FALSE);
  return dialog ? dialog->RestoreLayout(ID_ENTERUNICODENAMEDIALOG, 0, secret) : FALSE;
}

Bool RegisterEnterUnicodeNameDialog() {
  return RegisterNamedCommand(ID_ENTERUNICODENAMEDIALOG, IDS_ENTERUNICODENAMEDIALOG, IDS_ENTERUNICODENAMEDIALOG_HELP,
                              "enterunicodenamedialog.tif", AllocCommand<EnterUnicodeNameDialog>);
}
