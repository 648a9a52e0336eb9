#include "PoseList.h"

#include <utility>

#include "../foundation/ConsoleLines.h"
#include "BaseClasses/CharHelpers.h"
#include "BrimwickIds.h"

namespace {

constexpr UWORD kUnitSeparator = 0x001F;
constexpr LONG kFlagStringLength = POSE_CHANNEL_COUNT;
// The groups of three channels that share one object property.
constexpr LONG kChannelGroups[] = {POSE_CHANNEL_TRANS_X, POSE_CHANNEL_ROT_H, POSE_CHANNEL_SCALE_X};

const CHAR* const kChannelNames[POSE_CHANNEL_COUNT] = {"TransX", "TransY", "TransZ", "RotH",  "RotP",
                                                       "RotB",   "ScaleX", "ScaleY", "ScaleZ"};

CPoseList* globalPoseList = nullptr;

// The stored form of a value.
String ValueText(Real value) { return RealToString(value, -1, 7, FALSE, '0'); }
// The debug form: as many digits as it takes.
String DebugValueText(Real value) { return RealToString(value, -1, -1, FALSE, '0'); }

// The first chr at or after from, -1 without one.
LONG FindChar(const String& text, UWORD chr, LONG from) {
  for (LONG pos = from; pos < text.GetLength(); ++pos)
    if (text.GetChr(pos) == chr) return pos;
  return -1;
}

// The last chr at or after from, -1 without one.
LONG FindLastChar(const String& text, UWORD chr, LONG from) {
  for (LONG pos = text.GetLength() - 1; pos >= from; --pos)
    if (text.GetChr(pos) == chr) return pos;
  return -1;
}

Vector GetProperty(const BaseObject* op, LONG group) {
  switch (group) {
    case POSE_CHANNEL_TRANS_X: return op->GetPos();
    case POSE_CHANNEL_ROT_H: return op->GetRot();
    default: return op->GetScale();
  }
}

void SetProperty(BaseObject* op, LONG group, const Vector& v) {
  switch (group) {
    case POSE_CHANNEL_TRANS_X: return op->SetPos(v);
    case POSE_CHANNEL_ROT_H: return op->SetRot(v);
    default: return op->SetScale(v);
  }
}

// "!" and the separator alone: a pose whose name and comment are both empty,
// the one entry shorter than three characters that is whole.
Bool IsBarePoseEntry(const String& entry) {
  return entry.GetLength() == 2 && entry.GetChr(0) == '!' && entry.GetChr(1) == kUnitSeparator;
}

void PrintReadError(const CHAR* text) { GePrint(String("[CPoseList::ReadFromContainer()] ") + text); }

Bool IsEntryString(LONG id) { return id >= POSESTORAGETAG_FIRST_ENTRY; }

// Removes the entries from the first entry string on, whatever their number.
// The other entries are copied into a new container that then takes the
// place of the old one: removing the entries one by one searches the
// container from the front for each. Without memory for the copy they are
// removed one by one after all.
void RemoveEntryStrings(BaseContainer* container) {
  BaseContainer kept(container->GetId());
  LONG keptCount = 0;
  for (LONG index = 0; index < container->GetEntryCount(); ++index) {
    if (IsEntryString(container->GetIndexId(index))) continue;
    kept.SetData(container->GetIndexId(index), *container->GetIndexData(index));
    ++keptCount;
  }
  if (kept.GetEntryCount() == keptCount) {
    *container = std::move(kept);
    return;
  }
  for (LONG index = container->GetEntryCount() - 1; index >= 0; --index) {
    const LONG id = container->GetIndexId(index);
    if (IsEntryString(id)) container->RemoveData(id);
  }
}

// The number of entry strings to read: a count beyond the container's
// entries cannot be genuine, and walking it would not end in useful time.
LONG EntriesToRead(const BaseContainer* container) {
  const LONG count = container->GetLong(POSESTORAGETAG_ENTRY_COUNT);
  if (count <= container->GetEntryCount()) return count;
  PrintReadError("Entry count exceeds the entries of the container - read only those!");
  return container->GetEntryCount();
}

// The new pose, appended also when its entry was faulty; null without memory.
CPoseNode* ReadPoseEntry(const String& entry, CMiniList& poses) {
  CPoseNode* pose = NewObj<CPoseNode>();
  if (!pose) {
    PrintReadError("Could not allocate new pose entry!");
    return nullptr;
  }
  pose->ReadFromContainerString(entry);
  poses.Append(pose);
  return pose;
}

// Appends the joint to pose, also when its entry was faulty.
void ReadJointEntry(const String& entry, CPoseNode* pose) {
  if (!pose) return PrintReadError("Joint entry found without preceding pose entry!");
  CJointNode* joint = NewObj<CJointNode>();
  if (!joint) return PrintReadError("Could not allocate new joint entry!");
  joint->ReadFromContainerString(entry);
  pose->joints.Append(joint);
}

}  // namespace

