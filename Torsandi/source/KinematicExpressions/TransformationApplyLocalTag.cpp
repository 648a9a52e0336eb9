/*
 * Drives the rotation, position and scale components of its object from channels of one source
 * object, found by link or relative name. Each of the nine components has a block of settings: on
 * switch, source channel, mode, factor, offset and an optional soft limit. Execute reads all
 * eighteen source channels first, then writes local-mode blocks to the local channels and
 * global-mode blocks through a rebuilt global matrix. Rotation values pass through degrees between
 * reading and writing.
 */
#include "TransformationApplyLocalTag.h"

#include "BaseClasses/GlobalMatrix.h"
#include "BaseClasses/PluginRegistration.h"
#include "HelpText.h"
#include "LimitFunctions.h"
#include "ObjectLookup.h"
#include "TorsandiIds.h"
#include "TransformChannels.h"

namespace {

// Eighteen source channels make six vectors of three components: local position, rotation and
// scale, then the same globally. channel / 3 picks the vector and channel % 3 the component.
enum : LONG { kLocal = 0, kGlobal = 1, kSourceChannels = 18 };

// Three driven channels that are written back together.
struct BlockGroup {
  LONG blocks[3];
  // Default source channel of each block is the local component it drives, so a default block that
  // is switched on copies the source's matching channel.
  LONG defaultSources[3];
  // Rotation groups turn the block's degree value into radians before writing.
  bool rotation;
  LONG name;
  const CHAR* joint;  // between the factor and the offset in the help text
};

const BlockGroup kRotation = {
    {APPLY_ROTATION_H, APPLY_ROTATION_P, APPLY_ROTATION_B}, {3, 4, 5}, true, IDS_ROTATION, "; "};
const BlockGroup kPosition = {
    {APPLY_POSITION_X, APPLY_POSITION_Y, APPLY_POSITION_Z}, {0, 1, 2}, false, IDS_POSITION, ", "};
const BlockGroup kScale = {{APPLY_SCALE_X, APPLY_SCALE_Y, APPLY_SCALE_Z}, {6, 7, 8}, false, IDS_SCALE, ", "};
// Order of initialisation and of the help lines; the apply passes name the groups themselves.
const BlockGroup* const kGroups[] = {&kRotation, &kPosition, &kScale};

// With the default minimum and maximum both 0, switching on the soft limit alone clamps the value
// to 0.
void InitBlock(BaseContainer* data, LONG block, LONG source) {
  data->SetBool(block + APPLY_ON, FALSE);
  data->SetLong(block + APPLY_CHANNEL, source);
  data->SetLong(block + APPLY_MODE, kLocal);
  data->SetReal(block + APPLY_FACTOR, 1.0f);
  data->SetReal(block + APPLY_OFFSET, 0.0f);
  data->SetBool(block + APPLY_SOFT, FALSE);
  data->SetReal(block + APPLY_SOFT_MINIMUM, 0.0f);
  data->SetReal(block + APPLY_SOFT_MAXIMUM, 0.0f);
  data->SetLong(block + APPLY_SOFT_TYPE, 0);
  data->SetReal(block + APPLY_SOFT_SHAPE, 0.5f);
}

SourceChannels ReadSource(const BaseObject* source) {
  const TransformChannels global = SplitMatrix(source->GetMg());
  // The brace order must follow SourceChannels' member order; the global channels come from the
  // split global matrix.
  return {source->GetPos(), source->GetRot(), source->GetScale(), global.pos, global.rot, global.scale};
}

// The value a block drives its channel to; rotations in radians.
Real BlockValue(const BaseContainer& data, LONG block, bool rotation, const SourceChannels& source) {
  // Rotation sources arrive in degrees, so factor, offset and soft range work in degrees, and only
  // rotation blocks convert at the end. Example: a source heading of 0.5 rad is 28.65 degrees;
  // times 2 plus 10 gives 67.30 degrees, written as 1.175 rad.
  Real v = GetSourceChannelValue(data.GetLong(block + APPLY_CHANNEL), source) * data.GetReal(block + APPLY_FACTOR) +
           data.GetReal(block + APPLY_OFFSET);
  if (data.GetBool(block + APPLY_SOFT))
    v = SoftLimit(v, data.GetReal(block + APPLY_SOFT_MINIMUM), data.GetReal(block + APPLY_SOFT_MAXIMUM),
                  data.GetLong(block + APPLY_SOFT_TYPE), data.GetReal(block + APPLY_SOFT_SHAPE));
  return rotation ? RadiansFromDegrees(v) : v;
}

// Puts the value of every block of the group that is on in this mode into
// values; TRUE when there was one.
bool ApplyGroup(const BaseContainer& data, const BlockGroup& group, LONG mode, const SourceChannels& source,
                Vector* values) {
  bool applied = false;
  for (LONG i = 0; i < 3; ++i) {
    const LONG block = group.blocks[i];
    // Blocks that are off or in the other mode leave their component as it was passed in.
    if (!data.GetBool(block + APPLY_ON) || data.GetLong(block + APPLY_MODE) != mode) continue;
    applied = true;
    (*values)[i] = BlockValue(data, block, group.rotation, source);
  }
  return applied;
}

void ApplyLocal(const BaseContainer& data, const SourceChannels& source, BaseObject* op) {
  // Each group is written back only when one of its blocks applied, so groups with nothing to do
  // are not touched.
  Vector rot = op->GetRot();
  if (ApplyGroup(data, kRotation, kLocal, source, &rot)) op->SetRot(rot);
  Vector pos = op->GetPos();
  if (ApplyGroup(data, kPosition, kLocal, source, &pos)) op->SetPos(pos);
  Vector scale = op->GetScale();
  if (ApplyGroup(data, kScale, kLocal, source, &scale)) op->SetScale(scale);
}

void ApplyGlobal(const BaseContainer& data, const SourceChannels& source, BaseObject* op) {
  TransformChannels global = SplitMatrix(op->GetMg());
  bool applied = ApplyGroup(data, kRotation, kGlobal, source, &global.rot);
  // ApplyGroup stands before ||, so every group is evaluated; with applied on the left, a true
  // value would skip the later groups.
  applied = ApplyGroup(data, kPosition, kGlobal, source, &global.pos) || applied;
  applied = ApplyGroup(data, kScale, kGlobal, source, &global.scale) || applied;
  // The matrix is rebuilt only when a global block applied, so an object without global blocks
  // keeps its matrix, shear included.
  if (applied) SetGlobalMatrix(op, BuildMatrix(global));
}

String SourceLine(const BaseContainer& data, BaseDocument* doc) {
  const BaseObject* source = GetLinkedObject(data, doc, APPLY_SOURCE_LINK);
  if (source) return LinkedObjectLine(IDS_OBJECT, source->GetName());
  return NamedObjectLine(IDS_OBJECT, data.GetString(APPLY_SOURCE_NAME), data.GetLong(APPLY_LEVELS_UP),
                         data.GetLong(APPLY_LEVELS_DOWN));
}

String GroupLine(const BaseContainer& data, const BlockGroup& group) {
  String factors = "(", offsets = "(", sources = "(";
  for (LONG i = 0; i < 3; ++i) {
    const LONG block = group.blocks[i];
    // Each component is followed by ", " and the last by ")"; a block that is off shows -- in all
    // three lists, as in (<factor>, --, --).
    const CHAR* separator = i < 2 ? ", " : ")";
    if (data.GetBool(block + APPLY_ON)) {
      factors += RealToString(data.GetReal(block + APPLY_FACTOR)) + separator;
      offsets += RealToString(data.GetReal(block + APPLY_OFFSET)) + separator;
      sources +=
          GetSourceChannelDesc(data.GetLong(block + APPLY_CHANNEL), data.GetLong(block + APPLY_MODE)) + separator;
    } else {
      factors += String("--") + separator;
      offsets += String("--") + separator;
      sources += String("--") + separator;
    }
  }
  return String("\n") + GeLoadString(group.name) + ": " + GeLoadString(IDS_FACTOR) + ": " + factors + group.joint +
         GeLoadString(IDS_OFFSET) + ": " + offsets + "; " + GeLoadString(IDS_SOURCE) + ": " + sources;
}

}  // namespace

