/*
 * Turns its object towards a target found by link or relative name. Execute converts the target's
 * global matrix into the parent's frame, takes the vector from the object's local position to it,
 * and sets the heading and, when switched on, the pitch from that vector; the bank is always left
 * as it was. A target that is not found is reported, and nothing changes.
 */
#include "TargetLocalTag.h"

#include "BaseClasses/GlobalMatrix.h"
#include "BaseClasses/PluginRegistration.h"
#include "HelpText.h"
#include "ObjectLookup.h"
#include "TorsandiIds.h"

NodeData* TargetLocalTag::Alloc() { return NewObj<TargetLocalTag>(); }

Bool TargetLocalTag::Init(GeListNode* node) {
  BaseContainer* data = static_cast<BaseList2D*>(node)->GetDataInstance();
  data->SetLink(TARGET_LINK, nullptr);
  data->SetString(TARGET_NAME, "");
  data->SetLong(TARGET_LEVELS_UP, 0);
  data->SetLong(TARGET_LEVELS_DOWN, 0);
  data->SetBool(ID_TAG_ENABLED, TRUE);
  data->SetBool(TARGET_AIM_PITCH, TRUE);
  node->Message(MSG_CHANGE);
  return TRUE;
}

void TargetLocalTag::GetBubbleHelp(GeListNode* node, String& text) {
  text = GeLoadString(IDS_TARGETLOCALTAG);
  const BaseContainer* data = node ? static_cast<BaseList2D*>(node)->GetDataInstance() : nullptr;
  if (!data) return;
  // A linked target is named in its own format here rather than through LinkedObjectLine.
  const BaseObject* target = GetLinkedObject(*data, node->GetDocument(), TARGET_LINK);
  if (target)
    text += String("\n") + GeLoadString(IDS_OBJECT) + "(" + GeLoadString(IDS_LINKED) + "): " + target->GetName();
  else
    text += NamedObjectLine(IDS_TARGET, data->GetString(TARGET_NAME), data->GetLong(TARGET_LEVELS_UP),
                            data->GetLong(TARGET_LEVELS_DOWN));
  if (data->GetBool(TARGET_AIM_PITCH)) text += String("\n") + GeLoadString(IDS_TARGET_AIMS_PITCH);
  if (!data->GetBool(ID_TAG_ENABLED)) text += String("\n") + GeLoadString(IDS_SWITCHED_OFF);
}

LONG TargetLocalTag::Execute(BaseTag* tag, BaseDocument* doc, BaseObject* op, BaseThread*, LONG, LONG) {
  const BaseContainer* data = tag ? tag->GetDataInstance() : nullptr;
  if (!data || !doc || !op || !data->GetBool(ID_TAG_ENABLED, FALSE)) return 0;

  const BaseObject* target = FindLinkedOrNamedObject(
      *data, doc, TARGET_LINK, TARGET_NAME, op, data->GetLong(TARGET_LEVELS_UP), data->GetLong(TARGET_LEVELS_DOWN));
  // Reached only when the link gives nothing and the name search fails; the name line is printed
  // even when the name is empty.
  if (!target) {
    GePrint(GeLoadString(IDS_TARGET_NOT_FOUND));
    GePrint(GeLoadString(IDS_TARGET_NAME) + data->GetString(TARGET_NAME));
    return 0;
  }

  // The target seen from the object, in the frame the object's rotation
  // lives in; a parent without a finite inverse has no such frame.
  Matrix targetLocal;
  if (!GlobalToLocal(op->GetUpMg(), target->GetMg(), &targetLocal)) return 0;
  // Subtracting the local position is valid because both points are in the parent's frame.
  const Vector local = targetLocal.off - op->GetPos();
  Vector hpb = VectorToHPB(local);
  const Vector current = op->GetRot();
  // In the HPB vector, y is pitch and z is bank: the bank always keeps its current value, and the
  // pitch does too when aiming it is off.
  if (!data->GetBool(TARGET_AIM_PITCH)) hpb.y = current.y;
  hpb.z = current.z;
  op->SetRot(hpb);
  return 0;
}

Bool RegisterTargetLocalTag() {
  return RegisterNamedTag(ID_TARGETLOCALTAG, IDS_TARGETLOCALTAG, TORSANDI_TAG_INFO, TargetLocalTag::Alloc,
                          "Ttargetlocaltag", "targetlocaltag.tif");
}
