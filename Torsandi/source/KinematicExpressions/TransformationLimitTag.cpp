/*
 * Clamps a tag's object's rotation, position and scale channels to hard limits set per channel,
 * and builds the help text and parameter enabling for those limits. Each channel's four container
 * ids come from its first id plus the LIMIT_ offsets, and the three groups tie those ids to the
 * object's vectors. Execute runs a local pass first, writing each changed group straight to the
 * object. It then runs a global pass that splits the global matrix, limits all three groups and
 * writes the rebuilt matrix only if any limit changed a value.
 */
#include "TransformationLimitTag.h"

#include "BaseClasses/GlobalMatrix.h"
#include "BaseClasses/PluginRegistration.h"
#include "LimitFunctions.h"
#include "TorsandiIds.h"
#include "TransformChannels.h"

namespace {

enum : LONG { kLocal = 0, kGlobal = 1 };

// Three channels that are written back together.
struct ChannelGroup {
  LONG channels[3];
  bool degrees;
  LONG name;
  LONG componentNames[3];
};

const ChannelGroup kRotation = {
    {LIMIT_ROTATION_H, LIMIT_ROTATION_P, LIMIT_ROTATION_B}, true, IDS_ROTATION, {IDS_H, IDS_P, IDS_B}};
const ChannelGroup kPosition = {
    {LIMIT_POSITION_X, LIMIT_POSITION_Y, LIMIT_POSITION_Z}, false, IDS_POSITION, {IDS_X, IDS_Y, IDS_Z}};
const ChannelGroup kScale = {{LIMIT_SCALE_X, LIMIT_SCALE_Y, LIMIT_SCALE_Z}, false, IDS_SCALE, {IDS_X, IDS_Y, IDS_Z}};
const ChannelGroup* const kGroups[] = {&kRotation, &kPosition, &kScale};

// Type LIMIT_NONE with local mode leaves the channel inactive. Both bounds start at the same
// value.
void InitChannel(BaseContainer* data, LONG channel, Real bound) {
  data->SetLong(channel + LIMIT_TYPE, LIMIT_NONE);
  data->SetLong(channel + LIMIT_MODE, kLocal);
  data->SetReal(channel + LIMIT_MINIMUM, bound);
  data->SetReal(channel + LIMIT_MAXIMUM, bound);
}

// Limits the components whose channel is on in this mode. Once *applied is
// up, every such component takes the limiter's result.
void LimitGroup(const BaseContainer& data, const ChannelGroup& group, LONG mode, Vector* values, LONG* applied) {
  for (LONG i = 0; i < 3; ++i) {
    const LONG channel = group.channels[i];
    const LONG type = data.GetLong(channel + LIMIT_TYPE);
    if (type == LIMIT_NONE || data.GetLong(channel + LIMIT_MODE) != mode) continue;
    Real& component = (*values)[i];
    const Real value = group.degrees ? DegreesFromRadians(component) : component;
    const Real limited =
        HardLimit(value, data.GetReal(channel + LIMIT_MINIMUM), data.GetReal(channel + LIMIT_MAXIMUM), type, applied);
    if (*applied) component = group.degrees ? RadiansFromDegrees(limited) : limited;
  }
}

// Each group resets the flag, so only groups a limit actually changed are written back. For
// example, a clamped position leaves rotation and scale untouched.
void LimitLocal(const BaseContainer& data, BaseObject* op) {
  LONG applied = FALSE;
  Vector rot = op->GetRot();
  LimitGroup(data, kRotation, kLocal, &rot, &applied);
  if (applied) op->SetRot(rot);

  applied = FALSE;
  Vector pos = op->GetPos();
  LimitGroup(data, kPosition, kLocal, &pos, &applied);
  if (applied) op->SetPos(pos);

  applied = FALSE;
  Vector scale = op->GetScale();
  LimitGroup(data, kScale, kLocal, &scale, &applied);
  if (applied) op->SetScale(scale);
}

// A single flag spans all three groups because they are rebuilt into one matrix. Any change in any
// group rewrites the whole global matrix.
void LimitGlobal(const BaseContainer& data, BaseObject* op) {
  TransformChannels global = SplitMatrix(op->GetMg());
  LONG applied = FALSE;
  LimitGroup(data, kRotation, kGlobal, &global.rot, &applied);
  LimitGroup(data, kPosition, kGlobal, &global.pos, &applied);
  LimitGroup(data, kScale, kGlobal, &global.scale, &applied);
  if (applied) SetGlobalMatrix(op, BuildMatrix(global));
}

// Gives one help line per group, for example a newline, the loaded rotation name, then H, P and B
// texts separated by "; ".
String GroupLine(const BaseContainer& data, const ChannelGroup& group) {
  String line = String("\n") + GeLoadString(group.name) + ": ";
  for (LONG i = 0; i < 3; ++i) {
    const LONG channel = group.channels[i];
    if (i > 0) line += "; ";
    line += GeLoadString(group.componentNames[i]) + " " +
            GetLimitChannelText(data.GetLong(channel + LIMIT_TYPE), data.GetLong(channel + LIMIT_MODE),
                                data.GetReal(channel + LIMIT_MINIMUM), data.GetReal(channel + LIMIT_MAXIMUM));
  }
  return line;
}

}  // namespace

