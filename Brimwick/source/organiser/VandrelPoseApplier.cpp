#include "VandrelPoseApplier.h"

#include "../foundation/NameExpressionMatch.h"
#include "BrimwickIds.h"

namespace {

// op's joint tag when the applier acts on op; null otherwise, with *result
// what Apply then returns: TRUE to pass op by, FALSE when the filter cannot
// be evaluated for it.
BaseTag* JointToActOn(BaseObject* op, ParseNode* filter, Bool* result) {
  *result = TRUE;
  if (!op) return nullptr;
  BaseTag* tag = FindTag(op, ID_POSEJOINTTAG);
  if (!tag || !filter) return tag;
  LONG ok = TRUE;
  const Bool matches = ObjectMatchesExpression(filter, &ok, FALSE, op, nullptr);
  if (!ok) *result = FALSE;
  return ok && matches ? tag : nullptr;
}

String JointName(const BaseTag* tag) { return tag->GetDataInstance()->GetString(POSEJOINTTAG_NAME); }

}  // namespace

CVandrelGetPoseApplier::CVandrelGetPoseApplier(BaseDocument*, CPoseNode* pose, ParseNode* filter)
    : pose_(pose), filter_(filter) {}

Bool CVandrelGetPoseApplier::Apply(BaseObject* op) {
  Bool result = TRUE;
  BaseTag* tag = JointToActOn(op, filter_, &result);
  if (!tag) return result;
  CJointNode* joint = NewObj<CJointNode>();
  if (!joint) {
    GePrint("Error: Could not construct new joint for pose!");
    return FALSE;
  }
  joint->name = JointName(tag);
  joint->ReadFromObject(op, tag);
  pose_->joints.Append(joint);
  return TRUE;
}

CVandrelSetPoseApplier::CVandrelSetPoseApplier(BaseDocument*, CPoseNode* pose, ParseNode* filter)
    : pose_(pose), filter_(filter) {}

Bool CVandrelSetPoseApplier::Apply(BaseObject* op) {
  Bool result = TRUE;
  BaseTag* tag = JointToActOn(op, filter_, &result);
  if (!tag) return result;
  const CJointNode* joint = pose_->joints.FindByName(JointName(tag));
  if (joint) joint->WriteToObject(op);
  return TRUE;
}
