/*
 * Runs the one layer dialog, a list view over the global layer list. Each line shows a layer's
 * name and whether its expression is simple, followed by five button columns that show, hide,
 * unset, select or deselect the objects the expression matches. The CStorageListDialog base is
 * handed the ids below and calls the overrides here for the items, the clipboard and the tag
 * contents; this class fills the view and adds the layer commands. ClassifyLayer sets simple after
 * every edit, and the actions that add, exclude or remove a name run only for simple layers.
 */
#include "LayerDialog.h"

#include "../foundation/ParseNode.h"
#include "../foundation/Parser.h"
#include "../foundation/UnicodeStrings.h"
#include "BaseClasses/ScopedOwner.h"
#include "BrimwickIds.h"
#include "DialogInstance.h"
#include "EnterLayerDialog.h"
#include "ListViewSelection.h"
#include "NamedStructureActions.h"
#include "NamedStructureDialog.h"
#include "NamedStructureRequests.h"
#include "Registration.h"
#include "VandrelNSAppliers.h"

namespace {

// One instance serves the whole plugin; GetLayerDialog and FreeLayerDialog both go through it.
CDialogInstance<CLayerDialog> g_instance(ID_LAYERDIALOG, IDS_LAYERDIALOG_FAILED);

// Handed to the base class: the dialog resource, the list gadget, the storage tag type and the
// text shown when it is missing, then the delete and move buttons.
const StorageListIds kIds = {DLG_LAYERDIALOG,  IDC_LAYER_LIST, ID_LAYERSTORAGETAG, IDS_LAYER_NO_STORAGE_TAG,
                             IDC_LAYER_DELETE, IDC_LAYER_UP,   IDC_LAYER_DOWN};

// 0 stands for a separator.
const LONG kEditMenu[] = {IDM_CUT,         IDM_CUT_ADD,        IDM_COPY, IDM_COPY_ADD,        IDM_PASTE,
                          IDM_DELETE,      IDM_DELETE_ALL,     0,        IDM_MOVE_UP,         IDM_MOVE_DOWN,
                          IDM_MOVE_TO_TOP, IDM_MOVE_TO_BOTTOM, 0,        IDM_GENERATE_LAYERS, 0,
                          IDM_RELOAD,      IDM_UNLINK};
// BuildMenu passes both tables to AddSubMenu. Every chosen entry first goes to ListCommand in
// Command, and only the ids it does not take reach the switch there.
const LONG kLayerMenu[] = {
    IDM_LAYER_NEW, IDM_LAYER_EDIT, IDM_LAYER_ADD_NAME, IDM_LAYER_EXCLUDE_NAME, IDM_LAYER_SHOW_STRUCTURE, 0,
    IDM_PROTECT,   IDM_UNPROTECT};

// Every action of the dialog on the matching objects looks at the whole
// document, matches inherited names too and respects the blocking tags.
constexpr NSWalk LayerWalk() {
  NSWalk walk;
  walk.scope = NSScope::WholeDocument;
  walk.ownOnly = FALSE;
  walk.respectBlocking = TRUE;
  return walk;
}

// Only the editor visibility changes. Render visibility and other objects are left alone, whatever
// the mode.
constexpr NSVisibilityRequest EditorVisibility(NSVisibilityMode mode) {
  NSVisibilityRequest request;
  request.mode = mode;
  request.affectOthers = FALSE;
  request.editor = TRUE;
  request.render = FALSE;
  request.walk = LayerWalk();
  return request;
}

// Selecting makes a new selection and unfolds the parents; deselecting
// keeps the rest of the selection.
constexpr NSSelectionRequest Selection(Bool select) {
  NSSelectionRequest request;
  request.mode = select ? NS_SELECT_AND_UNFOLD : NS_SELECT_ONLY;
  request.select = select;
  request.keepSelection = !select;
  request.walk = LayerWalk();
  return request;
}

// A button column of the list and its label.
struct LayerColumn {
  // The list-view column id, one of the LAYER_COLUMN values.
  LONG column;
  // String id loaded into that column's cell on every line.
  LONG label;
};

// A button column that sets the visibility of the layer's objects.
struct LayerVisibilityButton {
  LayerColumn place;
  NSVisibilityRequest request;
};

// A button column that selects or deselects the layer's objects.
struct LayerSelectionButton {
  LayerColumn place;
  NSSelectionRequest request;
};

// Column ids must be unique across both tables, because ColumnButton runs every entry whose column
// matches and a shared id would fire two actions. A new entry here also reaches the layout and
// every line through ForEachButtonColumn.
constexpr LayerVisibilityButton kVisibilityButtons[] = {
    {{LAYER_COLUMN_SHOW, IDS_LAYER_SHOW}, EditorVisibility(NS_VISIBILITY_SHOW)},
    {{LAYER_COLUMN_HIDE, IDS_LAYER_HIDE}, EditorVisibility(NS_VISIBILITY_HIDE)},
    {{LAYER_COLUMN_UNDEFINED, IDS_LAYER_UNDEFINED}, EditorVisibility(NS_VISIBILITY_UNDEFINED)},
};
constexpr LayerSelectionButton kSelectionButtons[] = {
    {{LAYER_COLUMN_SELECT, IDS_LAYER_SELECT}, Selection(TRUE)},
    {{LAYER_COLUMN_DESELECT, IDS_LAYER_DESELECT}, Selection(FALSE)},
};

// The button columns in the list's order, left to right.
template <class Visit>
void ForEachButtonColumn(Visit visit) {
  // Visibility columns come first, then selection columns. FinishLayout and RebuildListView both
  // walk this order.
  for (const LayerVisibilityButton& button : kVisibilityButtons) visit(button.place);
  for (const LayerSelectionButton& button : kSelectionButtons) visit(button.place);
}

// What the named-structure dialog gets from a layer: showing in the editor
// and selecting anew.
constexpr NSDialogValues ShowStructureValues() {
  NSDialogValues values;
  values.visibilityChoice = NSVisibilityChoice::Show;
  values.selectionChoice = NSSelectionChoice::SelectAndUnfold;
  values.visibility = LayerWalk();
  values.editor = TRUE;
  values.render = FALSE;
  values.selection = LayerWalk();
  values.keepSelection = FALSE;
  return values;
}

// Null when there is no global list; otherwise whatever GetNth gives for line.
CLayerNode* LayerAt(LONG line) {
  CLayerList* list = GetLayerList();
  return list ? list->layers.GetNth(line) : nullptr;
}

// Sets simple from the layer's expression; an empty expression becomes the
// quoted name. An expression that does not parse is shown and is not simple:
// the name actions would otherwise take the broken text for a name.
void ClassifyLayer(CLayerNode* layer) {
  // Example: a layer named Arm with no expression gets its escaped name in quotes as the
  // expression and counts as simple without being parsed.
  if (layer->expression.GetLength() == 0) {
    layer->expression = AddQuotes(EscapePatternChars(layer->name));
    layer->simple = TRUE;
    return;
  }
  ParseCode error = PARSE_OK;
  const OwnedParseTree tree = ParseExpression(layer->expression, PARSENODE_CLASS_NSID, &error);
  if (error != PARSE_OK || !tree) {
    PrintParseError(error);
    layer->simple = FALSE;
  } else {
    // A tree with two or more nodes is never simple, whatever its root.
    layer->simple = CountParseNodes(tree.Get()) == 1 && tree->type == PARSENODE_NAME;
  }
}

// Removes the names of the simple layers that keep returns TRUE for from
// every object; how many layers that were.
template <typename Keep>
LONG RemoveLayerNames(CLayerList* list, Keep keep) {
  LONG count = 0;
  for (const CLayerNode* layer : list->layers) {
    // Non-simple layers are skipped and not counted, so the count can be lower than the number of
    // layers keep accepts.
    if (!layer->simple || !keep(layer)) continue;
    RemoveNameFromAllObjects(layer->expression);
    ++count;
  }
  return count;
}

}  // namespace

