/*
 * Defines the pose joint tag. Init clears the joint name and each channel switch. The bubble help
 * lists the name and then one line for each of position, rotation and scale that has a switch on,
 * using kSwitchGroups.
 */
#include "PoseJointTag.h"

#include "BrimwickIds.h"
#include "PoseList.h"
#include "Registration.h"

namespace {

struct SwitchGroup {
  LONG title;
  LONG firstChannel;
  const CHAR* components[3];
};

// The group's switches sit at POSEJOINTTAG_FIRST_SWITCH + firstChannel + 0 to 2. For example,
// rotation with P and B on gives a new line, the loaded title and " ( P  B )".
const SwitchGroup kSwitchGroups[] = {
    {IDS_POSITION, POSE_CHANNEL_TRANS_X, {" X ", " Y ", " Z "}},
    {IDS_ROTATION, POSE_CHANNEL_ROT_H, {" H ", " P ", " B "}},
    {IDS_SCALE, POSE_CHANNEL_SCALE_X, {" X ", " Y ", " Z "}},
};

// The group's line with the components whose switches are on; "" when none is.
String GroupHelp(const BaseContainer* data, const SwitchGroup& group) {
  String components;
  for (LONG c = 0; c < 3; ++c)
    if (data->GetBool(POSEJOINTTAG_FIRST_SWITCH + group.firstChannel + c)) components += group.components[c];
  if (components.GetLength() == 0) return String();
  return String("\n") + GeLoadString(group.title) + " (" + components + ")";
}

}  // namespace

NodeData* PoseJointTag::Alloc() { return NewObj<PoseJointTag>(); }

Bool PoseJointTag::Init(GeListNode* node) {
  BaseContainer* data = static_cast<BaseList2D*>(node)->GetDataInstance();
  data->SetString(POSEJOINTTAG_NAME, String());
  // All POSE_CHANNEL_COUNT switches start off, so a new tag records and sets no channel.
  for (LONG i = 0; i < POSE_CHANNEL_COUNT; ++i) data->SetBool(POSEJOINTTAG_FIRST_SWITCH + i, FALSE);
  return TRUE;
}

void PoseJointTag::GetBubbleHelp(GeListNode* node, String& text) {
  const BaseContainer* data = static_cast<BaseList2D*>(node)->GetDataInstance();
  text = GeLoadString(IDS_POSEJOINTTAG) + "\n" + data->GetString(POSEJOINTTAG_NAME);
  for (const SwitchGroup& group : kSwitchGroups) text += GroupHelp(data, group);
}

Bool RegisterPoseJointTag() {
  return RegisterNamedTag(ID_POSEJOINTTAG, IDS_POSEJOINTTAG, TAG_VISIBLE, PoseJointTag::Alloc, "Tposejointtag",
                          "posejointtag.tif");
}
