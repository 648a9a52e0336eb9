/*
 * Sets its object's position and rotation, component by component, to a weighted mean of the same
 * component of two to four other objects, each found by link or by a relative name search. Execute
 * finds the objects, reads every placement in one space, local or global, runs the same combining
 * logic for position and then for rotation, and writes the result back. Each component has its own
 * block of settings, and a group's follow switch makes all three components read the first block.
 * GetDEnabling greys out entries by the same follow, on and count rules.
 */
#include "DistanceLocalTag.h"

#include <cmath>

#include "BaseClasses/GlobalMatrix.h"
#include "BaseClasses/PluginRegistration.h"
#include "HelpText.h"
#include "ObjectLookup.h"
#include "TorsandiIds.h"
#include "TransformChannels.h"

namespace {

// Slots in the fixed arrays; the object count in the container only decides how many of them are
// filled.
enum : LONG { kMaxObjects = 4 };

// Three channels of which the second and third can follow the first.
struct ChannelGroup {
  LONG follow;
  LONG blocks[3];
  LONG warnings[3];  // each the first of the channel's pair of lines
};

const ChannelGroup kPosition = {
    DISTANCE_POSITION_FOLLOW_X,
    {DISTANCE_POSITION_X, DISTANCE_POSITION_Y, DISTANCE_POSITION_Z},
    {IDS_DISTANCE_POSITION_X_ZERO, IDS_DISTANCE_POSITION_Y_ZERO, IDS_DISTANCE_POSITION_Z_ZERO}};
const ChannelGroup kRotation = {
    DISTANCE_ROTATION_FOLLOW_H,
    {DISTANCE_ROTATION_H, DISTANCE_ROTATION_P, DISTANCE_ROTATION_B},
    {IDS_DISTANCE_ROTATION_H_ZERO, IDS_DISTANCE_ROTATION_P_ZERO, IDS_DISTANCE_ROTATION_B_ZERO}};

// One channel's settings for one evaluation.
struct ChannelSettings {
  Bool on;
  Real weights[kMaxObjects];
  // Sum of the weights of the objects in use only, and the divisor of the mean.
  Real sum;
  Real factor;
  Real offset;
};

// The combined objects of one evaluation; count of them in use (2 to 4).
struct Combined {
  BaseObject* objects[kMaxObjects];
  LONG count;
};

// Defaults for every block of a group: channel off, all four weights 1, factor 1 and offset 0, so
// a channel that is switched on gives the plain mean.
void InitGroup(BaseContainer* data, const ChannelGroup& group) {
  for (LONG block : group.blocks) {
    data->SetBool(block + DISTANCE_ON, FALSE);
    for (LONG i = 0; i < kMaxObjects; ++i) data->SetReal(block + DISTANCE_WEIGHT1 + i, 1.0f);
    data->SetReal(block + DISTANCE_FACTOR, 1.0f);
    data->SetReal(block + DISTANCE_OFFSET, 0.0f);
  }
}

// Object index 0 to 3 from its link or name; all objects share one pair of search levels.
BaseObject* FindCombined(const BaseContainer& data, BaseDocument* doc, BaseObject* op, LONG index) {
  return FindLinkedOrNamedObject(data, doc, DISTANCE_LINK1 + index, DISTANCE_NAME1 + index, op,
                                 data.GetLong(DISTANCE_LEVELS_UP), data.GetLong(DISTANCE_LEVELS_DOWN));
}

String NameOf(const BaseContainer& data, LONG index) { return data.GetString(DISTANCE_NAME1 + index); }

// Objects 1 and 2, and 3 and 4 as far as the count asks and they are found;
// FALSE, after the console lines, when object 1 or 2 is missing.
bool FindCombinedObjects(const BaseContainer& data, BaseDocument* doc, BaseObject* op, Combined* combined) {
  static const LONG kRequiredLines[] = {IDS_DISTANCE_OBJECT1_NAME, IDS_DISTANCE_OBJECT2_NAME};
  for (LONG i = 0; i < 2; ++i) {
    combined->objects[i] = FindCombined(data, doc, op, i);
    if (combined->objects[i]) continue;
    GePrint(GeLoadString(IDS_DISTANCE_REQUIRED_MISSING));
    GePrint(GeLoadString(kRequiredLines[i]) + NameOf(data, i));
    return false;
  }
  static const LONG kOptionalLines[][2] = {{IDS_DISTANCE_OBJECT3_NAME, IDS_DISTANCE_GOING_ON_WITH_TWO},
                                           {IDS_DISTANCE_OBJECT4_NAME, IDS_DISTANCE_GOING_ON_WITH_THREE}};
  const LONG wanted = data.GetLong(DISTANCE_OBJECT_COUNT);
  combined->count = 2;
  // Optional objects are taken in order while the count setting asks for them, and a missing one
  // stops the search, so count never skips a slot. Example: with a count setting of 4 and object 3
  // missing, count stays 2 and the going-on-with-two line is printed; with only object 4 missing,
  // count is 3.
  for (LONG i = 2; i < kMaxObjects && wanted > i; ++i) {
    combined->objects[i] = FindCombined(data, doc, op, i);
    if (!combined->objects[i]) {
      GePrint(GeLoadString(IDS_DISTANCE_WARNING));
      GePrint(GeLoadString(kOptionalLines[i - 2][0]) + NameOf(data, i));
      GePrint(GeLoadString(kOptionalLines[i - 2][1]));
      break;
    }
    combined->count = i + 1;
  }
  return true;
}

ChannelSettings ReadChannel(const BaseContainer& data, LONG block, LONG count) {
  ChannelSettings s;
  s.on = data.GetBool(block + DISTANCE_ON);
  s.sum = 0.0f;
  for (LONG i = 0; i < kMaxObjects; ++i) {
    // Weights of unused slots are set to zero here, so the sum counts only objects in use: with
    // count 2 and weights 1, 1, 5, 5 the sum is 2.
    s.weights[i] = i < count ? data.GetReal(block + DISTANCE_WEIGHT1 + i) : 0.0f;
    s.sum += s.weights[i];
  }
  s.factor = data.GetReal(block + DISTANCE_FACTOR);
  s.offset = data.GetReal(block + DISTANCE_OFFSET);
  return s;
}

// Replaces each switched-on component of own by the weighted mean of the
// same component of values; a channel whose weights add up to nearly zero
// keeps its value and is reported.
void CombineGroup(const BaseContainer& data, const ChannelGroup& group, LONG count, const Vector (&values)[kMaxObjects],
                  Vector* own) {
  const Bool follow = data.GetBool(group.follow);
  for (LONG c = 0; c < 3; ++c) {
    // With follow on, every component reads the first channel's block, including its on switch,
    // while the warning lines still belong to component c.
    const ChannelSettings s = ReadChannel(data, follow ? group.blocks[0] : group.blocks[c], count);
    if (!s.on) continue;
    // The test is on the sum, not on single weights: weights 1 and -1 sum to zero and the
    // component is refused.
    if (std::fabs(static_cast<double>(s.sum)) < 0.001) {
      GePrint(GeLoadString(IDS_DISTANCE_WARNING));
      GePrint(GeLoadString(group.warnings[c]));
      GePrint(GeLoadString(group.warnings[c] + 1));
      continue;
    }
    Real weighted = 0.0f;
    // Example: count 2, weights 1 and 3, x values 0 and 4, factor 2, offset 1 give weighted 12,
    // mean 3 and result 7.
    for (LONG i = 0; i < kMaxObjects; ++i) weighted += values[i][c] * s.weights[i];
    (*own)[c] = weighted / s.sum * s.factor + s.offset;
  }
}

// Position and rotation of an object in the tag's space.
void ReadPlacement(const BaseObject* object, bool global, Vector* pos, Vector* rot) {
  // Local space reads the stored channels; global space takes the offset and HPB of the global
  // matrix. Execute passes one flag for all objects, so they are all read in the same space.
  if (!global) {
    *pos = object->GetPos();
    *rot = object->GetRot();
    return;
  }
  const Matrix mg = object->GetMg();
  *pos = mg.off;
  *rot = MatrixToHPB(mg);
}

// Help line of one object: the link's object when it gives one, else the name with the search
// levels, whether or not that search would succeed.
String ObjectLine(const BaseContainer& data, BaseDocument* doc, LONG index) {
  const BaseObject* linked = GetLinkedObject(data, doc, DISTANCE_LINK1 + index);
  if (linked) return LinkedObjectLine(IDS_COMBINED_OBJECT, linked->GetName());
  return NamedObjectLine(IDS_COMBINED_OBJECT, NameOf(data, index), data.GetLong(DISTANCE_LEVELS_UP),
                         data.GetLong(DISTANCE_LEVELS_DOWN));
}

// Whether the id is an entry of the group's blocks; its enabling in *enabled.
bool GroupEnabling(const BaseContainer& data, const ChannelGroup& group, LONG which, LONG count, Bool* enabled) {
  const Bool followOff = !data.GetBool(group.follow);
  for (LONG c = 0; c < 3; ++c) {
    const LONG block = group.blocks[c];
    // The on switches of the second and third channels are usable only while follow is off; the
    // first channel's switch is never matched here and falls to the default enabling.
    if (c > 0 && which == block) {
      *enabled = followOff;
      return true;
    }
    // Ids after the on switch up to the offset are the weights, factor and offset. They need their
    // channel on, and for channels 2 and 3 also follow off; the weights of objects 3 and 4 also
    // need that many objects.
    if (which <= block || which > block + DISTANCE_OFFSET) continue;
    *enabled = (c == 0 || followOff) && data.GetBool(block + DISTANCE_ON);
    if (which == block + DISTANCE_WEIGHT1 + 2) *enabled = *enabled && count >= 3;
    if (which == block + DISTANCE_WEIGHT1 + 3) *enabled = *enabled && count >= 4;
    return true;
  }
  return false;
}

}  // namespace