// The base gets the shared instance's link, the ids and a name string.
CLayerDialog::CLayerDialog() : CStorageListDialog(g_instance.link, kIds, "CLayerDialog") {}

Bool CLayerDialog::CoreMessage(LONG id, const BaseContainer&) {
  // Any document change refreshes the list, and the message is always answered TRUE.
  if (id == EVMSG_CHANGE) Refresh(FALSE);
  return TRUE;
}

Bool CLayerDialog::Command(LONG id, const BaseContainer& msg) {
  // The base's list commands are tried first, and every id is answered TRUE.
  if (ListCommand(id)) return TRUE;
  switch (id) {
    case IDC_LAYER_LIST:
      // UpdateGadgets follows so the buttons match a selection the event may have changed.
      ListEvent(msg);
      UpdateGadgets();
      break;
    case IDC_LAYER_EDIT:
    // A gadget and its menu entry share each action. SINGLE_SELECTION_NONE makes EditLayer work on
    // the selected line.
    case IDM_LAYER_EDIT: EditLayer(SINGLE_SELECTION_NONE); break;
    case IDC_LAYER_NEW:
    case IDM_LAYER_NEW: NewLayer(); break;
    case IDC_LAYER_ADD_NAME:
    case IDM_LAYER_ADD_NAME: AddName(FALSE); break;
    case IDC_LAYER_EXCLUDE_NAME:
    case IDM_LAYER_EXCLUDE_NAME: AddName(TRUE); break;
    case IDC_LAYER_SHOW_STRUCTURE:
    case IDM_LAYER_SHOW_STRUCTURE: ShowStructure(); break;
    case IDM_GENERATE_LAYERS: Generate(); break;
    case IDM_PROTECT: Protect(TRUE); break;
    case IDM_UNPROTECT: Protect(FALSE); break;
  }
  return TRUE;
}

