/*
 * Runs the dialog that shows and edits the global pose list, on top of CStorageListDialog. Command
 * passes each id to the base's ListCommand first and handles the pose actions only when that
 * returns FALSE. New, recapture and edit need a linked storage tag and end by storing the list.
 * Capturing reads the branch of the single active object into a pose through
 * CVandrelGetPoseApplier. Setting applies a pose to the branch of each active object in one undo
 * step. Both use the filter parsed from the expression gadget.
 */
#include "PoseDialog.h"

#include "../foundation/Parser.h"
#include "ActiveObjects.h"
#include "BrimwickIds.h"
#include "DialogInstance.h"
#include "EnterNameCommentDialog.h"
#include "ListViewSelection.h"
#include "Registration.h"
#include "VandrelPoseApplier.h"

namespace {

// Holds the one dialog; its link is handed to the base by the constructor.
CDialogInstance<CPoseDialog> g_instance(ID_POSEDIALOG, IDS_POSEDIALOG_FAILED);

// The ids for the storage-list base: the resource, the list gadget, the storage tag type, the
// string for a missing tag, and the delete, up and down buttons.
const StorageListIds kIds = {DLG_POSEDIALOG,  IDC_POSE_LIST, ID_POSESTORAGETAG, IDS_POSE_NO_STORAGE_TAG,
                             IDC_POSE_DELETE, IDC_POSE_UP,   IDC_POSE_DOWN};

// 0 stands for a separator.
const LONG kEditMenu[] = {IDM_CUT,         IDM_CUT_ADD,        IDM_COPY, IDM_COPY_ADD, IDM_PASTE,
                          IDM_DELETE,      IDM_DELETE_ALL,     0,        IDM_MOVE_UP,  IDM_MOVE_DOWN,
                          IDM_MOVE_TO_TOP, IDM_MOVE_TO_BOTTOM, 0,        IDM_RELOAD,   IDM_UNLINK};
// Has no 0 entries, so the pose submenu has no separators.
const LONG kPoseMenu[] = {IDM_POSE_NEW, IDM_POSE_SET, IDM_POSE_RECAPTURE, IDM_POSE_EDIT};

// The list's selection by position, which the list's re-reading loses.
OwnedBaseSelect SelectedPositions(const CMiniList& list) {
  // A failed allocation returns the empty holder, and Reselect then leaves the list as it is.
  OwnedBaseSelect positions(BaseSelect::Alloc());
  if (!positions) return positions;
  LONG position = 0;
  // Positions count the nodes from 0 in list order; for example, a selected second and fourth node
  // give positions 1 and 3.
  for (CMiniListNode* node = list.GetFirst(); node; node = node->GetNext(), ++position)
    if (node->selected) positions->Select(position);
  return positions;
}

void Reselect(const CMiniList& list, const BaseSelect* positions) {
  if (!positions) return;
  LONG position = 0;
  // Every node is set, so a node whose position was not kept ends up deselected.
  for (CMiniListNode* node = list.GetFirst(); node; node = node->GetNext(), ++position)
    node->selected = positions->IsSelected(position);
}

void MoveJoints(CPoseNode* from, CPoseNode* to) {
  // The target's old joints are dropped first. The source's joints then move over in their order,
  // and the source ends empty.
  to->joints.Clear();
  while (CJointNode* joint = from->joints.GetFirst()) {
    from->joints.Remove(joint);
    to->joints.Append(joint);
  }
}

// One undo step; a branch that fails is reported and the others still get the pose.
void SetPoseOnObjects(BaseDocument* doc, const CActiveObjects& objects, CPoseNode* pose, ParseNode* filter) {
  // Each AddUndo between StartUndo and EndUndo joins the one undo step. EventAdd then lets the
  // editor show the change.
  doc->StartUndo();
  objects.ForEach([&](BaseObject* op) {
    // The object's state is recorded before the applier changes it.
    doc->AddUndo(UNDO_CHANGE, op);
    CVandrelSetPoseApplier applier(doc, pose, filter);
    applier.SetStopOnFailure(TRUE);
    // A failure shows a message for this object, and ForEach still goes on to the next.
    if (!applier.ApplyToBranch(op)) MessageDialog(GeLoadString(IDS_POSE_SET_FAILED));
  });
  doc->EndUndo();
  EventAdd(0);
}

}  // namespace

CPoseDialog::CPoseDialog() : CStorageListDialog(g_instance.link, kIds, "CPoseDialog") {}

