#ifndef BRIMWICK_POSE_JOINT_TAG_H
#define BRIMWICK_POSE_JOINT_TAG_H

#include "c4d.h"

// Marks its object as a joint of the pose system: a joint name
// (POSEJOINTTAG_NAME) and one switch per transformation channel
// (POSEJOINTTAG_FIRST_SWITCH + channel) that says whether poses record and
// set it. It only holds these parameters.
class PoseJointTag : public TagData {
 public:
  static NodeData* Alloc();
  Bool Init(GeListNode* node) override;
  // The name, then one line per property with a switch on, naming the
  // components that are on.
  void GetBubbleHelp(GeListNode* node, String& text) override;
};

Bool RegisterPoseJointTag();

#endif
