#include "PoseDialog.h"

#include "../foundation/Parser.h"
#include "BrimwickIds.h"
#include "EnterNameCommentDialog.h"
#include "ListViewSelection.h"
#include "Registration.h"
#include "VandrelPoseApplier.h"

namespace {

CPoseDialog* g_dialog = nullptr;
BaseLink* g_link = nullptr;

// 0 stands for a separator.
const LONG kEditMenu[] = {IDM_CUT,         IDM_CUT_ADD,        IDM_COPY, IDM_COPY_ADD, IDM_PASTE,
                          IDM_DELETE,      IDM_DELETE_ALL,     0,        IDM_MOVE_UP,  IDM_MOVE_DOWN,
                          IDM_MOVE_TO_TOP, IDM_MOVE_TO_BOTTOM, 0,        IDM_RELOAD,   IDM_UNLINK};
const LONG kPoseMenu[] = {IDM_POSE_NEW, IDM_POSE_SET, IDM_POSE_RECAPTURE, IDM_POSE_EDIT};

// The document's one active tag when it is a PoseStorageTag; tags is filled.
BaseTag* SinglePoseStorageTag(AtomArray* tags) {
  BaseDocument* doc = GetActiveDocument();
  if (!doc) return nullptr;
  doc->GetActiveTags(tags);
  if (tags->GetCount() != 1) return nullptr;
  C4DAtom* tag = tags->GetIndex(0);
  if (!tag) {
    GePrint("[CPoseDialog::GetSelectedTag()] Missing selected element!");
    return nullptr;
  }
  return tag->IsInstanceOf(ID_POSESTORAGETAG) ? static_cast<BaseTag*>(tag) : nullptr;
}

// The list's selection by position, which the list's re-reading loses.
BaseSelect* SelectedPositions(const CMiniList& list) {
  BaseSelect* positions = BaseSelect::Alloc();
  if (!positions) return nullptr;
  LONG position = 0;
  for (CMiniListNode* node = list.GetFirst(); node; node = node->GetNext(), ++position)
    if (node->selected) positions->Select(position);
  return positions;
}

void Reselect(const CMiniList& list, const BaseSelect* positions) {
  if (!positions) return;
  LONG position = 0;
  for (CMiniListNode* node = list.GetFirst(); node; node = node->GetNext(), ++position)
    node->selected = positions->IsSelected(position);
}

void MoveJoints(CPoseNode* from, CPoseNode* to) {
  to->joints.Clear();
  while (CMiniListNode* joint = from->joints.GetFirst()) {
    from->joints.Remove(joint);
    to->joints.Append(joint);
  }
}

// One undo step; a branch that fails is reported and the others still get the pose.
void SetPoseOnObjects(BaseDocument* doc, const AtomArray* objects, CPoseNode* pose, ParseNode* filter) {
  doc->StartUndo();
  for (LONG i = 0; i < objects->GetCount(); ++i) {
    C4DAtom* atom = objects->GetIndex(i);
    if (!atom || !atom->IsInstanceOf(Obase)) continue;
    BaseObject* op = static_cast<BaseObject*>(atom);
    doc->AddUndo(UNDO_CHANGE, op);
    CVandrelSetPoseApplier applier(doc, pose, filter);
    applier.SetStopOnFailure(TRUE);
    if (!applier.ApplyToBranch(op)) MessageDialog(GeLoadString(IDS_POSE_SET_FAILED));
  }
  doc->EndUndo();
  EventAdd(0);
}

}  // namespace

CPoseDialog::CPoseDialog() : selection(BaseSelect::Alloc()) {
  g_link = BaseLink::Alloc();
  if (g_link) g_link->SetLink(nullptr);
}

CPoseDialog::~CPoseDialog() { BaseSelect::Free(selection); }

Bool CPoseDialog::CreateLayout() {
  const Bool base = GeDialog::CreateLayout();
  const Bool loaded = LoadDialogResource(DLG_POSEDIALOG);
  CompleteLayout();
  return base && loaded;
}