Real GetSourceChannelValue(LONG channel, const SourceChannels& source) {
  if (channel < 0 || channel >= kSourceChannels) return 0.0f;
  const Vector* groups[] = {&source.localPos,  &source.localRot,  &source.localScale,
                            &source.globalPos, &source.globalRot, &source.globalScale};
  // Example: channel 13 picks vector 4, the global rotation, and component 1, the pitch, returned
  // in degrees; out-of-range channels give 0.
  const Real value = (*groups[channel / 3])[channel % 3];
  const bool rotation = channel / 3 == 1 || channel / 3 == 4;
  return rotation ? DegreesFromRadians(value) : value;
}

String GetSourceChannelDesc(LONG channel, LONG mode) {
  static const CHAR* const kNames[] = {"X", "Y", "Z", "H", "P", "B", "SX", "SY", "SZ"};
  String text;
  if (channel >= 0 && channel < kSourceChannels)
    text += String(kNames[channel % 9]) + GeLoadString(channel < 9 ? IDS_LOCAL : IDS_GLOBAL);
  // A mode other than local or global adds no arrow, and an out-of-range channel adds no name.
  if (mode == kLocal) text += String("->") + GeLoadString(IDS_LOCAL);
  if (mode == kGlobal) text += String("->") + GeLoadString(IDS_GLOBAL);
  return text;
}

