#include "LayerDialog.h"

#include "../foundation/ParseNode.h"
#include "../foundation/Parser.h"
#include "../foundation/UnicodeStrings.h"
#include "BrimwickIds.h"
#include "EnterLayerDialog.h"
#include "ListViewSelection.h"
#include "NamedStructureActions.h"
#include "NamedStructureDialog.h"
#include "Registration.h"
#include "VandrelNSAppliers.h"

namespace {

CLayerDialog* g_dialog = nullptr;
BaseLink* g_link = nullptr;

// 0 stands for a separator.
const LONG kEditMenu[] = {IDM_CUT,         IDM_CUT_ADD,        IDM_COPY, IDM_COPY_ADD,        IDM_PASTE,
                          IDM_DELETE,      IDM_DELETE_ALL,     0,        IDM_MOVE_UP,         IDM_MOVE_DOWN,
                          IDM_MOVE_TO_TOP, IDM_MOVE_TO_BOTTOM, 0,        IDM_GENERATE_LAYERS, 0,
                          IDM_RELOAD,      IDM_UNLINK};
const LONG kLayerMenu[] = {IDM_LAYER_NEW,      IDM_LAYER_EDIT, IDM_LAYER_ADD_NAME, IDM_LAYER_EXCLUDE_NAME,
                           IDM_LAYER_SHOW_STRUCTURE, 0,    IDM_PROTECT,        IDM_UNPROTECT};

const LONG kButtonColumns[] = {LAYER_COLUMN_SHOW, LAYER_COLUMN_HIDE, LAYER_COLUMN_UNDEFINED, LAYER_COLUMN_SELECT,
                               LAYER_COLUMN_DESELECT};

// The document's one active tag when it is a LayerStorageTag; tags is filled.
BaseTag* SingleLayerStorageTag(AtomArray* tags) {
  BaseDocument* doc = GetActiveDocument();
  if (!doc) return nullptr;
  doc->GetActiveTags(tags);
  if (tags->GetCount() != 1) return nullptr;
  C4DAtom* tag = tags->GetIndex(0);
  if (!tag) {
    GePrint("[CLayerDialog::GetSelectedTag()] Missing selected element!");
    return nullptr;
  }
  return tag->IsInstanceOf(ID_LAYERSTORAGETAG) ? static_cast<BaseTag*>(tag) : nullptr;
}

CLayerNode* LayerAt(LONG line) {
  CLayerList* list = GetLayerList();
  return list ? static_cast<CLayerNode*>(list->layers.GetNth(line)) : nullptr;
}

// Sets simple from the layer's expression; an empty expression becomes the
// quoted name. An expression that does not parse is shown and is not simple:
// the name actions would otherwise take the broken text for a name.
void ClassifyLayer(CLayerNode* layer) {
  if (layer->expression.GetLength() == 0) {
    layer->expression = AddQuotes(EscapePatternChars(layer->name));
    layer->simple = TRUE;
    return;
  }
  LONG error = PARSE_OK;
  ParseNode* tree = ParseExpression(layer->expression, PARSENODE_CLASS_NSID, &error);
  if (error != PARSE_OK || !tree) {
    PrintParseError(error);
    layer->simple = FALSE;
  } else {
    layer->simple = CountParseNodes(tree) == 1 && tree->type == PARSENODE_NAME;
  }
  DeleteObj(tree);
}

// Removes the names of the simple layers that keep returns TRUE for from
// every object; how many layers that were.
template <typename Keep>
LONG RemoveLayerNames(CLayerList* list, Keep keep) {
  LONG count = 0;
  for (CLayerNode* layer = static_cast<CLayerNode*>(list->layers.GetFirst()); layer; layer = layer->GetNext()) {
    if (!layer->simple || !keep(layer)) continue;
    RemoveNameFromAllObjects(layer->expression);
    ++count;
  }
  return count;
}

}  // namespace

CLayerDialog::CLayerDialog() : selection(BaseSelect::Alloc()) {
  g_link = BaseLink::Alloc();
  if (g_link) g_link->SetLink(nullptr);
}

CLayerDialog::~CLayerDialog() { BaseSelect::Free(selection); }