Bool LimitTypeUsesMinimum(LONG type) { return type == LIMIT_HOLD || type == LIMIT_AT_LEAST || type == LIMIT_BETWEEN; }

Bool LimitTypeUsesMaximum(LONG type) { return type == LIMIT_AT_MOST || type == LIMIT_BETWEEN; }

// Any mode other than global shows the local text. An unknown type gives only the mode text and a
// trailing space inside the parentheses.
String GetLimitChannelText(LONG type, LONG mode, Real minimum, Real maximum) {
  if (type == LIMIT_NONE) return "(--)";
  String text = String("(") + GeLoadString(mode == kGlobal ? IDS_GLOBAL : IDS_LOCAL) + " ";
  switch (type) {
    // Hold shows the minimum because it fixes the value there.
    case LIMIT_HOLD: text += GeLoadString(IDS_LIMIT_HOLD) + " " + RealToString(minimum); break;
    case LIMIT_AT_LEAST: text += GeLoadString(IDS_LIMIT_AT_LEAST) + " " + RealToString(minimum); break;
    case LIMIT_AT_MOST: text += GeLoadString(IDS_LIMIT_AT_MOST) + " " + RealToString(maximum); break;
    case LIMIT_BETWEEN:
      text += GeLoadString(IDS_LIMIT_BETWEEN) + " " + RealToString(minimum) + " .. " + RealToString(maximum);
      break;
    default: break;
  }
  return text + ")";
}

NodeData* TransformationLimitTag::Alloc() { return NewObj<TransformationLimitTag>(); }

Bool TransformationLimitTag::Init(GeListNode* node) {
  BaseContainer* data = static_cast<BaseList2D*>(node)->GetDataInstance();
  data->SetBool(ID_TAG_ENABLED, TRUE);
  for (const ChannelGroup* group : kGroups)
    for (LONG channel : group->channels) InitChannel(data, channel, group == &kScale ? 1.0f : 0.0f);
  node->Message(MSG_CHANGE);
  return TRUE;
}

void TransformationLimitTag::GetBubbleHelp(GeListNode* node, String& text) {
  text = GeLoadString(IDS_TRANSFORMATIONLIMITTAG);
  const BaseContainer* data = node ? static_cast<BaseList2D*>(node)->GetDataInstance() : nullptr;
  if (!data) return;
  for (const ChannelGroup* group : kGroups) text += GroupLine(*data, *group);
}

Bool TransformationLimitTag::GetDEnabling(GeListNode* node, const DescID& id, const GeData& value, LONG flags,
                                          const BaseContainer* itemdesc) {
  const BaseContainer* data = node ? static_cast<BaseList2D*>(node)->GetDataInstance() : nullptr;
  // For LIMIT_ROTATION_P = 1007, id 1009 gives offset 2 and is enabled for hold, at-least or
  // between. The type id 1007 fails the range check and goes to the base class, as do ids outside
  // any block, such as 1015.
  const LONG which = id[0].id;
  for (const ChannelGroup* group : kGroups) {
    for (LONG channel : group->channels) {
      if (!data || which <= channel || which > channel + LIMIT_MAXIMUM) continue;
      const LONG type = data->GetLong(channel + LIMIT_TYPE);
      switch (which - channel) {
        case LIMIT_MODE: return type != LIMIT_NONE;
        case LIMIT_MINIMUM: return LimitTypeUsesMinimum(type);
        // Only offset LIMIT_MAXIMUM reaches here, because offset 0 is excluded by the range test.
        default: return LimitTypeUsesMaximum(type);
      }
    }
  }
  return TagData::GetDEnabling(node, id, value, flags, itemdesc);
}

LONG TransformationLimitTag::Execute(BaseTag* tag, BaseDocument* doc, BaseObject* op, BaseThread*, LONG, LONG) {
  const BaseContainer* data = tag ? tag->GetDataInstance() : nullptr;
  if (!data || !doc || !op || !data->GetBool(ID_TAG_ENABLED, FALSE)) return 0;
  // The global pass runs after the local one, so it reads the object after the local limits are
  // written.
  LimitLocal(*data, op);
  LimitGlobal(*data, op);
  return 0;
}

Bool RegisterTransformationLimitTag() {
  return RegisterNamedTag(ID_TRANSFORMATIONLIMITTAG, IDS_TRANSFORMATIONLIMITTAG, TORSANDI_TAG_INFO,
                          TransformationLimitTag::Alloc, "Ttransformationlimittag", "transformationlimittag.tif");
}