void CLayerDialog::FinishLayout() {
  BuildMenu();
  BaseContainer layout;
  layout.SetLong(LAYER_COLUMN_NAME, LISTVIEW_COLUMN_TEXT);
  layout.SetLong(LAYER_COLUMN_KIND, LISTVIEW_COLUMN_TEXT);
  ForEachButtonColumn([&](const LayerColumn& place) { layout.SetLong(place.column, LISTVIEW_COLUMN_BUTTON); });
  // LAYER_LINE_INDEX - 1 is 7, covering the columns from NAME to DESELECT. The line number stored
  // under LAYER_LINE_INDEX is not laid out as a column.
  listView_.SetLayout(LAYER_LINE_INDEX - 1, layout);
}

void CLayerDialog::BuildMenu() {
  // Flushing first keeps a second call from appending the menus again.
  MenuFlushAll();
  AddSubMenu(this, IDS_MENU_EDIT, kEditMenu);
  AddSubMenu(this, IDS_MENU_LAYER, kLayerMenu);
  MenuFinished();
}

void CLayerDialog::RebuildListView() {
  // Items are removed from the last id down to 0.
  for (LONG id = listView_.GetItemCount() - 1; id >= 0; --id) listView_.RemoveItem(id);
  CLayerList* list = GetLayerList();
  // Without a list the view stays empty.
  if (!list) return;
  LONG line = 0;
  for (const CLayerNode* layer = list->layers.GetFirst(); layer; layer = layer->GetNext(), ++line) {
    BaseContainer data;
    data.SetString(LAYER_COLUMN_NAME, layer->name);
    data.SetString(LAYER_COLUMN_KIND, GeLoadString(layer->simple ? IDS_LAYER_SIMPLE : IDS_LAYER_NOT_SIMPLE));
    ForEachButtonColumn([&](const LayerColumn& place) { data.SetString(place.column, GeLoadString(place.label)); });
    // Each line stores its own position, starting at 0 for the first layer.
    data.SetString(LAYER_LINE_INDEX, LongToString(line));
    listView_.SetItem(line, data);
  }
  listView_.DataChanged();
}

void CLayerDialog::UpdateGadgets() {
  // When selection_ is null, no gadget is enabled or disabled.
  if (!selection_) return;
  const LONG n = listView_.GetSelection(selection_.Get());
  // Example: with two lines selected, up, down and delete are enabled; edit and show structure are
  // disabled; add and exclude name are disabled too, because no single layer is looked up.
  for (LONG id : {IDC_LAYER_UP, IDC_LAYER_DOWN, IDC_LAYER_DELETE}) Enable(id, n > 0);
  for (LONG id : {IDC_LAYER_EDIT, IDC_LAYER_SHOW_STRUCTURE}) Enable(id, n == 1);
  LONG first = 0, last = 0;
  // With exactly one line selected, the start of the first range is that line.
  const CLayerNode* layer = n == 1 && selection_->GetRange(0, &first, &last) ? LayerAt(first) : nullptr;
  const Bool simple = layer && layer->simple;
  for (LONG id : {IDC_LAYER_ADD_NAME, IDC_LAYER_EXCLUDE_NAME}) Enable(id, simple);
  // New stays enabled whatever is selected.
  Enable(IDC_LAYER_NEW, TRUE);
}

