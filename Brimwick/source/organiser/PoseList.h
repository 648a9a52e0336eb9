#ifndef BRIMWICK_POSE_LIST_H
#define BRIMWICK_POSE_LIST_H

#include "../foundation/MiniList.h"

// The nine transformation channels of a joint, in the order of every loop
// over them: position x, y, z; rotation heading, pitch, bank; scale x, y, z.
enum : LONG {
  POSE_CHANNEL_TRANS_X = 0,
  POSE_CHANNEL_ROT_H = 3,
  POSE_CHANNEL_SCALE_X = 6,
  POSE_CHANNEL_COUNT = 9,
};

// One joint of a pose: the name of the PoseJointTag it was captured from and,
// per channel, whether it takes part and its value. A value whose channel
// does not take part is carried along but never applied or stored.
class CJointNode : public TinyListNodeOf<CJointNode, CMiniListNode> {
 public:
  CJointNode() = default;
  ~CJointNode() override;

  void CopyFields(CJointNode* dest) const;
  String ToString() const override;
  void Dump(LONG indent) const override;

  // One storage entry each way; the reader prints what it cannot read and
  // keeps what it could.
  String WriteToContainerString() const;
  void ReadFromContainerString(const String& entry);
  // Nine characters, "+" for a channel that takes part, "-" otherwise.
  String GetFlagString() const;
  // A channel takes part exactly when its character is "+".
  void SetFlagsFromString(const String& flags);

  // The switches of the joint tag and all nine values of op.
  void ReadFromObject(BaseObject* op, BaseTag* tag);
  // The values of the channels that take part; a property none of whose
  // channels takes part is not touched.
  void WriteToObject(BaseObject* op) const;

  LONG flags[POSE_CHANNEL_COUNT] = {};
  Real values[POSE_CHANNEL_COUNT] = {};
};

// One pose: a name, a comment and its joints, which it owns.
class CPoseNode : public TinyListNodeOf<CPoseNode, CMiniListNode> {
 public:
  CPoseNode() = default;
  ~CPoseNode() override;

  CJointNode* GetFirstJoint() const { return joints.GetFirst(); }

  // Also replaces dest's joints by unselected copies of these.
  void CopyFields(CPoseNode* dest) const;
  String ToString() const override;
  void Dump(LONG indent) const override;

  String WriteToContainerString() const;
  void ReadFromContainerString(const String& entry);

  String comment;
  MiniListOf<CJointNode> joints;
};

// The poses that the pose dialog shows and a storage tag keeps, and the
// dialog's clipboard, which is never stored.
class CPoseList {
 public:
  CPoseList() = default;
  virtual ~CPoseList();
  CPoseList(const CPoseList&) = delete;
  CPoseList& operator=(const CPoseList&) = delete;

  CPoseNode* GetFirstPose() const { return poses.GetFirst(); }

  // Replaces the entry strings and counts in container by those of the poses;
  // the container's other parameters stay.
  void WriteToContainer(BaseContainer* container) const;
  // Replaces the poses by those of the entry strings; the clipboard stays.
  // What cannot be read is printed and skipped.
  void ReadFromContainer(const BaseContainer* container);

  MiniListOf<CPoseNode> poses;
  MiniListOf<CPoseNode> clipboard;
};

// The process-wide pose list, made empty on first use; null without memory
// (the next call tries again).
CPoseList* GetGlobalPoseList();
void FreeGlobalPoseList();

#endif
