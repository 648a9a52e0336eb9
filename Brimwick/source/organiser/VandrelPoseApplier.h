#ifndef BRIMWICK_VANDREL_POSE_APPLIER_H
#define BRIMWICK_VANDREL_POSE_APPLIER_H

#include "../foundation/ParseNode.h"
#include "../foundation/VandrelApplier.h"
#include "PoseList.h"

// Both act on the objects of a branch that carry a PoseJointTag and, with a
// filter, match it by their own and their ancestors' structure names. A
// filter that cannot be evaluated for an object fails the object (the
// console says why). Document, pose and filter stay the caller's.

// Appends a joint to pose for every such object, in walk order: its tag's
// name and switches and the object's nine channel values.
class CVandrelGetPoseApplier : public CVandrelApplier {
 public:
  CVandrelGetPoseApplier(BaseDocument* document, CPoseNode* pose, ParseNode* filter);

  // FALSE also when no joint can be allocated.
  Bool Apply(BaseObject* op) override;

 private:
  CPoseNode* pose_;
  ParseNode* filter_;
};

// Writes into every such object the first joint of pose named as its tag,
// with the switches the joint was captured with; no undo step, no refresh.
class CVandrelSetPoseApplier : public CVandrelApplier {
 public:
  CVandrelSetPoseApplier(BaseDocument* document, CPoseNode* pose, ParseNode* filter);

  Bool Apply(BaseObject* op) override;

 private:
  CPoseNode* pose_;
  ParseNode* filter_;
};

#endif
