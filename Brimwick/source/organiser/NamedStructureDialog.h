#ifndef BRIMWICK_NAMED_STRUCTURE_DIALOG_H
#define BRIMWICK_NAMED_STRUCTURE_DIALOG_H

#include "EnabledCommand.h"
#include "NamedStructureRequests.h"

// The console line when the dialog cannot be made, the dialog resource and its gadgets.
enum : LONG {
  IDS_NAMEDSTRUCTUREDIALOG_FAILED = 11099,
  DLG_NAMEDSTRUCTURE = 11100,
  IDC_NS_TEXT = 11102,
  IDC_NS_ADD_TO_FIRST_TAG = 11106,
  IDC_NS_ADD_TO_NEW_TAG = 11107,
  IDC_NS_REMOVE = 11108,
  IDC_NS_VIS_WHOLE_DOCUMENT = 11113,
  IDC_NS_VIS_RESPECT_BLOCK = 11114,
  IDC_NS_VIS_EDITOR = 11115,
  IDC_NS_VIS_RENDER = 11116,
  IDC_NS_VIS_OWN_ONLY = 11117,
  IDC_NS_VIS_SHOW_HIDE_OTHERS = 11118,
  IDC_NS_VIS_HIDE_SHOW_OTHERS = 11119,
  IDC_NS_VIS_SHOW = 11120,
  IDC_NS_VIS_HIDE = 11121,
  IDC_NS_VIS_UNDEFINED = 11122,
  IDC_NS_VIS_TOGGLE = 11123,
  IDC_NS_VIS_APPLY = 11124,
  IDC_NS_SEL_WHOLE_DOCUMENT = 11127,
  IDC_NS_SEL_RESPECT_BLOCK = 11128,
  IDC_NS_SEL_OWN_ONLY = 11129,
  IDC_NS_SEL_KEEP = 11130,
  IDC_NS_SEL_SELECT_UNFOLD = 11131,
  IDC_NS_SEL_SELECT = 11132,
  IDC_NS_SEL_UNFOLD = 11133,
  IDC_NS_SEL_DESELECT = 11134,
  IDC_NS_SEL_APPLY = 11135,
};

// The radio boxes of the two groups, in the order of the groups' boxes; None
// checks no box of its group.
enum class NSVisibilityChoice : LONG { None = -1, Show, Hide, Undefined, Toggle, ShowHideOthers, HideShowOthers };
enum class NSSelectionChoice : LONG { None = -1, SelectAndUnfold, Select, Unfold, Deselect };

// What SetExpression puts into the gadgets besides the text: the radio box
// checked in each group, and the boxes of each walk.
struct NSDialogValues {
  NSVisibilityChoice visibilityChoice = NSVisibilityChoice::Show;
  NSSelectionChoice selectionChoice = NSSelectionChoice::SelectAndUnfold;
  NSWalk visibility;
  Bool editor = TRUE;
  Bool render = FALSE;
  NSWalk selection;
  Bool keepSelection = FALSE;
};

// Edits the structure names of the active document's objects and selects,
// unfolds, shows or hides the objects that match a name expression. The
// layer dialog fills it in with SetExpression.
class CNamedStructureDialog : public GeDialog {
 public:
  Bool CreateLayout() override;
  Bool InitValues() override;
  Bool Command(LONG id, const BaseContainer& msg) override;

  void SetExpression(String text, const NSDialogValues& values);

 private:
  void CompleteLayout();
  Bool Checked(LONG id) const;
  String Text() const;
  // Sets on and clears the other boxes of ids (on may be none of them).
  void CheckOnly(const LONG* ids, LONG count, LONG on);
  void KeepEditorOrRender(LONG clicked);
  void ChooseSelectionMode(LONG clicked);
  Bool ApplyVisibility();
  Bool ApplySelection();
};

// The one dialog, made on first use; null, after a console line, when it
// cannot be made. open shows it.
CNamedStructureDialog* GetNamedStructureDialog(Bool open);
// For the end hook: closes the dialog when open and deletes it.
void FreeNamedStructureDialog();

class NamedStructureDialog : public CEnabledCommand {
 public:
  Bool Execute(BaseDocument* doc) override;
  Bool RestoreLayout(void* secret) override;
};

Bool RegisterNamedStructureDialog();

#endif