CJointNode::~CJointNode() = default;

void CJointNode::CopyFields(CJointNode* dest) const {
  for (LONG i = 0; i < POSE_CHANNEL_COUNT; ++i) {
    dest->flags[i] = flags[i];
    dest->values[i] = values[i];
  }
}

String CJointNode::ToString() const {
  String text = String("CJointNode: (") + CMiniListNode::ToString();
  for (LONG i = 0; i < POSE_CHANNEL_COUNT; ++i)
    if (flags[i]) text += String(", ") + kChannelNames[i] + ": " + DebugValueText(values[i]);
  return text + ") ";
}

void CJointNode::Dump(LONG indent) const {
  GePrint(Blanks(indent) + "CJointNode: ");
  CMiniListNode::Dump(indent + 2);
  for (LONG i = 0; i < POSE_CHANNEL_COUNT; ++i)
    if (flags[i]) GePrint(Blanks(indent + 2) + kChannelNames[i] + ": " + DebugValueText(values[i]));
}

String CJointNode::WriteToContainerString() const {
  String entry = String("*") + name;
  AppendChar(entry, kUnitSeparator);
  entry += GetFlagString() + "*";
  for (LONG i = 0; i < POSE_CHANNEL_COUNT; ++i)
    if (flags[i]) entry += ValueText(values[i]) + "*";
  return entry;
}

// The name ends at the last unit separator: the flags and values never hold
// one, so a name that does still reads back whole.
void CJointNode::ReadFromContainerString(const String& entry) {
  LONG p = FindLastChar(entry, kUnitSeparator, 1);
  if (p < 0) p = FindChar(entry, '*', 1);
  if (p < 0) {
    GePrint("[CJointNode::ReadFromContainerString()] Separator * or 0x001F not found (name part)!");
    return;
  }
  name = entry.SubStr(1, p - 1);
  SetFlagsFromString(entry.SubStr(p + 1, kFlagStringLength));
  LONG start = p + 1 + kFlagStringLength + 1;
  for (LONG i = 0; i < POSE_CHANNEL_COUNT; ++i) {
    if (!flags[i]) continue;
    const LONG end = FindChar(entry, '*', start);
    if (end < 0) {
      GePrint("[CJointNode::ReadFromContainerString()] Separator * not found (value part)!");
      return;
    }
    values[i] = entry.SubStr(start, end - start).ToReal(nullptr, 0, 0, 10);
    start = end + 1;
  }
}

String CJointNode::GetFlagString() const {
  String text;
  for (LONG i = 0; i < POSE_CHANNEL_COUNT; ++i) text += flags[i] ? "+" : "-";
  return text;
}

void CJointNode::SetFlagsFromString(const String& text) {
  for (LONG i = 0; i < POSE_CHANNEL_COUNT; ++i) flags[i] = text.SubStr(i, 1).Compare("+", 0) == 0;
}

void CJointNode::ReadFromObject(BaseObject* op, BaseTag* tag) {
  if (!op || !tag) return;
  const BaseContainer* data = tag->GetDataInstance();
  if (!data) return;
  for (LONG i = 0; i < POSE_CHANNEL_COUNT; ++i) flags[i] = data->GetBool(POSEJOINTTAG_FIRST_SWITCH + i);
  for (LONG group : kChannelGroups) {
    Vector v = GetProperty(op, group);
    for (LONG c = 0; c < 3; ++c) values[group + c] = v[c];
  }
}

