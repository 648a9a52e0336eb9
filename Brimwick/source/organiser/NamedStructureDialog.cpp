/*
 * Builds the named-structure dialog, keeps its check boxes consistent and turns button clicks into
 * calls of the named-structure actions. The visibility modes and the selection modes are each a
 * group of check boxes that CheckOnly keeps to one checked box. The apply buttons read the checked
 * mode and the walk boxes into a request and pass it, with the dialog's text, to
 * SetVisibilityByExpression or SelectByExpression. GetNamedStructureDialog creates one dialog
 * object on first use; the command's Execute and RestoreLayout share it, and
 * FreeNamedStructureDialog frees it.
 */
#include "NamedStructureDialog.h"

#include "BrimwickIds.h"
#include "NamedStructureActions.h"
#include "Registration.h"

namespace {

// The one dialog instance; null until GetNamedStructureDialog first makes it.
CNamedStructureDialog* g_dialog = nullptr;

// In the order of the choices that pick them.
const LONG kVisibilityBoxes[] = {IDC_NS_VIS_SHOW,
                                 IDC_NS_VIS_HIDE,
                                 IDC_NS_VIS_UNDEFINED,
                                 IDC_NS_VIS_TOGGLE,
                                 IDC_NS_VIS_SHOW_HIDE_OTHERS,
                                 IDC_NS_VIS_HIDE_SHOW_OTHERS};
// Listed in the order of NSSelectionChoice; the static_assert below checks the count.
const LONG kSelectionBoxes[] = {IDC_NS_SEL_SELECT_UNFOLD, IDC_NS_SEL_SELECT, IDC_NS_SEL_UNFOLD, IDC_NS_SEL_DESELECT};
constexpr LONG kVisibilityCount = sizeof(kVisibilityBoxes) / sizeof(kVisibilityBoxes[0]);
constexpr LONG kSelectionCount = sizeof(kSelectionBoxes) / sizeof(kSelectionBoxes[0]);
// These tie each table's length to the last value of its choice enum, so a choice added without a
// box fails to compile.
static_assert(kVisibilityCount == static_cast<LONG>(NSVisibilityChoice::HideShowOthers) + 1);
static_assert(kSelectionCount == static_cast<LONG>(NSSelectionChoice::Deselect) + 1);

// The check boxes of a walk.
struct WalkBoxes {
  LONG wholeDocument;
  LONG ownOnly;
  LONG respectBlocking;
};
constexpr WalkBoxes kVisibilityWalk = {IDC_NS_VIS_WHOLE_DOCUMENT, IDC_NS_VIS_OWN_ONLY, IDC_NS_VIS_RESPECT_BLOCK};
constexpr WalkBoxes kSelectionWalk = {IDC_NS_SEL_WHOLE_DOCUMENT, IDC_NS_SEL_OWN_ONLY, IDC_NS_SEL_RESPECT_BLOCK};

// Maps an enum choice to its box id by position; a value outside the table gives 0 instead of
// reading past the end.
template <class Choice>
LONG Pick(const LONG* ids, LONG count, Choice choice) {
  const LONG index = static_cast<LONG>(choice);
  return index >= 0 && index < count ? ids[index] : 0;
}

// value stays FALSE when GetBool cannot read the box.
Bool IsChecked(const GeDialog& dialog, LONG id) {
  Bool value = FALSE;
  dialog.GetBool(id, value);
  return value;
}

// The whole-document box chooses between the whole document and the active objects' branches.
NSWalk CheckedWalk(const GeDialog& dialog, const WalkBoxes& boxes) {
  NSWalk walk;
  walk.scope = IsChecked(dialog, boxes.wholeDocument) ? NSScope::WholeDocument : NSScope::ActiveBranches;
  walk.ownOnly = IsChecked(dialog, boxes.ownOnly);
  walk.respectBlocking = IsChecked(dialog, boxes.respectBlocking);
  return walk;
}

// The inverse of CheckedWalk: sets the three boxes from a walk.
void CheckWalk(GeDialog& dialog, const WalkBoxes& boxes, const NSWalk& walk) {
  dialog.SetBool(boxes.wholeDocument, walk.scope == NSScope::WholeDocument);
  dialog.SetBool(boxes.ownOnly, walk.ownOnly);
  dialog.SetBool(boxes.respectBlocking, walk.respectBlocking);
}

}  // namespace

// CompleteLayout runs even when the resource failed to load; the result is FALSE if either step
// failed.
Bool CNamedStructureDialog::CreateLayout() {
  const Bool created = GeDialog::CreateLayout();
  const Bool loaded = LoadDialogResource(DLG_NAMEDSTRUCTURE);
  CompleteLayout();
  return created && loaded;
}

Bool CNamedStructureDialog::InitValues() { return GeDialog::InitValues() ? TRUE : FALSE; }