NodeData* DistanceLocalTag::Alloc() { return NewObj<DistanceLocalTag>(); }

Bool DistanceLocalTag::Init(GeListNode* node) {
  BaseContainer* data = static_cast<BaseList2D*>(node)->GetDataInstance();
  for (LONG i = 0; i < kMaxObjects; ++i) data->SetLink(DISTANCE_LINK1 + i, nullptr);
  for (LONG i = 0; i < kMaxObjects; ++i) data->SetString(DISTANCE_NAME1 + i, "");
  data->SetLong(DISTANCE_LEVELS_UP, 0);
  data->SetLong(DISTANCE_LEVELS_DOWN, 0);
  data->SetBool(ID_TAG_ENABLED, TRUE);
  data->SetLong(DISTANCE_OBJECT_COUNT, 2);
  data->SetLong(DISTANCE_SPACE, 0);
  data->SetBool(DISTANCE_POSITION_FOLLOW_X, FALSE);
  InitGroup(data, kPosition);
  data->SetBool(DISTANCE_ROTATION_FOLLOW_H, FALSE);
  InitGroup(data, kRotation);
  return TRUE;
}

void DistanceLocalTag::GetBubbleHelp(GeListNode* node, String& text) {
  text = GeLoadString(IDS_DISTANCELOCALTAG);
  const BaseContainer* data = node ? static_cast<BaseList2D*>(node)->GetDataInstance() : nullptr;
  if (!data) return;
  const LONG wanted = data->GetLong(DISTANCE_OBJECT_COUNT);
  // Objects 1 and 2 are always listed, and 3 and 4 only as far as the count setting asks for them.
  for (LONG i = 0; i < kMaxObjects; ++i)
    if (i < 2 || wanted > i) text += ObjectLine(*data, node->GetDocument(), i);
  if (!data->GetBool(ID_TAG_ENABLED)) text += String("\n") + GeLoadString(IDS_SWITCHED_OFF);
}