Bool CPoseDialog::InitValues() { return GeDialog::InitValues() ? TRUE : FALSE; }

Bool CPoseDialog::CoreMessage(LONG id, const BaseContainer& msg) {
  if (id == EVMSG_CHANGE) Refresh(FALSE);
  return GeDialog::CoreMessage(id, msg);
}

Bool CPoseDialog::Command(LONG id, const BaseContainer& msg) {
  if (ListCommand(id)) return TRUE;
  switch (id) {
    case IDM_RELOAD: Refresh(TRUE); break;
    case IDM_UNLINK:
      if (g_link) g_link->SetLink(nullptr);
      break;
    case IDC_POSE_LIST:
      if (msg.GetLong(LISTVIEW_EVENT) == LISTVIEW_EVENT_DOUBLECLICK) SetPose();
      UpdateGadgets();
      break;
    case IDC_POSE_EDIT:
    case IDM_POSE_EDIT: EditPose(); break;
    case IDC_POSE_NEW:
    case IDM_POSE_NEW: NewPose(); break;
    case IDC_POSE_RECAPTURE:
    case IDM_POSE_RECAPTURE: RecapturePose(); break;
    case IDC_POSE_SET:
    case IDM_POSE_SET: SetPose(); break;
    case IDM_MIRROR_XY: GePrint("Menu action: Mirror XY!"); break;
    case IDM_MIRROR_YZ: GePrint("Menu action: Mirror YZ!"); break;
    case IDM_MIRROR_XZ: GePrint("Menu action: Mirror XZ!"); break;
    case IDM_RENAME_JOINTS: GePrint("Menu action: Rename Joints!"); break;
  }
  return TRUE;
}

// The entries that edit the list; FALSE for any other id.
Bool CPoseDialog::ListCommand(LONG id) {
  switch (id) {
    case IDM_CUT: Clip(&CMiniList::MoveSelectedTo); return TRUE;
    case IDM_CUT_ADD: Clip(&CMiniList::ExtractSelectedTo); return TRUE;
    case IDM_COPY: ClipCopy(&CMiniList::CopySelectedTo); return TRUE;
    case IDM_COPY_ADD: ClipCopy(&CMiniList::AppendSelectedCopiesTo); return TRUE;
    case IDM_PASTE: Paste(); return TRUE;
    case IDM_DELETE:
    case IDC_POSE_DELETE: Delete(FALSE); return TRUE;
    case IDM_DELETE_ALL: Delete(TRUE); return TRUE;
    case IDM_MOVE_UP:
    case IDC_POSE_UP: Move(&CMiniList::MoveSelectedUp); return TRUE;
    case IDM_MOVE_DOWN:
    case IDC_POSE_DOWN: Move(&CMiniList::MoveSelectedDown); return TRUE;
    case IDM_MOVE_TO_TOP: Move(&CMiniList::MoveSelectedToTop); return TRUE;
    case IDM_MOVE_TO_BOTTOM: Move(&CMiniList::MoveSelectedToBottom); return TRUE;
    default: return FALSE;
  }
}

void CPoseDialog::Refresh(Bool force) {
  CPoseList* list = GetGlobalPoseList();
  BaseDocument* doc = GetActiveDocument();
  if (!list || !g_link || !doc) return;
  BaseTag* selected = GetSelectedTag();
  BaseTag* linked = GetLinkedTag(doc);
  if (linked && (!selected || selected == linked)) {
    if (!force && list->poses.GetCount() > 0) return;
    list->ReadFromContainer(linked->GetDataInstance());
  } else if (selected) {
    list->ReadFromContainer(selected->GetDataInstance());
    g_link->SetLink(selected);
  } else {
    list->poses.Clear();
  }
  RebuildListView();
  UpdateGadgets();
  Redraw();
}