// Sets the defaults. Select-and-unfold is the default selection mode and uses both the keep box
// and the blocked-folding box, so both are enabled, as ChooseSelectionMode would do.
void CNamedStructureDialog::CompleteLayout() {
  Enable(IDC_NS_SEL_KEEP, TRUE);
  Enable(IDC_NS_SEL_RESPECT_BLOCK, TRUE);
  const struct {
    LONG id;
    Bool value;
  } states[] = {
      {IDC_NS_VIS_WHOLE_DOCUMENT, TRUE}, {IDC_NS_VIS_RESPECT_BLOCK, TRUE}, {IDC_NS_VIS_EDITOR, TRUE},
      {IDC_NS_VIS_RENDER, FALSE},        {IDC_NS_VIS_OWN_ONLY, FALSE},     {IDC_NS_SEL_WHOLE_DOCUMENT, TRUE},
      {IDC_NS_SEL_RESPECT_BLOCK, TRUE},  {IDC_NS_SEL_OWN_ONLY, FALSE},     {IDC_NS_SEL_KEEP, FALSE},
  };
  for (const auto& state : states) SetBool(state.id, state.value);
  // Show with hide-others is the default visibility mode.
  CheckOnly(kVisibilityBoxes, kVisibilityCount, IDC_NS_VIS_SHOW_HIDE_OTHERS);
  CheckOnly(kSelectionBoxes, kSelectionCount, IDC_NS_SEL_SELECT_UNFOLD);
}

Bool CNamedStructureDialog::Checked(LONG id) const { return IsChecked(*this, id); }

String CNamedStructureDialog::Text() const {
  String text;
  GetString(IDC_NS_TEXT, text);
  return text;
}

// Checks the box equal to on and clears the rest of the group; an on that matches no box clears
// them all.
void CNamedStructureDialog::CheckOnly(const LONG* ids, LONG count, LONG on) {
  for (LONG i = 0; i < count; ++i) SetBool(ids[i], ids[i] == on);
}

// Fills the dialog from saved values. The mode boxes are set through Pick, so a stored choice that
// is out of range clears its group.
void CNamedStructureDialog::SetExpression(String text, const NSDialogValues& values) {
  SetString(IDC_NS_TEXT, text);
  CheckOnly(kVisibilityBoxes, kVisibilityCount, Pick(kVisibilityBoxes, kVisibilityCount, values.visibilityChoice));
  CheckWalk(*this, kVisibilityWalk, values.visibility);
  SetBool(IDC_NS_VIS_EDITOR, values.editor);
  SetBool(IDC_NS_VIS_RENDER, values.render);
  CheckOnly(kSelectionBoxes, kSelectionCount, Pick(kSelectionBoxes, kSelectionCount, values.selectionChoice));
  CheckWalk(*this, kSelectionWalk, values.selection);
  SetBool(IDC_NS_SEL_KEEP, values.keepSelection);
}

// Action buttons return what their action returns; box clicks only adjust the dialog and return
// TRUE, as do unknown ids.
Bool CNamedStructureDialog::Command(LONG id, const BaseContainer&) {
  switch (id) {
    case IDC_NS_ADD_TO_FIRST_TAG: return AddNamesToActiveObjects(Text(), TRUE);
    case IDC_NS_ADD_TO_NEW_TAG: return AddNamesToActiveObjects(Text(), FALSE);
    case IDC_NS_REMOVE: return RemoveNamesFromAllObjects(Text());
    case IDC_NS_VIS_EDITOR:
    case IDC_NS_VIS_RENDER: KeepEditorOrRender(id); return TRUE;
    case IDC_NS_VIS_SHOW_HIDE_OTHERS:
    case IDC_NS_VIS_HIDE_SHOW_OTHERS:
    case IDC_NS_VIS_SHOW:
    case IDC_NS_VIS_HIDE:
    case IDC_NS_VIS_UNDEFINED:
    case IDC_NS_VIS_TOGGLE: CheckOnly(kVisibilityBoxes, kVisibilityCount, id); return TRUE;
    case IDC_NS_SEL_SELECT_UNFOLD:
    case IDC_NS_SEL_SELECT:
    case IDC_NS_SEL_UNFOLD:
    case IDC_NS_SEL_DESELECT: ChooseSelectionMode(id); return TRUE;
    case IDC_NS_VIS_APPLY: return ApplyVisibility();
    case IDC_NS_SEL_APPLY: return ApplySelection();
    default: return TRUE;
  }
}

// At least one of the two modes stays on.
void CNamedStructureDialog::KeepEditorOrRender(LONG clicked) {
  // A box that ends up checked needs nothing more. If it ends up unchecked, the other box is
  // checked, so unchecking editor while render is off turns render on.
  if (Checked(clicked)) return;
  SetBool(clicked == IDC_NS_VIS_EDITOR ? IDC_NS_VIS_RENDER : IDC_NS_VIS_EDITOR, TRUE);
}