void CJointNode::WriteToObject(BaseObject* op) const {
  if (!op) return;
  for (LONG group : kChannelGroups) {
    Vector v = GetProperty(op, group);
    Bool changed = FALSE;
    for (LONG c = 0; c < 3; ++c) {
      if (!flags[group + c]) continue;
      v[c] = values[group + c];
      changed = TRUE;
    }
    if (changed) SetProperty(op, group, v);
  }
}

CPoseNode::~CPoseNode() = default;

void CPoseNode::CopyFields(CPoseNode* dest) const {
  dest->comment = comment;
  joints.CopyTo(&dest->joints, FALSE);
}

String CPoseNode::ToString() const {
  return String("CPoseNode: (") + CMiniListNode::ToString() + ", Comment: " + comment +
         ", Joints: " + joints.ToString() + ")";
}

void CPoseNode::Dump(LONG indent) const {
  GePrint(Blanks(indent) + "CPoseNode: ");
  CMiniListNode::Dump(indent + 2);
  GePrint(Blanks(indent + 2) + "Comment: " + comment);
  GePrint(Blanks(indent + 2) + "Joints:");
  joints.Dump(indent + 2);
}

// A separator in the name would end it early and carry its rest into the
// comment: it is written as a blank.
String CPoseNode::WriteToContainerString() const {
  String entry = String("!") + ReplaceChar(name, kUnitSeparator, ' ');
  AppendChar(entry, kUnitSeparator);
  return entry + comment;
}

// "!" entries separate name and comment with a unit separator, the older
// "+" entries with "*".
void CPoseNode::ReadFromContainerString(const String& entry) {
  const Bool current = entry.GetChr(0) == '!';
  const LONG p = FindChar(entry, current ? kUnitSeparator : '*', 1);
  if (p < 0) {
    GePrint(current ? "[CPoseNode::ReadFromContainerString()] Unit Separator 0x001F not found (name part)!"
                    : "[CPoseNode::ReadFromContainerString()] Separator * not found (name part)!");
    return;
  }
  name = entry.SubStr(1, p - 1);
  comment = entry.SubStr(p + 1, entry.GetLength() - p - 1);
}

CPoseList::~CPoseList() = default;

void CPoseList::WriteToContainer(BaseContainer* container) const {
  if (!container) return;
  RemoveEntryStrings(container);
  LONG id = POSESTORAGETAG_FIRST_ENTRY;
  for (CPoseNode* pose = GetFirstPose(); pose; pose = pose->GetNext()) {
    container->SetString(id++, pose->WriteToContainerString());
    for (CJointNode* joint = pose->GetFirstJoint(); joint; joint = joint->GetNext())
      container->SetString(id++, joint->WriteToContainerString());
  }
  container->SetLong(POSESTORAGETAG_ENTRY_COUNT, id - POSESTORAGETAG_FIRST_ENTRY);
  container->SetLong(POSESTORAGETAG_POSE_COUNT, poses.GetCount());
}

void CPoseList::ReadFromContainer(const BaseContainer* container) {
  poses.Clear();
  if (!container) return;
  const LONG count = EntriesToRead(container);
  CPoseNode* pose = nullptr;
  for (LONG i = 0; i < count; ++i) {
    const String entry = container->GetString(POSESTORAGETAG_FIRST_ENTRY + i);
    if (entry.GetLength() < 3 && !IsBarePoseEntry(entry)) {
      PrintReadError("Entry string has less than 3 characters - skip!");
      continue;
    }
    switch (entry.GetChr(0)) {
      case '!':
      case '+': pose = ReadPoseEntry(entry, poses); break;
      case '*': ReadJointEntry(entry, pose); break;
      default: PrintReadError("Container entry does not start with *, !, or +");
    }
  }
}

CPoseList* GetGlobalPoseList() {
  if (!globalPoseList) globalPoseList = NewObj<CPoseList>();
  return globalPoseList;
}

void FreeGlobalPoseList() { DeleteObj(globalPoseList); }
