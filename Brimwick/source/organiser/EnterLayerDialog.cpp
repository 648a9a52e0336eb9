/*
 * Keeps the dialog's three values in a BaseContainer rather than reading the gadgets after
 * closing. The constructor fills it, InitValues copies it into the gadgets, and each Command
 * copies the gadgets back. EnterLayer opens the dialog modally and copies the values out only on a
 * positive result.
 */
#include "EnterLayerDialog.h"

namespace {

// Keys inside values_, separate from the gadget ids.
enum : LONG {
  ENTERLAYER_NAME = 1000,
  ENTERLAYER_EXPRESSION = 1001,
  ENTERLAYER_ADD = 1002,
};

}  // namespace

CEnterLayerDialog::CEnterLayerDialog(const String& name, const String& expression, Bool addToActive, Bool allowAdd)
    : allowAdd_(allowAdd) {
  values_.SetString(ENTERLAYER_NAME, name);
  values_.SetString(ENTERLAYER_EXPRESSION, expression);
  // With allowAdd FALSE the box starts unticked, and InitValues disables it, so the user cannot
  // tick it.
  values_.SetBool(ENTERLAYER_ADD, addToActive && allowAdd);
}

Bool CEnterLayerDialog::CreateLayout() {
  const Bool base = GeModalDialog::CreateLayout();
  // The base layout runs first, whatever the resource load then gives.
  return LoadDialogResource(DLG_ENTERLAYER) && base;
}

Bool CEnterLayerDialog::InitValues() {
  if (!GeModalDialog::InitValues()) return FALSE;
  SetString(IDC_ENTERLAYER_NAME, GetName());
  SetString(IDC_ENTERLAYER_EXPRESSION, GetExpression());
  SetBool(IDC_ENTERLAYER_ADD, GetAddToActive());
  Enable(IDC_ENTERLAYER_ADD, allowAdd_);
  return TRUE;
}

Bool CEnterLayerDialog::Command(LONG, const BaseContainer&) {
  String name, expression;
  Bool add = FALSE;
  GetString(IDC_ENTERLAYER_NAME, name);
  GetString(IDC_ENTERLAYER_EXPRESSION, expression);
  GetBool(IDC_ENTERLAYER_ADD, add);
  values_.SetString(ENTERLAYER_NAME, name);
  values_.SetString(ENTERLAYER_EXPRESSION, expression);
  values_.SetBool(ENTERLAYER_ADD, add);
  return TRUE;
}

String CEnterLayerDialog::GetName() const { return values_.GetString(ENTERLAYER_NAME); }
String CEnterLayerDialog::GetExpression() const { return values_.GetString(ENTERLAYER_EXPRESSION); }
Bool CEnterLayerDialog::GetAddToActive() const { return values_.GetBool(ENTERLAYER_ADD); }

Bool EnterLayer(String& name, String& expression, Bool* addToActive, Bool allowAdd) {
  // addToActive is read before the dialog opens, so it must point to a value.
  CEnterLayerDialog dialog(name, expression, *addToActive, allowAdd);
  if (!dialog.Open(-1, -1, 0, 0) || !dialog.GetResult()) return FALSE;
  name = dialog.GetName();
  expression = dialog.GetExpression();
  *addToActive = dialog.GetAddToActive();
  return TRUE;
}