Bool CPoseDialog::CoreMessage(LONG id, const BaseContainer& msg) {
  // Any document change re-reads the list, so the view follows edits made elsewhere.
  if (id == EVMSG_CHANGE) Refresh(FALSE);
  return GeDialog::CoreMessage(id, msg);
}

Bool CPoseDialog::Command(LONG id, const BaseContainer& msg) {
  // Ids that the storage-list base handles end here.
  if (ListCommand(id)) return TRUE;
  switch (id) {
    case IDC_POSE_LIST:
      // A double-click on a line sets that pose. Any list event then updates the buttons to the
      // new selection.
      if (msg.GetLong(LISTVIEW_EVENT) == LISTVIEW_EVENT_DOUBLECLICK && IsLineEvent(msg)) SetPose();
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
  // Returns TRUE for every id, handled or not.
  return TRUE;
}

void CPoseDialog::FinishLayout() {
  BuildMenu();
  BaseContainer layout;
  layout.SetLong(POSE_LINE_NAME, LISTVIEW_COLUMN_TEXT);
  // One column shows the name as text; the comment and the index stay only in the line's
  // container.
  listView_.SetLayout(1, layout);
}

void CPoseDialog::BuildMenu() {
  // The menu is flushed first, so a repeated build does not add the entries twice.
  MenuFlushAll();
  AddSubMenu(this, IDS_MENU_EDIT, kEditMenu);
  AddSubMenu(this, IDS_MENU_POSE, kPoseMenu);
  MenuFinished();
}

void CPoseDialog::RebuildListView() {
  // Empties the view and the comment field before refilling; without a pose list the view stays
  // empty.
  for (LONG id = listView_.GetItemCount() - 1; id >= 0; --id) listView_.RemoveItem(id);
  SetString(IDC_POSE_COMMENT, String());
  CPoseList* list = GetGlobalPoseList();
  if (!list) return;
  LONG line = 0;
  for (CPoseNode* pose = list->GetFirstPose(); pose; pose = pose->GetNext(), ++line) {
    BaseContainer data;
    data.SetString(POSE_LINE_NAME, pose->name);
    data.SetString(POSE_LINE_COMMENT, pose->comment);
    // The line also serves as the item id, so item n shows the nth pose, counted from 0.
    data.SetString(POSE_LINE_INDEX, LongToString(line));
    listView_.SetItem(line, data);
  }
  listView_.DataChanged();
}

void CPoseDialog::UpdateGadgets() {
  // Without a selection object the gadgets are left as they are.
  if (!selection_) return;
  const LONG n = listView_.GetSelection(selection_.Get());
  // Move and delete need at least one line, while edit, set and recapture need exactly one; with
  // two lines selected, up is enabled and set is not.
  for (LONG id : {IDC_POSE_UP, IDC_POSE_DOWN, IDC_POSE_DELETE}) Enable(id, n > 0);
  for (LONG id : {IDC_POSE_EDIT, IDC_POSE_SET, IDC_POSE_RECAPTURE}) Enable(id, n == 1);
  Enable(IDC_POSE_NEW, TRUE);
  Enable(IDC_POSE_COMMENT, FALSE);
  String comment;
  LONG first = 0, last = 0, item = 0;
  BaseContainer data;
  // Several lines show a fixed string, one line shows the comment from the first item of its
  // range, and no line shows an empty field.
  if (n > 1)
    comment = GeLoadString(IDS_POSE_SEVERAL_COMMENTS);
  else if (n == 1 && selection_->GetRange(0, &first, &last) && listView_.GetItemLine(first, &item, &data))
    comment = data.GetString(POSE_LINE_COMMENT);
  SetString(IDC_POSE_COMMENT, comment);
}

CMiniList* CPoseDialog::GetItems() const {
  CPoseList* list = GetGlobalPoseList();
  return list ? &list->poses : nullptr;
}

CMiniList* CPoseDialog::GetClipboard() const {
  CPoseList* list = GetGlobalPoseList();
  return list ? &list->clipboard : nullptr;
}

// ReadFromContainer clears the poses first, so the tag's contents replace the list.
void CPoseDialog::ReadTag(BaseTag* tag) { GetGlobalPoseList()->ReadFromContainer(tag->GetDataInstance()); }

void CPoseDialog::WriteTag(BaseTag* tag) {
  GetGlobalPoseList()->WriteToContainer(tag->GetDataInstance());
  // The change message makes the tag's change known; the header notes that it reads the list back
  // at once.
  tag->Message(MSG_CHANGE);
}

void CPoseDialog::StoreInTag(BaseDocument* doc, BaseTag* tag) {
  CMiniList* poses = GetItems();
  // Positions are taken before the store, because the re-read rebuilds the nodes and drops their
  // selected flags.
  const OwnedBaseSelect kept = SelectedPositions(*poses);
  CStorageListDialog::StoreInTag(doc, tag);
  Reselect(*poses, kept.Get());
}

Bool CPoseDialog::ParseFilter(OwnedParseTree* tree) {
  // The tree is reset first, so an empty text gives TRUE with an empty tree, which means a null
  // filter.
  tree->Reset();
  String text;
  GetString(IDC_POSE_EXPRESSION, text);
  return text.GetLength() == 0 || ParseOrShowError(text, PARSENODE_CLASS_NSID, tree);
}

// Joints are appended to those the pose has.
Bool CPoseDialog::CapturePose(CPoseNode* pose) {
  BaseDocument* doc = GetActiveDocument();
  const CActiveObjects active(doc);
  // Capturing needs exactly one active object; with none or with two it fails.
  BaseObject* op = active.GetCount() == 1 ? active.GetObject(0) : nullptr;
  OwnedParseTree filter;
  if (!op || !ParseFilter(&filter)) return FALSE;
  CVandrelGetPoseApplier applier(doc, pose, filter.Get());
  applier.SetStopOnFailure(TRUE);
  return applier.ApplyToBranch(op);
}

CPoseNode* CPoseDialog::GetSinglePose(LONG* line) {
  // The list is looked up only when GetSingleLine has filled in line.
  CPoseList* list = GetSingleLine(line) ? GetGlobalPoseList() : nullptr;
  return list ? list->poses.GetNth(*line) : nullptr;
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
  // The pose is appended before the capture fills it in place. On failure it is removed and
  // deleted, so no empty pose is left.
  list->poses.Append(pose);
  if (!CapturePose(pose)) {
    MessageDialog(GeLoadString(IDS_POSE_NEW_FAILED));
    list->poses.RemoveAndDelete(pose);
  }
  // Runs whether or not the capture worked.
  StoreAndSelectLast(list->poses);
}

// The joints are replaced only by a capture that worked: a failed one keeps
// the pose as it was.
void CPoseDialog::RecapturePose() {
  if (!HasLinkedTag()) return;
  LONG line = 0;
  CPoseNode* pose = GetSinglePose(&line);
  if (!pose) return;
  // The temporary pose is deleted at the end of the scope once its joints have moved.
  const OwnedObj<CPoseNode> captured(NewObj<CPoseNode>());
  if (captured && CapturePose(captured.Get()))
    MoveJoints(captured.Get(), pose);
  else
    MessageDialog(GeLoadString(IDS_POSE_RECAPTURE_FAILED));
  StoreAndSelect(line);
}

void CPoseDialog::EditPose() {
  if (!HasLinkedTag()) return;
  LONG line = 0;
  CPoseNode* pose = GetSinglePose(&line);
  // The name and comment are edited in the pose itself; a cancel stores nothing.
  if (!pose || !EnterNameComment(pose->name, pose->comment)) return;
  StoreAndSelect(line);
}

// Needs no storage tag: it works on the active objects alone.
void CPoseDialog::SetPose() {
  LONG line = 0;
  CPoseNode* pose = GetSinglePose(&line);
  BaseDocument* doc = GetActiveDocument();
  if (!pose || !doc) return;
  const CActiveObjects active(doc);
  OwnedParseTree filter;
  // Nothing happens without active objects or after a parse error, which ParseOrShowError has
  // already shown.
  if (active.GetCount() > 0 && ParseFilter(&filter)) SetPoseOnObjects(doc, active, pose, filter.Get());
}

CPoseDialog* GetPoseDialog(Bool open) { return g_instance.Get(open); }

void FreePoseDialog() { g_instance.Free(); }

// Returns TRUE even when the dialog cannot be made.
Bool PoseDialog::Execute(BaseDocument*) {
  GetPoseDialog(TRUE);
  return TRUE;
}

Bool PoseDialog::RestoreLayout(void* secret) { return g_instance.RestoreLayout(secret); }

Bool RegisterPoseDialog() {
  return RegisterNamedCommand(ID_POSEDIALOG, IDS_POSEDIALOG, IDS_POSEDIALOG_HELP, "posedialog.tif",
                              AllocCommand<PoseDialog>);
}