// Keeping the selection matters only when selecting, blocked folding only when unfolding.
void CNamedStructureDialog::ChooseSelectionMode(LONG clicked) {
  CheckOnly(kSelectionBoxes, kSelectionCount, clicked);
  // The keep box applies to select-and-unfold and select; the blocking box applies to
  // select-and-unfold and unfold.
  Enable(IDC_NS_SEL_KEEP, clicked == IDC_NS_SEL_SELECT_UNFOLD || clicked == IDC_NS_SEL_SELECT);
  Enable(IDC_NS_SEL_RESPECT_BLOCK, clicked == IDC_NS_SEL_SELECT_UNFOLD || clicked == IDC_NS_SEL_UNFOLD);
}

Bool CNamedStructureDialog::ApplyVisibility() {
  const struct {
    LONG id;
    NSVisibilityMode mode;
    Bool affectOthers;
  } choices[] = {
      {IDC_NS_VIS_SHOW_HIDE_OTHERS, NS_VISIBILITY_SHOW, TRUE},
      {IDC_NS_VIS_HIDE_SHOW_OTHERS, NS_VISIBILITY_HIDE, TRUE},
      {IDC_NS_VIS_SHOW, NS_VISIBILITY_SHOW, FALSE},
      {IDC_NS_VIS_HIDE, NS_VISIBILITY_HIDE, FALSE},
      {IDC_NS_VIS_UNDEFINED, NS_VISIBILITY_UNDEFINED, FALSE},
      {IDC_NS_VIS_TOGGLE, NS_VISIBILITY_TOGGLE, FALSE},
  };
  NSVisibilityRequest request;
  // The group keeps one box checked, so one choice matches; if several were checked, the later one
  // in the table would win.
  for (const auto& choice : choices) {
    if (!Checked(choice.id)) continue;
    request.mode = choice.mode;
    request.affectOthers = choice.affectOthers;
  }
  request.editor = Checked(IDC_NS_VIS_EDITOR);
  request.render = Checked(IDC_NS_VIS_RENDER);
  request.walk = CheckedWalk(*this, kVisibilityWalk);
  return SetVisibilityByExpression(Text(), request);
}

Bool CNamedStructureDialog::ApplySelection() {
  const struct {
    LONG id;
    NSSelectionMode mode;
    Bool select;
    Bool keepsSelection;
  } choices[] = {
      {IDC_NS_SEL_SELECT_UNFOLD, NS_SELECT_AND_UNFOLD, TRUE, FALSE},
      {IDC_NS_SEL_SELECT, NS_SELECT_ONLY, TRUE, FALSE},
      {IDC_NS_SEL_UNFOLD, NS_UNFOLD_ONLY, TRUE, TRUE},
      {IDC_NS_SEL_DESELECT, NS_SELECT_ONLY, FALSE, TRUE},
  };
  NSSelectionRequest request;
  // With no mode box checked, nothing is selected.
  request.select = FALSE;
  request.keepSelection = Checked(IDC_NS_SEL_KEEP);
  for (const auto& choice : choices) {
    if (!Checked(choice.id)) continue;
    request.mode = choice.mode;
    request.select = choice.select;
    // Unfold and deselect always keep the selection. For example, Deselect with Keep unchecked
    // still gives keepSelection TRUE, so SelectByExpression does not clear the selection before
    // the matches are deselected.
    request.keepSelection = request.keepSelection || choice.keepsSelection;
  }
  request.walk = CheckedWalk(*this, kSelectionWalk);
  return SelectByExpression(Text(), request);
}

CNamedStructureDialog* GetNamedStructureDialog(Bool open) {
  // Made on the first call and reused afterwards; a failed allocation prints a message and returns
  // null.
  if (!g_dialog) g_dialog = NewObj<CNamedStructureDialog>();
  if (!g_dialog) {
    GePrint(GeLoadString(IDS_NAMEDSTRUCTUREDIALOG_FAILED));
    return nullptr;
  }
  // When open is FALSE only the opening is skipped; the object is still created.
  if (open) g_dialog->Open(TRUE, ID_NAMEDSTRUCTUREDIALOG, -1, -1, 0, 0, 0);
  return g_dialog;
}

void FreeNamedStructureDialog() {
  if (!g_dialog) return;
  // The window is closed before the object is deleted.
  if (g_dialog->IsOpen()) g_dialog->Close();
  DeleteObj(g_dialog);
}

// Ignores the document and reports success even when the dialog could not be made.
Bool NamedStructureDialog::Execute(BaseDocument*) {
  GetNamedStructureDialog(TRUE);
  return TRUE;
}

// Creates the dialog without opening it so its layout can be restored; FALSE when it cannot be
// made.
Bool NamedStructureDialog::RestoreLayout(void* secret) {
  CNamedStructureDialog* dialog = GetNamedStructureDialog(FALSE);
  return dialog ? dialog->RestoreLayout(ID_NAMEDSTRUCTUREDIALOG, 0, secret) : FALSE;
}

// Registers the command that opens the dialog, with its name, help text and icon.
Bool RegisterNamedStructureDialog() {
  return RegisterNamedCommand(ID_NAMEDSTRUCTUREDIALOG, IDS_NAMEDSTRUCTUREDIALOG, IDS_NAMEDSTRUCTUREDIALOG_HELP,
                              "namedstructuredialog.tif", AllocCommand<NamedStructureDialog>);
}
