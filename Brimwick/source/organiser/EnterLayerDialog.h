#ifndef BRIMWICK_ENTER_LAYER_DIALOG_H
#define BRIMWICK_ENTER_LAYER_DIALOG_H

#include "c4d.h"

// The dialog resource and its fields.
enum : LONG {
  DLG_ENTERLAYER = 11178,
  IDC_ENTERLAYER_NAME = 11181,
  IDC_ENTERLAYER_EXPRESSION = 11183,
  IDC_ENTERLAYER_ADD = 11184,
};

// Asks for a layer's name and expression, and whether the name goes to the
// active objects; that box can be ticked only when allowAdd is set.
class CEnterLayerDialog : public GeModalDialog {
 public:
  CEnterLayerDialog(const String& name, const String& expression, Bool addToActive, Bool allowAdd);

  Bool CreateLayout() override;
  Bool InitValues() override;
  // Keeps the fields' values, so they are current whichever button closes it.
  Bool Command(LONG id, const BaseContainer& msg) override;

  String GetName() const;
  String GetExpression() const;
  Bool GetAddToActive() const;

 private:
  BaseContainer values_;
  Bool allowAdd_;
};

// Runs the dialog; TRUE, with the three values replaced, when the user confirms.
Bool EnterLayer(String& name, String& expression, Bool* addToActive, Bool allowAdd);

#endif