Bool CLayerDialog::CreateLayout() {
  const Bool base = GeDialog::CreateLayout();
  const Bool loaded = LoadDialogResource(DLG_LAYERDIALOG);
  CompleteLayout();
  return base && loaded;
}

Bool CLayerDialog::InitValues() { return GeDialog::InitValues() ? TRUE : FALSE; }

Bool CLayerDialog::CoreMessage(LONG id, const BaseContainer&) {
  if (id == EVMSG_CHANGE) Refresh(FALSE);
  return TRUE;
}

Bool CLayerDialog::Command(LONG id, const BaseContainer& msg) {
  if (ListCommand(id)) return TRUE;
  switch (id) {
    case IDM_RELOAD: Refresh(TRUE); break;
    case IDM_UNLINK: Unlink(); break;
    case IDC_LAYER_LIST:
      if (msg.GetLong(LISTVIEW_EVENT) == LISTVIEW_EVENT_BUTTON)
        ColumnButton(msg.GetLong(LISTVIEW_EVENT_LINE), msg.GetLong(LISTVIEW_EVENT_COLUMN));
      else if (msg.GetLong(LISTVIEW_EVENT) == LISTVIEW_EVENT_DOUBLECLICK)
        EditLayer(msg.GetLong(LISTVIEW_EVENT_LINE));
      UpdateGadgets();
      break;
    case IDC_LAYER_EDIT:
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

// The entries that edit the list; FALSE for any other id.
Bool CLayerDialog::ListCommand(LONG id) {
  switch (id) {
    case IDM_CUT: Clip(&CMiniList::MoveSelectedTo); return TRUE;
    case IDM_CUT_ADD: Clip(&CMiniList::ExtractSelectedTo); return TRUE;
    case IDM_COPY: ClipCopy(&CMiniList::CopySelectedTo); return TRUE;
    case IDM_COPY_ADD: ClipCopy(&CMiniList::AppendSelectedCopiesTo); return TRUE;
    case IDM_PASTE: Paste(); return TRUE;
    case IDM_DELETE:
    case IDC_LAYER_DELETE: Delete(FALSE); return TRUE;
    case IDM_DELETE_ALL: Delete(TRUE); return TRUE;
    case IDM_MOVE_UP:
    case IDC_LAYER_UP: Move(&CMiniList::MoveSelectedUp); return TRUE;
    case IDM_MOVE_DOWN:
    case IDC_LAYER_DOWN: Move(&CMiniList::MoveSelectedDown); return TRUE;
    case IDM_MOVE_TO_TOP: Move(&CMiniList::MoveSelectedToTop); return TRUE;
    case IDM_MOVE_TO_BOTTOM: Move(&CMiniList::MoveSelectedToBottom); return TRUE;
    default: return FALSE;
  }
}

void CLayerDialog::Refresh(Bool force) {
  CLayerList* list = GetLayerList();
  BaseDocument* doc = GetActiveDocument();
  if (!list || !g_link || !doc) return;
  BaseTag* selected = GetSelectedTag();
  BaseTag* linked = GetLinkedTag(doc);
  if (linked && (!selected || selected == linked)) {
    if (!force && list->layers.GetCount() > 0) return;
    list->ReadFromContainer(*linked->GetDataInstance());
  } else if (selected) {
    list->ReadFromContainer(*selected->GetDataInstance());
    g_link->SetLink(selected);
  } else {
    list->layers.Clear();
  }
  RebuildListView();
  UpdateGadgets();
  Redraw();
}

BaseTag* CLayerDialog::GetSelectedTag() {
  AtomArray* tags = AtomArray::Alloc();
  if (!tags) {
    GePrint("[CLayerDialog::GetSelectedTag()] Allocation of AtomArray failed!");
    return nullptr;
  }
  BaseTag* tag = SingleLayerStorageTag(tags);
  AtomArray::Free(tags);
  return tag;
}

// The list is not written back here: it may still hold another document's
// or an older state's layers, and the refresh that follows the opening reads
// the tag's own.
void CLayerDialog::CompleteLayout() {
  listView.AttachListView(this, IDC_LAYER_LIST);
  listView.SetProperty(LISTVIEW_PROPERTY_MULTIPLE, 1);
  BuildMenu();
  BaseContainer layout;
  layout.SetLong(LAYER_COLUMN_NAME, LISTVIEW_COLUMN_TEXT);
  layout.SetLong(LAYER_COLUMN_KIND, LISTVIEW_COLUMN_TEXT);
  for (LONG column : kButtonColumns) layout.SetLong(column, LISTVIEW_COLUMN_BUTTON);
  listView.SetLayout(LAYER_LINE_INDEX - 1, layout);
  RebuildListView();
  UpdateGadgets();
}

void CLayerDialog::BuildMenu() {
  MenuFlushAll();
  AddSubMenu(this, IDS_MENU_EDIT, kEditMenu);
  AddSubMenu(this, IDS_MENU_LAYER, kLayerMenu);
  MenuFinished();
}

Bool CLayerDialog::HasLinkedTag() {
  BaseDocument* doc = GetActiveDocument();
  if (doc && GetLinkedTag(doc)) return TRUE;
  MessageDialog(GeLoadString(IDS_LAYER_NO_STORAGE_TAG));
  return FALSE;
}

// The link only ever names a LayerStorageTag.
BaseTag* CLayerDialog::GetLinkedTag(BaseDocument* doc) const {
  return g_link ? static_cast<BaseTag*>(g_link->GetLink(doc, 0)) : nullptr;
}

void CLayerDialog::RebuildListView() {
  for (LONG id = listView.GetItemCount() - 1; id >= 0; --id) listView.RemoveItem(id);
  CLayerList* list = GetLayerList();
  if (!list) return;
  LONG line = 0;
  for (CLayerNode* layer = static_cast<CLayerNode*>(list->layers.GetFirst()); layer;
       layer = layer->GetNext(), ++line) {
    BaseContainer data;
    data.SetString(LAYER_COLUMN_NAME, layer->name);
    data.SetString(LAYER_COLUMN_KIND, GeLoadString(layer->simple ? IDS_LAYER_SIMPLE : IDS_LAYER_NOT_SIMPLE));
    for (LONG column : kButtonColumns)
      data.SetString(column, GeLoadString(IDS_LAYER_SHOW + column - LAYER_COLUMN_SHOW));
    data.SetString(LAYER_LINE_INDEX, LongToString(line));
    listView.SetItem(line, data);
  }
  listView.DataChanged();
}

void CLayerDialog::UpdateGadgets() {
  if (!selection) return;
  const LONG n = listView.GetSelection(selection);
  for (LONG id : {IDC_LAYER_UP, IDC_LAYER_DOWN, IDC_LAYER_DELETE}) Enable(id, n > 0);
  for (LONG id : {IDC_LAYER_EDIT, IDC_LAYER_SHOW_STRUCTURE}) Enable(id, n == 1);
  LONG first = 0, last = 0;
  const CLayerNode* layer = n == 1 && selection->GetRange(0, &first, &last) ? LayerAt(first) : nullptr;
  const Bool simple = layer && layer->simple;
  for (LONG id : {IDC_LAYER_ADD_NAME, IDC_LAYER_EXCLUDE_NAME}) Enable(id, simple);
  Enable(IDC_LAYER_NEW, TRUE);
}

void CLayerDialog::WriteBack() {
  CLayerList* list = GetLayerList();
  BaseDocument* doc = GetActiveDocument();
  BaseTag* tag = list && doc ? GetLinkedTag(doc) : nullptr;
  if (!tag) return;
  doc->StartUndo();
  doc->AddUndo(UNDO_CHANGE, tag);
  list->WriteToContainer(*tag->GetDataInstance());
  doc->EndUndo();
}

void CLayerDialog::UpdateAndStore() {
  RebuildListView();
  UpdateGadgets();
  WriteBack();
}

void CLayerDialog::Redraw() { listView.Redraw(); }

void CLayerDialog::ShowSelection() {
  CLayerList* list = GetLayerList();
  if (list) list->layers.WriteSelectionToView(&listView);
  UpdateGadgets();
}

void CLayerDialog::Unlink() {
  if (!g_link) return;
  g_link->SetLink(nullptr);
  CLayerList* list = GetLayerList();
  if (list) list->layers.Clear();
  RebuildListView();
  UpdateGadgets();
  Redraw();
}

CLayerNode* CLayerDialog::GetSingleLayer(LONG* line) {
  *line = GetSingleSelection(&listView);
  if (*line == SINGLE_SELECTION_NONE || *line == SINGLE_SELECTION_SEVERAL) {
    MessageDialog(GeLoadString(*line == SINGLE_SELECTION_NONE ? IDS_NO_LINE_SELECTED : IDS_SEVERAL_LINES_SELECTED));
    return nullptr;
  }
  return LayerAt(*line);
}

void CLayerDialog::NewLayer() {
  if (!HasLinkedTag()) return;
  CLayerList* list = GetLayerList();
  CLayerNode* layer = list ? NewObj<CLayerNode>() : nullptr;
  if (!layer) return;
  Bool add = FALSE;
  if (!EnterLayer(layer->name, layer->expression, &add, TRUE)) {
    DeleteObj(layer);
    return;
  }
  ClassifyLayer(layer);
  list->layers.Append(layer);
  if (add && layer->simple)
    AddNameToActiveObjects(layer->expression, TRUE);
  else if (add)
    MessageDialog(GeLoadString(IDS_LAYER_ADD_NOT_SIMPLE));
  UpdateAndStore();
  SetSingleSelection(&listView, list->layers.GetCount() - 1);
  UpdateGadgets();
  Redraw();
}

// line is the line to edit, or SINGLE_SELECTION_NONE for the selected one.
void CLayerDialog::EditLayer(LONG line) {
  if (!HasLinkedTag()) return;
  CLayerNode* layer = line == SINGLE_SELECTION_NONE ? GetSingleLayer(&line) : LayerAt(line);
  Bool add = FALSE;
  if (!layer || !EnterLayer(layer->name, layer->expression, &add, FALSE)) return;
  ClassifyLayer(layer);
  UpdateAndStore();
  SetSingleSelection(&listView, line);
  UpdateGadgets();
  Redraw();
}

void CLayerDialog::AddName(Bool exclude) {
  LONG line = 0;
  CLayerNode* layer = GetSingleLayer(&line);
  if (!layer) return;
  if (!layer->simple)
    MessageDialog(GeLoadString(IDS_LAYER_NAME_NOT_SIMPLE));
  else if (exclude)
    ExcludeNameFromActiveObjects(layer->expression);
  else
    AddNameToActiveObjects(layer->expression, TRUE);
}

// Shows the matching objects in the editor and selects them, each over the
// whole document and respecting the blocking tags.
void CLayerDialog::ShowStructure() {
  LONG line = 0;
  CLayerNode* layer = GetSingleLayer(&line);
  CNamedStructureDialog* dialog = layer ? GetNamedStructureDialog(TRUE) : nullptr;
  if (!dialog) return;
  dialog->SetExpression(layer->expression, 0, TRUE, TRUE, FALSE, TRUE, FALSE, 0, TRUE, TRUE, FALSE, FALSE);
}

// Columns 3 to 5 set the editor visibility (modes 0 to 2) of the matching
// objects, 6 selects them anew and 7 deselects them.
void CLayerDialog::ColumnButton(LONG line, LONG column) {
  CLayerNode* layer = LayerAt(line);
  if (!layer) return;
  if (column >= LAYER_COLUMN_SHOW && column <= LAYER_COLUMN_UNDEFINED)
    SetVisibilityByExpression(layer->expression, column - LAYER_COLUMN_SHOW, FALSE, TRUE, TRUE, FALSE, TRUE, FALSE);
  else if (column == LAYER_COLUMN_SELECT)
    SelectByExpression(layer->expression, 0, TRUE, FALSE, TRUE, FALSE, TRUE);
  else if (column == LAYER_COLUMN_DESELECT)
    SelectByExpression(layer->expression, 1, TRUE, FALSE, TRUE, TRUE, FALSE);
}

void CLayerDialog::Generate() {
  CLayerList* list = GetLayerList();
  if (!HasLinkedTag() || !list) return;
  list->layers.ReadSelectionFromView(&listView);
  BaseDocument* doc = GetActiveDocument();
  if (!doc) return;
  CVandrelNSGenLayerApplier applier(doc);
  applier.SetStopOnFailure(TRUE);
  if (!applier.ApplyToBranch(nullptr)) MessageDialog(GeLoadString(IDS_LAYER_GENERATION_FAILED));
  UpdateAndStore();
  ShowSelection();
  Redraw();
}

void CLayerDialog::Protect(Bool protect) {
  LONG line = 0;
  CLayerNode* layer = GetSingleLayer(&line);
  BaseDocument* doc = GetActiveDocument();
  if (!layer || !doc || layer->expression.GetLength() == 0) return;
  LONG error = PARSE_OK;
  ParseNode* tree = ParseExpression(layer->expression, PARSENODE_CLASS_NSID, &error);
  if (error != PARSE_OK) {
    PrintParseError(error);
    DeleteObj(tree);
    return;
  }
  CVandrelNSProtectionApplier applier(doc, tree, protect);
  doc->StartUndo();
  const Bool walked = applier.ApplyToBranch(nullptr);
  doc->EndUndo();
  if (!walked) MessageDialog(GeLoadString(IDS_LAYER_PROTECTION_FAILED));
  EventAdd(0);
  DeleteObj(tree);
}

void CLayerDialog::Clip(void (CMiniList::*move)(CTinyList*, Bool)) {
  CLayerList* list = GetLayerList();
  if (!HasLinkedTag() || !list) return;
  list->layers.ReadSelectionFromView(&listView);
  (list->layers.*move)(&list->clipboard, FALSE);
  UpdateAndStore();
  Redraw();
}

void CLayerDialog::ClipCopy(void (CMiniList::*copy)(CTinyList*, Bool) const) {
  CLayerList* list = GetLayerList();
  if (!HasLinkedTag() || !list) return;
  list->layers.ReadSelectionFromView(&listView);
  (list->layers.*copy)(&list->clipboard, FALSE);
}

void CLayerDialog::Paste() {
  CLayerList* list = GetLayerList();
  if (!HasLinkedTag() || !list) return;
  list->layers.DeselectAll();
  list->clipboard.AppendCopiesTo(&list->layers, TRUE);
  UpdateAndStore();
  ShowSelection();
  Redraw();
}

// A simple layer's name leaves every object with the layer; the message box
// tells how many names went.
void CLayerDialog::Delete(Bool all) {
  CLayerList* list = GetLayerList();
  if (!HasLinkedTag() || !list) return;
  if (!all) list->layers.ReadSelectionFromView(&listView);
  const LONG count = RemoveLayerNames(list, [all](const CLayerNode* layer) { return all || layer->selected; });
  if (all)
    list->layers.Clear();
  else
    list->layers.DeleteSelected();
  MessageDialog(LongToString(count) + GeLoadString(IDS_LAYER_NAMES_REMOVED));
  UpdateAndStore();
  Redraw();
}

void CLayerDialog::Move(void (CMiniList::*move)()) {
  CLayerList* list = GetLayerList();
  if (!HasLinkedTag() || !list) return;
  list->layers.ReadSelectionFromView(&listView);
  (list->layers.*move)();
  UpdateAndStore();
  ShowSelection();
  Redraw();
}

CLayerDialog* GetLayerDialog(Bool open) {
  if (!g_dialog) g_dialog = NewObj<CLayerDialog>();
  if (!g_dialog) {
    GePrint(GeLoadString(IDS_LAYERDIALOG_FAILED));
    return nullptr;
  }
  if (open) {
    g_dialog->Open(TRUE, ID_LAYERDIALOG, -1, -1, 0, 0, 0);
    g_dialog->Refresh(FALSE);
  }
  return g_dialog;
}

void FreeLayerDialog() {
  if (g_dialog) {
    if (g_dialog->IsOpen()) g_dialog->Close();
    DeleteObj(g_dialog);
  }
  if (!g_link) return;
  g_link->SetLink(nullptr);
  BaseLink::Free(g_link);
}

Bool LayerDialog::Execute(BaseDocument*) {
  GetLayerDialog(TRUE);
  return TRUE;
}

Bool LayerDialog::RestoreLayout(void* secret) {
  CLayerDialog* dialog = GetLayerDialog(FALSE);
  return dialog ? dialog->RestoreLayout(ID_LAYERDIALOG, 0, secret) : FALSE;
}

Bool RegisterLayerDialog() {
  return RegisterNamedCommand(ID_LAYERDIALOG, IDS_LAYERDIALOG, IDS_LAYERDIALOG_HELP, "layerdialog.tif",
                              AllocCommand<LayerDialog>);
}