NodeData* TransformationApplyLocalTag::Alloc() { return NewObj<TransformationApplyLocalTag>(); }

Bool TransformationApplyLocalTag::Init(GeListNode* node) {
  BaseContainer* data = static_cast<BaseList2D*>(node)->GetDataInstance();
  data->SetBool(ID_TAG_ENABLED, TRUE);
  data->SetLink(APPLY_SOURCE_LINK, nullptr);
  data->SetString(APPLY_SOURCE_NAME, "");
  data->SetLong(APPLY_LEVELS_UP, 0);
  data->SetLong(APPLY_LEVELS_DOWN, 0);
  for (const BlockGroup* group : kGroups)
    for (LONG i = 0; i < 3; ++i) InitBlock(data, group->blocks[i], group->defaultSources[i]);
  node->Message(MSG_CHANGE);
  return TRUE;
}

void TransformationApplyLocalTag::GetBubbleHelp(GeListNode* node, String& text) {
  text = GeLoadString(IDS_TRANSFORMATIONAPPLYLOCALTAG);
  const BaseContainer* data = node ? static_cast<BaseList2D*>(node)->GetDataInstance() : nullptr;
  if (!data) return;
  text += SourceLine(*data, node->GetDocument());
  for (const BlockGroup* group : kGroups) text += GroupLine(*data, *group);
  if (!data->GetBool(ID_TAG_ENABLED)) text += String("\n") + GeLoadString(IDS_SWITCHED_OFF);
}

Bool TransformationApplyLocalTag::GetDEnabling(GeListNode* node, const DescID& id, const GeData& value, LONG flags,
                                               const BaseContainer* itemdesc) {
  const BaseContainer* data = node ? static_cast<BaseList2D*>(node)->GetDataInstance() : nullptr;
  // Ids in a block up to the soft switch need the block on, those after it need soft on too, and
  // the shape also needs the saturate type. The on switch itself, whose id equals the block, falls
  // to the default.
  const LONG which = id[0].id;
  for (const BlockGroup* group : kGroups) {
    for (LONG block : group->blocks) {
      if (!data || which <= block || which > block + APPLY_SOFT_SHAPE) continue;
      const Bool on = data->GetBool(block + APPLY_ON);
      if (which <= block + APPLY_SOFT) return on;
      const Bool soft = on && data->GetBool(block + APPLY_SOFT);
      if (which < block + APPLY_SOFT_SHAPE) return soft;
      return soft && data->GetLong(block + APPLY_SOFT_TYPE) == SOFTLIMIT_SATURATE;
    }
  }
  return TagData::GetDEnabling(node, id, value, flags, itemdesc);
}

LONG TransformationApplyLocalTag::Execute(BaseTag* tag, BaseDocument* doc, BaseObject* op, BaseThread*, LONG, LONG) {
  const BaseContainer* data = tag ? tag->GetDataInstance() : nullptr;
  if (!data || !doc || !op || !data->GetBool(ID_TAG_ENABLED, FALSE)) return 0;

  const BaseObject* sourceObject =
      FindLinkedOrNamedObject(*data, doc, APPLY_SOURCE_LINK, APPLY_SOURCE_NAME, op, data->GetLong(APPLY_LEVELS_UP),
                              data->GetLong(APPLY_LEVELS_DOWN));
  if (!sourceObject) {
    GePrint(GeLoadString(IDS_APPLY_NO_SOURCE));
    GePrint(GeLoadString(IDS_APPLY_SOURCE_NAME) + data->GetString(APPLY_SOURCE_NAME));
    return 0;
  }
  // Everything is read before anything is written: a source that is the
  // tag's own object gives its values from before this evaluation.
  const SourceChannels source = ReadSource(sourceObject);
  ApplyLocal(*data, source, op);
  // Global blocks run after the local writes and start from the global matrix as GetMg then
  // returns it.
  ApplyGlobal(*data, source, op);
  return 0;
}

Bool RegisterTransformationApplyLocalTag() {
  return RegisterNamedTag(ID_TRANSFORMATIONAPPLYLOCALTAG, IDS_TRANSFORMATIONAPPLYLOCALTAG, TORSANDI_TAG_INFO,
                          TransformationApplyLocalTag::Alloc, "Ttransformationapplylocaltag",
                          "transformationapplylocaltag.tif");
}