CMiniList* CLayerDialog::GetItems() const {
  CLayerList* list = GetLayerList();
  return list ? &list->layers : nullptr;
}

CMiniList* CLayerDialog::GetClipboard() const {
  CLayerList* list = GetLayerList();
  return list ? &list->clipboard : nullptr;
}

// Reads the tag's container into the layers; WriteTag does the reverse.
void CLayerDialog::ReadTag(BaseTag* tag) { GetLayerList()->ReadFromContainer(*tag->GetDataInstance()); }

void CLayerDialog::WriteTag(BaseTag* tag) { GetLayerList()->WriteToContainer(*tag->GetDataInstance()); }

// The layers go with the link.
void CLayerDialog::Unlinked() {
  CMiniList* items = GetItems();
  if (items) items->Clear();
  // ShowList runs after clearing so the view shows the now empty list.
  ShowList();
}

// line receives the selected line; the result is null when GetSingleLine fails.
CLayerNode* CLayerDialog::GetSingleLayer(LONG* line) { return GetSingleLine(line) ? LayerAt(*line) : nullptr; }

void CLayerDialog::NewLayer() {
  if (!HasLinkedTag()) return;
  CLayerList* list = GetLayerList();
  // The node stays with owned until EnterLayer confirms. On cancel, or when there is no list, the
  // method returns with nothing added.
  OwnedObj<CLayerNode> owned(list ? NewObj<CLayerNode>() : nullptr);
  Bool add = FALSE;
  if (!owned || !EnterLayer(owned->name, owned->expression, &add, TRUE)) return;
  // Take moves the node out of owned before the list receives it, so owned no longer holds it
  // afterwards.
  CLayerNode* layer = owned.Take();
  ClassifyLayer(layer);
  list->layers.Append(layer);
  // The add choice from EnterLayer tags the active objects only when the new layer is simple;
  // otherwise the user gets a message.
  if (add && layer->simple)
    AddNameToActiveObjects(layer->expression, TRUE);
  else if (add)
    MessageDialog(GeLoadString(IDS_LAYER_ADD_NOT_SIMPLE));
  StoreAndSelectLast(list->layers);
}

// line is the line to edit, or SINGLE_SELECTION_NONE for the selected one.
void CLayerDialog::EditLayer(LONG line) {
  if (!HasLinkedTag()) return;
  // A double-click passes its own line. The menu entry and the button pass NONE, which
  // GetSingleLayer replaces with the selected line so that StoreAndSelect reselects it.
  CLayerNode* layer = line == SINGLE_SELECTION_NONE ? GetSingleLayer(&line) : LayerAt(line);
  Bool add = FALSE;
  if (!layer || !EnterLayer(layer->name, layer->expression, &add, FALSE)) return;
  // The expression may have changed, so simple is set again.
  ClassifyLayer(layer);
  StoreAndSelect(line);
}

void CLayerDialog::AddName(Bool exclude) {
  LONG line = 0;
  CLayerNode* layer = GetSingleLayer(&line);
  if (!layer) return;
  // A non-simple layer only gets a message, since its expression is not one name that could be
  // added or excluded.
  if (!layer->simple)
    MessageDialog(GeLoadString(IDS_LAYER_NAME_NOT_SIMPLE));
  else if (exclude)
    ExcludeNameFromActiveObjects(layer->expression);
  else
    AddNameToActiveObjects(layer->expression, TRUE);
}

void CLayerDialog::ShowStructure() {
  LONG line = 0;
  CLayerNode* layer = GetSingleLayer(&line);
  // The named-structure dialog is opened only when a single layer is selected.
  CNamedStructureDialog* dialog = layer ? GetNamedStructureDialog(TRUE) : nullptr;
  if (!dialog) return;
  dialog->SetExpression(layer->expression, ShowStructureValues());
}

