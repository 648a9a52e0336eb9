/*
 * Implements the storage tag that keeps a scene's poses in its container. A new tag starts with an
 * entry count of zero. Every MSG_CHANGE asks for the pose dialog and makes it refresh with force.
 * The bubble help shows the pose count and a joint count derived from the two stored counts.
 */
#include "PoseStorageTag.h"

#include "BaseClasses/CharHelpers.h"
#include "BrimwickIds.h"
#include "PoseDialog.h"
#include "Registration.h"

NodeData* PoseStorageTag::Alloc() { return NewObj<PoseStorageTag>(); }

Bool PoseStorageTag::Init(GeListNode* node) {
  static_cast<BaseList2D*>(node)->GetDataInstance()->SetLong(POSESTORAGETAG_ENTRY_COUNT, 0);
  return TRUE;
}

Bool PoseStorageTag::Message(GeListNode* node, LONG type, void* data) {
  // The base result is returned as it is, and the refresh only follows it.
  const Bool result = TagData::Message(node, type, data);
  if (type == MSG_CHANGE) {
    CPoseDialog* dialog = GetPoseDialog(TRUE);
    if (dialog) dialog->Refresh(TRUE);
  }
  return result;
}

// The counts may be hand-edited: their difference is taken in 64 bits, where
// it cannot overflow.
void PoseStorageTag::GetBubbleHelp(GeListNode* node, String& text) {
  const BaseContainer* data = static_cast<BaseList2D*>(node)->GetDataInstance();
  const LLONG entries = data->GetLong(POSESTORAGETAG_ENTRY_COUNT);
  const LONG poses = data->GetLong(POSESTORAGETAG_POSE_COUNT);
  // The joint count is entries minus poses: 7 entries with 2 poses show 5.
  text = GeLoadString(IDS_POSESTORAGETAG) + "\n" + data->GetString(POSESTORAGETAG_DESCRIPTION) + "\n" +
         GeLoadString(IDS_POSESTORAGETAG_POSES) + " " + LongToString(poses) + "\n" +
         GeLoadString(IDS_POSESTORAGETAG_JOINTS) + " " + LLongToString(entries - poses);
}

Bool RegisterPoseStorageTag() {
  return RegisterNamedTag(ID_POSESTORAGETAG, IDS_POSESTORAGETAG, TAG_VISIBLE | TAG_MULTIPLE, PoseStorageTag::Alloc,
                          "Tposestoragetag", "posestoragetag.tif");
}