Bool DistanceLocalTag::GetDEnabling(GeListNode* node, const DescID& id, const GeData& value, LONG flags,
                                    const BaseContainer* itemdesc) {
  const BaseContainer* data = node ? static_cast<BaseList2D*>(node)->GetDataInstance() : nullptr;
  if (!data) return TagData::GetDEnabling(node, id, value, flags, itemdesc);
  const LONG which = id[0].id;
  const LONG count = data->GetLong(DISTANCE_OBJECT_COUNT);
  // The link and name of object 3 or 4 are usable only when the count setting asks for that
  // object.
  if (which == DISTANCE_LINK1 + 2 || which == DISTANCE_NAME1 + 2) return count >= 3;
  if (which == DISTANCE_LINK1 + 3 || which == DISTANCE_NAME1 + 3) return count >= 4;
  Bool enabled = FALSE;
  for (const ChannelGroup* group : {&kPosition, &kRotation})
    if (GroupEnabling(*data, *group, which, count, &enabled)) return enabled;
  return TagData::GetDEnabling(node, id, value, flags, itemdesc);
}

LONG DistanceLocalTag::Execute(BaseTag* tag, BaseDocument* doc, BaseObject* op, BaseThread*, LONG, LONG) {
  const BaseContainer* data = tag ? tag->GetDataInstance() : nullptr;
  if (!data || !doc || !op || !data->GetBool(ID_TAG_ENABLED, FALSE)) return 0;

  Combined combined = {};
  if (!FindCombinedObjects(*data, doc, op, &combined)) return 0;

  const bool global = data->GetLong(DISTANCE_SPACE) != 0;
  Vector pos, rot;
  // The object's own placement is read first, so components whose channel is off keep their
  // current values.
  ReadPlacement(op, global, &pos, &rot);
  Vector positions[kMaxObjects], rotations[kMaxObjects];
  for (LONG i = 0; i < combined.count; ++i) ReadPlacement(combined.objects[i], global, &positions[i], &rotations[i]);

  CombineGroup(*data, kPosition, combined.count, positions, &pos);
  CombineGroup(*data, kRotation, combined.count, rotations, &rot);

  // The placement is written back on every evaluation that gets this far, whether or not any
  // channel is on.
  if (global) {
    // Axes of length 1: the global scale is not carried over.
    SetGlobalMatrix(op, BuildMatrix(TransformChannels{pos, rot, Vector(1.0f)}));
  } else {
    op->SetPos(pos);
    op->SetRot(rot);
  }
  return 0;
}

Bool RegisterDistanceLocalTag() {
  return RegisterNamedTag(ID_DISTANCELOCALTAG, IDS_DISTANCELOCALTAG, TORSANDI_TAG_INFO, DistanceLocalTag::Alloc,
                          "Tdistancelocaltag", "distancelocaltag.tif");
}