void CLayerDialog::ListEvent(const BaseContainer& msg) {
  // Events that name no line are ignored.
  if (!IsLineEvent(msg)) return;
  const LONG line = msg.GetLong(LISTVIEW_EVENT_LINE);
  if (msg.GetLong(LISTVIEW_EVENT) == LISTVIEW_EVENT_BUTTON)
    ColumnButton(line, msg.GetLong(LISTVIEW_EVENT_COLUMN));
  else if (msg.GetLong(LISTVIEW_EVENT) == LISTVIEW_EVENT_DOUBLECLICK)
    EditLayer(line);
}

void CLayerDialog::ColumnButton(LONG line, LONG column) {
  // Both tables are checked in full. A column found in neither, such as name or kind, does
  // nothing.
  CLayerNode* layer = LayerAt(line);
  if (!layer) return;
  for (const LayerVisibilityButton& button : kVisibilityButtons)
    if (button.place.column == column) SetVisibilityByExpression(layer->expression, button.request);
  for (const LayerSelectionButton& button : kSelectionButtons)
    if (button.place.column == column) SelectByExpression(layer->expression, button.request);
}

void CLayerDialog::Generate() {
  CLayerList* list = GetLayerList();
  if (!HasLinkedTag() || !list) return;
  // The view's selection is copied into the layers before generating.
  list->layers.ReadSelectionFromView(&listView_);
  BaseDocument* doc = GetActiveDocument();
  if (!doc) return;
  CVandrelNSGenLayerApplier applier(doc);
  applier.SetStopOnFailure(TRUE);
  // The failure message shows when ApplyToBranch(nullptr) returns FALSE.
  if (!applier.ApplyToBranch(nullptr)) MessageDialog(GeLoadString(IDS_LAYER_GENERATION_FAILED));
  StoreAndShowSelection();
}

void CLayerDialog::Protect(Bool protect) {
  LONG line = 0;
  CLayerNode* layer = GetSingleLayer(&line);
  BaseDocument* doc = GetActiveDocument();
  // With no single layer, no document or an empty expression, the method returns with no message
  // of its own.
  if (!layer || !doc || layer->expression.GetLength() == 0) return;
  OwnedParseTree tree;
  // A bad expression is reported by ParseOrShowError, and nothing is changed.
  if (!ParseOrShowError(layer->expression, PARSENODE_CLASS_NSID, &tree)) return;
  CVandrelNSProtectionApplier applier(doc, tree.Get(), protect);
  // The whole walk sits in one undo bracket. EventAdd runs whether or not the walk succeeded.
  doc->StartUndo();
  const Bool walked = applier.ApplyToBranch(nullptr);
  doc->EndUndo();
  if (!walked) MessageDialog(GeLoadString(IDS_LAYER_PROTECTION_FAILED));
  EventAdd(0);
}

// A simple layer's name leaves every object with the layer; the message box
// tells how many names went.
void CLayerDialog::DeleteEntries(CMiniList* items, Bool all) {
  // With all set every layer is doomed; otherwise each layer's selected flag decides.
  auto doomed = [all](const CLayerNode* layer) { return all || layer->selected; };
  // Names are removed before the base deletes the entries, because after that the doomed layers
  // are gone from the list. Example: deleting three selected layers, two of them simple, reports
  // 2.
  const LONG count = RemoveLayerNames(GetLayerList(), doomed);
  CStorageListDialog::DeleteEntries(items, all);
  MessageDialog(LongToString(count) + GeLoadString(IDS_LAYER_NAMES_REMOVED));
}

CLayerDialog* GetLayerDialog(Bool open) { return g_instance.Get(open); }

void FreeLayerDialog() { g_instance.Free(); }

Bool LayerDialog::Execute(BaseDocument*) {
  // Opens the dialog; TRUE is returned even when it could not be made.
  GetLayerDialog(TRUE);
  return TRUE;
}

Bool LayerDialog::RestoreLayout(void* secret) { return g_instance.RestoreLayout(secret); }

Bool RegisterLayerDialog() {
  return RegisterNamedCommand(ID_LAYERDIALOG, IDS_LAYERDIALOG, IDS_LAYERDIALOG_HELP, "layerdialog.tif",
                              AllocCommand<LayerDialog>);
}