BaseTag* CPoseDialog::GetSelectedTag() {
  AtomArray* tags = AtomArray::Alloc();
  if (!tags) {
    GePrint("[CPoseDialog::GetSelectedTag()] Allocation of AtomArray failed!");
    return nullptr;
  }
  BaseTag* tag = SinglePoseStorageTag(tags);
  AtomArray::Free(tags);
  return tag;
}

void CPoseDialog::CompleteLayout() {
  listView.AttachListView(this, IDC_POSE_LIST);
  listView.SetProperty(LISTVIEW_PROPERTY_MULTIPLE, 1);
  BuildMenu();
  BaseContainer layout;
  layout.SetLong(POSE_LINE_NAME, LISTVIEW_COLUMN_TEXT);
  listView.SetLayout(1, layout);
  UpdateAndStore();
}

void CPoseDialog::BuildMenu() {
  MenuFlushAll();
  AddSubMenu(this, IDS_MENU_EDIT, kEditMenu);
  AddSubMenu(this, IDS_MENU_POSE, kPoseMenu);
  MenuFinished();
}

Bool CPoseDialog::HasLinkedTag() {
  BaseDocument* doc = GetActiveDocument();
  if (doc && GetLinkedTag(doc)) return TRUE;
  MessageDialog(GeLoadString(IDS_POSE_NO_STORAGE_TAG));
  return FALSE;
}

// The link only ever names a PoseStorageTag.
BaseTag* CPoseDialog::GetLinkedTag(BaseDocument* doc) const {
  return g_link ? static_cast<BaseTag*>(g_link->GetLink(doc, 0)) : nullptr;
}

void CPoseDialog::RebuildListView() {
  for (LONG id = listView.GetItemCount() - 1; id >= 0; --id) listView.RemoveItem(id);
  SetString(IDC_POSE_COMMENT, String());
  CPoseList* list = GetGlobalPoseList();
  if (!list) return;
  LONG line = 0;
  for (CPoseNode* pose = list->GetFirstPose(); pose; pose = pose->GetNext(), ++line) {
    BaseContainer data;
    data.SetString(POSE_LINE_NAME, pose->name);
    data.SetString(POSE_LINE_COMMENT, pose->comment);
    data.SetString(POSE_LINE_INDEX, LongToString(line));
    listView.SetItem(line, data);
  }
  listView.DataChanged();
}

void CPoseDialog::UpdateGadgets() {
  if (!selection) return;
  const LONG n = listView.GetSelection(selection);
  for (LONG id : {IDC_POSE_UP, IDC_POSE_DOWN, IDC_POSE_DELETE}) Enable(id, n > 0);
  for (LONG id : {IDC_POSE_EDIT, IDC_POSE_SET, IDC_POSE_RECAPTURE}) Enable(id, n == 1);
  Enable(IDC_POSE_NEW, TRUE);
  Enable(IDC_POSE_COMMENT, FALSE);
  String comment;
  LONG first = 0, last = 0, item = 0;
  BaseContainer data;
  if (n > 1)
    comment = GeLoadString(IDS_POSE_SEVERAL_COMMENTS);
  else if (n == 1 && selection->GetRange(0, &first, &last) && listView.GetItemLine(first, &item, &data))
    comment = data.GetString(POSE_LINE_COMMENT);
  SetString(IDC_POSE_COMMENT, comment);
}

// The tag's change message reads the list back at once; the selection that
// the action made is kept across that re-read.
void CPoseDialog::WriteBack() {
  CPoseList* list = GetGlobalPoseList();
  BaseDocument* doc = GetActiveDocument();
  BaseTag* tag = list && doc ? GetLinkedTag(doc) : nullptr;
  if (!tag) return;
  BaseSelect* kept = SelectedPositions(list->poses);
  doc->StartUndo();
  doc->AddUndo(UNDO_CHANGE, tag);
  list->WriteToContainer(tag->GetDataInstance());
  tag->Message(MSG_CHANGE);
  doc->EndUndo();
  Reselect(list->poses, kept);
  BaseSelect::Free(kept);
}

