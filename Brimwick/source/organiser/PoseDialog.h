#ifndef BRIMWICK_POSE_DIALOG_H
#define BRIMWICK_POSE_DIALOG_H

#include "../foundation/Parser.h"
#include "DialogMenu.h"
#include "EnabledCommand.h"
#include "PoseList.h"
#include "StorageListDialog.h"

// Numbered strings, the dialog resource, its gadgets and its menu entries.
enum : LONG {
  IDS_POSE_SEVERAL_COMMENTS = 11191,
  IDS_POSEDIALOG_FAILED = 11192,
  IDS_POSE_SET_FAILED = 11193,
  IDS_POSE_NEW_FAILED = 11194,
  IDS_POSE_RECAPTURE_FAILED = 11195,
  IDS_POSE_NO_STORAGE_TAG = 11196,
  DLG_POSEDIALOG = 11197,
  IDC_POSE_LIST = 11198,
  IDC_POSE_UP = 11199,
  IDC_POSE_DOWN = 11200,
  IDC_POSE_EDIT = 11201,
  IDC_POSE_DELETE = 11202,
  IDC_POSE_EXPRESSION = 11204,
  IDC_POSE_NEW = 11205,
  IDC_POSE_RECAPTURE = 11206,
  IDC_POSE_SET = 11207,
  IDC_POSE_COMMENT = 11208,
  IDS_MENU_POSE = 11210,
  IDM_POSE_NEW = 11211,
  IDM_POSE_SET = 11212,
  IDM_POSE_RECAPTURE = 11213,
  IDM_POSE_EDIT = 11214,
  IDM_MIRROR_XY = 11215,
  IDM_MIRROR_YZ = 11216,
  IDM_MIRROR_XZ = 11217,
  IDM_RENAME_JOINTS = 11218,
};

// Entries of a pose line's container; only the name is shown.
enum : LONG {
  POSE_LINE_NAME = 1,
  POSE_LINE_COMMENT = 2,
  POSE_LINE_INDEX = 3,
};

// Shows the global pose list and edits it; the storage tag is a
// PoseStorageTag.
class CPoseDialog : public CStorageListDialog {
 public:
  CPoseDialog();

  Bool CoreMessage(LONG id, const BaseContainer& msg) override;
  Bool Command(LONG id, const BaseContainer& msg) override;

 protected:
  CMiniList* GetItems() const override;
  CMiniList* GetClipboard() const override;
  void ReadTag(BaseTag* tag) override;
  void WriteTag(BaseTag* tag) override;
  void FinishLayout() override;
  void RebuildListView() override;
  void UpdateGadgets() override;
  // The tag's change message reads the list back at once; the selection
  // that the action made is kept across that re-read.
  void StoreInTag(BaseDocument* doc, BaseTag* tag) override;

 private:
  void BuildMenu();
  // The tree of the expression gadget, null for an empty text; FALSE after
  // showing the parse error.
  Bool ParseFilter(OwnedParseTree* tree);

  Bool CapturePose(CPoseNode* pose);
  // The pose of the one selected line and its line; null after telling the
  // user when not exactly one line is selected.
  CPoseNode* GetSinglePose(LONG* line);
  void NewPose();
  void RecapturePose();
  void EditPose();
  void SetPose();
};

// The one dialog, made on first use; null, after a console line, when it
// cannot be made. open shows it and refreshes it.
CPoseDialog* GetPoseDialog(Bool open);
// For the end hook: closes and deletes the dialog, then frees the tag link.
void FreePoseDialog();

class PoseDialog : public CEnabledCommand {
 public:
  Bool Execute(BaseDocument* doc) override;
  Bool RestoreLayout(void* secret) override;
};

Bool RegisterPoseDialog();

#endif