void CPoseDialog::UpdateAndStore() {
  RebuildListView();
  UpdateGadgets();
  WriteBack();
}

void CPoseDialog::Redraw() { listView.Redraw(); }

void CPoseDialog::ShowSelection() {
  CPoseList* list = GetGlobalPoseList();
  if (list) list->poses.WriteSelectionToView(&listView);
  UpdateGadgets();
}

Bool CPoseDialog::ParseFilter(ParseNode** tree) {
  *tree = nullptr;
  String text;
  GetString(IDC_POSE_EXPRESSION, text);
  if (text.GetLength() == 0) return TRUE;
  LONG error = PARSE_OK;
  *tree = ParseExpression(text, PARSENODE_CLASS_NSID, &error);
  if (error == PARSE_OK) return TRUE;
  PrintParseError(error);
  DeleteObj(*tree);
  return FALSE;
}

// Joints are appended to those the pose has.
Bool CPoseDialog::CapturePose(CPoseNode* pose) {
  BaseDocument* doc = GetActiveDocument();
  AtomArray* objects = doc ? AtomArray::Alloc() : nullptr;
  if (!objects) return FALSE;
  doc->GetActiveObjects(objects, TRUE);
  C4DAtom* op = objects->GetCount() == 1 ? objects->GetIndex(0) : nullptr;
  AtomArray::Free(objects);
  ParseNode* filter = nullptr;
  if (!op || !ParseFilter(&filter)) return FALSE;
  Bool captured = TRUE;
  if (op->IsInstanceOf(Obase)) {
    CVandrelGetPoseApplier applier(doc, pose, filter);
    applier.SetStopOnFailure(TRUE);
    captured = applier.ApplyToBranch(static_cast<BaseObject*>(op));
  }
  DeleteObj(filter);
  return captured;
}

CPoseNode* CPoseDialog::GetSinglePose(LONG* line) {
  *line = GetSingleSelection(&listView);
  if (*line == SINGLE_SELECTION_NONE || *line == SINGLE_SELECTION_SEVERAL) {
    MessageDialog(GeLoadString(*line == SINGLE_SELECTION_NONE ? IDS_NO_LINE_SELECTED : IDS_SEVERAL_LINES_SELECTED));
    return nullptr;
  }
  CPoseList* list = GetGlobalPoseList();
  return list ? static_cast<CPoseNode*>(list->poses.GetNth(*line)) : nullptr;
}

void CPoseDialog::NewPose() {
  if (!HasLinkedTag()) return;
  CPoseList* list = GetGlobalPoseList();
  String name, comment;
  if (!list || !EnterNameComment(name, comment)) return;
  CPoseNode* pose = NewObj<CPoseNode>();
  if (!pose) return;
  pose->name = name;
  pose->comment = comment;
  list->poses.Append(pose);
  if (!CapturePose(pose)) {
    MessageDialog(GeLoadString(IDS_POSE_NEW_FAILED));
    list->poses.RemoveAndDelete(pose);
  }
  UpdateAndStore();
  SetSingleSelection(&listView, list->poses.GetCount() - 1);
  UpdateGadgets();
  Redraw();
}

// The joints are replaced only by a capture that worked: a failed one keeps
// the pose as it was.
void CPoseDialog::RecapturePose() {
  if (!HasLinkedTag()) return;
  LONG line = 0;
  CPoseNode* pose = GetSinglePose(&line);
  if (!pose) return;
  CPoseNode* captured = NewObj<CPoseNode>();
  if (captured && CapturePose(captured))
    MoveJoints(captured, pose);
  else
    MessageDialog(GeLoadString(IDS_POSE_RECAPTURE_FAILED));
  DeleteObj(captured);
  UpdateAndStore();
  SetSingleSelection(&listView, line);
  UpdateGadgets();
  Redraw();
}

void CPoseDialog::EditPose() {
  if (!HasLinkedTag()) return;
  LONG line = 0;
  CPoseNode* pose = GetSinglePose(&line);
  if (!pose || !EnterNameComment(pose->name, pose->comment)) return;
  UpdateAndStore();
  SetSingleSelection(&listView, line);
  UpdateGadgets();
  Redraw();
}

// Needs no storage tag: it works on the active objects alone.
void CPoseDialog::SetPose() {
  LONG line = 0;
  CPoseNode* pose = GetSinglePose(&line);
  BaseDocument* doc = GetActiveDocument();
  if (!pose || !doc) return;
  AtomArray* objects = AtomArray::Alloc();
  if (!objects) return;
  doc->GetActiveObjects(objects, TRUE);
  ParseNode* filter = nullptr;
  if (objects->GetCount() > 0 && ParseFilter(&filter)) {
    SetPoseOnObjects(doc, objects, pose, filter);
    DeleteObj(filter);
  }
  AtomArray::Free(objects);
}

void CPoseDialog::Clip(void (CMiniList::*move)(CTinyList*, Bool)) {
  CPoseList* list = GetGlobalPoseList();
  if (!HasLinkedTag() || !list) return;
  list->poses.ReadSelectionFromView(&listView);
  (list->poses.*move)(&list->clipboard, FALSE);
  UpdateAndStore();
  Redraw();
}

void CPoseDialog::ClipCopy(void (CMiniList::*copy)(CTinyList*, Bool) const) {
  CPoseList* list = GetGlobalPoseList();
  if (!HasLinkedTag() || !list) return;
  list->poses.ReadSelectionFromView(&listView);
  (list->poses.*copy)(&list->clipboard, FALSE);
}

void CPoseDialog::Paste() {
  CPoseList* list = GetGlobalPoseList();
  if (!HasLinkedTag() || !list) return;
  list->poses.DeselectAll();
  list->clipboard.AppendCopiesTo(&list->poses, TRUE);
  UpdateAndStore();
  ShowSelection();
  Redraw();
}

void CPoseDialog::Delete(Bool all) {
  CPoseList* list = GetGlobalPoseList();
  if (!HasLinkedTag() || !list) return;
  if (all) {
    list->poses.Clear();
  } else {
    list->poses.ReadSelectionFromView(&listView);
    list->poses.DeleteSelected();
  }
  UpdateAndStore();
  Redraw();
}

void CPoseDialog::Move(void (CMiniList::*move)()) {
  CPoseList* list = GetGlobalPoseList();
  if (!HasLinkedTag() || !list) return;
  list->poses.ReadSelectionFromView(&listView);
  (list->poses.*move)();
  UpdateAndStore();
  ShowSelection();
  Redraw();
}

CPoseDialog* GetPoseDialog(Bool open) {
  if (!g_dialog) g_dialog = NewObj<CPoseDialog>();
  if (!g_dialog) {
    GePrint(GeLoadString(IDS_POSEDIALOG_FAILED));
    return nullptr;
  }
  if (open) {
    g_dialog->Open(TRUE, ID_POSEDIALOG, -1, -1, 0, 0, 0);
    g_dialog->Refresh(FALSE);
  }
  return g_dialog;
}

void FreePoseDialog() {
  if (g_dialog) {
    if (g_dialog->IsOpen()) g_dialog->Close();
    DeleteObj(g_dialog);
  }
  if (!g_link) return;
  g_link->SetLink(nullptr);
  BaseLink::Free(g_link);
}

Bool PoseDialog::Execute(BaseDocument*) {
  GetPoseDialog(TRUE);
  return TRUE;
}

Bool PoseDialog::RestoreLayout(void* secret) {
  CPoseDialog* dialog = GetPoseDialog(FALSE);
  return dialog ? dialog->RestoreLayout(ID_POSEDIALOG, 0, secret) : FALSE;
}

Bool RegisterPoseDialog() {
  return RegisterNamedCommand(ID_POSEDIALOG, IDS_POSEDIALOG, IDS_POSEDIALOG_HELP, "posedialog.tif",
                              AllocCommand<PoseDialog>);
}
