#include "MorphControllerTag.h"

#include <algorithm>
#include <cmath>

#include "MorphBlend.h"
#include "MorphControllerDescription.h"
#include "MorphTagSupport.h"
#include "MorphTargetBlocks.h"
#include "MorphTargetListCheck.h"
#include "QuellaryIds.h"
#include "BaseClasses/PluginRegistration.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr Real kTiny = 1e-7f;

Real Component(const Vector& v, LONG axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

Real Degrees(Real radians) { return static_cast<Real>(radians * 180.0 / kPi); }

// Channels 0-17: local position, rotation and scale, then global position,
// rotation and axis lengths, each x/y/z or heading/pitch/bank.
Real ChannelValue(const BaseObject* driver, LONG channel) {
  if (channel < 0 || channel > 17) return 0.0f;
  const LONG axis = channel % 3;
  switch (channel / 3) {
    case 0: return Component(driver->GetPos(), axis);
    case 1: return Degrees(Component(driver->GetRot(), axis));
    case 2: return Component(driver->GetScale(), axis);
    case 3: return Component(driver->GetMg().off, axis);
    case 4: return Degrees(Component(MatrixToHPB(driver->GetMg()), axis));
    default: {
      const Matrix mg = driver->GetMg();
      return Len(axis == 0 ? mg.v1 : axis == 1 ? mg.v2 : mg.v3);
    }
  }
}

// A stored or animated position outside 0 to 100 would weigh the targets
// beyond their shapes; one that is no number counts as 0.
Real ForEvaluation(Real position) { return position > 100.0f ? 100.0f : position >= 0.0f ? position : 0.0f; }

// Twice the distance of the cosine ease-in-out curve (1 - cos(pi t)) / 2 from t.
double InOutBend(double t) { return std::sin(kPi * t - kPi / 2.0) - (2.0 * t - 1.0); }
// The distance of the sine ease-out curve sin(pi t / 2) from t.
double OutBend(double t) { return std::sin(kPi * t / 2.0) - t; }

// Modes 3 and 4 aim the start handle at the position of p2 itself and the
// end handle along p3 - p1; the others along the bisector of the intervals.
Bool AlternativeTangents(LONG blendMode) { return blendMode == 3 || blendMode == 4; }
Bool ShortensHandles(LONG blendMode) { return blendMode == 1 || blendMode == 3; }

// The offset of the handle at the end of the interval that meets the
// neighbouring interval outer; none when either has no length.
Vector HandleOffset(const Vector& outer, const Vector& intervalUnit, const Vector& alternativeTangent,
                    Real handleLength, LONG blendMode) {
  const Real outerLength = Len(outer);
  if (!(outerLength > kTiny)) return Vector();
  const Vector outerUnit = outer / outerLength;
  const Vector tangent = AlternativeTangents(blendMode) ? alternativeTangent : outerUnit + intervalUnit;
  const Real tangentLength = Len(tangent);
  if (!(tangentLength > kTiny)) return Vector();
  Vector offset = tangent / tangentLength * handleLength;
  if (ShortensHandles(blendMode)) {
    // 1 up to a right-angled turn, falling to 0 where the path turns back.
    const Real turnBack = std::min(std::max(0.0f, -(outerUnit * intervalUnit)), 1.0f);
    offset *= static_cast<Real>(std::acos(turnBack) * 2.0 / kPi);
  }
  return offset;
}

Vector Bezier(const Vector& a, const Vector& b, const Vector& c, const Vector& d, Real t) {
  const Real s = 1.0f - t;
  return a * (s * s * s) + b * (3.0f * t * s * s) + c * (3.0f * t * t * s) + d * (t * t * t);
}

}  // namespace

NodeData* MorphControllerTag::Alloc() { return NewObj<MorphControllerTag>(); }

Bool MorphControllerTag::Init(GeListNode* node) {
  BaseContainer* data = static_cast<BaseTag*>(node)->GetDataInstance();
  data->SetLong(ID_CONTROLLER_COUNT, 2);
  data->SetReal(ID_CONTROLLER_POSITION, 0.0f);
  data->SetLong(ID_CONTROLLER_BLEND_MODE, 0);
  data->SetReal(ID_CONTROLLER_TANGENT_SCALE, 1.0f);
  data->SetLink(ID_CONTROLLER_DRIVER, nullptr);
  data->SetBool(ID_CONTROLLER_DRIVEN, FALSE);
  data->SetReal(ID_CONTROLLER_DRIVER_AT_0, 0.0f);
  data->SetReal(ID_CONTROLLER_DRIVER_AT_100, 0.0f);
  data->SetLong(ID_CONTROLLER_CHANNEL, 0);
  MorphTargetBlocks blocks(data, nullptr);
  MorphTargetBlock block;
  blocks.Write(0, block);
  block.position = 100.0f;
  blocks.Write(1, block);
  node->Message(MSG_CHANGE);
  return TRUE;
}

Bool MorphControllerTag::GetDDescription(GeListNode* node, Description* description, LONG& flags) {
  if (!description->LoadDescription("Tmorphcontrollertag")) return FALSE;
  BaseTag* tag = static_cast<BaseTag*>(node);
  const MorphTargetBlocks blocks(tag->GetDataInstance(), tag->GetDocument());
  if (!AddTargetBlockEntries(description, blocks.Count())) return FALSE;
  flags |= DESCFLAGS_DESC_LOADED;
  return TagData::GetDDescription(node, description, flags);
}

void MorphControllerTag::GetBubbleHelp(GeListNode*, String& help) { help = GeLoadString(IDS_MORPHCONTROLLERTAG); }

Bool MorphControllerTag::Message(GeListNode* node, LONG type, void* data) {
  BaseTag* tag = static_cast<BaseTag*>(node);
  if (type != MSG_DESCRIPTION_COMMAND || !tag->GetDocument()) return TRUE;
  MorphTargetBlocks blocks(tag->GetDataInstance(), tag->GetDocument());
  PressButton(PressedButton(data), blocks);
  return TRUE;
}

void MorphControllerTag::PressButton(LONG button, MorphTargetBlocks& blocks) {
  switch (button) {
    case ID_CONTROLLER_ADD:
      if (blocks.Add()) EventAdd(EVENT_NONE);
      break;
    case ID_CONTROLLER_SORT:
      blocks.SortByPosition();
      EventAdd(EVENT_NONE);
      break;
    default: DeleteBlock(MorphTargetBlocks::DeleteButtonBlock(button), blocks); break;
  }
}

// Only the buttons the description shows act: those of existing blocks.
void MorphControllerTag::DeleteBlock(LONG block, MorphTargetBlocks& blocks) {
  if (block < 0 || block >= blocks.Count()) return;
  if (blocks.Count() < 3) {
    MessageDialog(GeLoadString(IDS_CONTROLLER_KEEP_TWO));
    return;
  }
  blocks.Delete(block);
  EventAdd(EVENT_NONE);
}

LONG MorphControllerTag::Execute(BaseTag* tag, BaseDocument* doc, BaseObject* op, BaseThread*, LONG, LONG) {
  if (!tag || !doc || !op) return 0;
  BaseContainer* data = tag->GetDataInstance();
  const Real pos = ForEvaluation(GetMorphPosition(data, doc));
  const MorphTargetBlocks blocks(data, doc);
  const MorphTargetListCheck check(blocks);
  if (!check.Passed()) return 0;
  PointObject* object = DeformedObject(check.GetBaseTag());
  if (!object) return 0;
  const MorphBlendSpan span(blocks, pos);
  const MorphBaseStorage* base = GetBaseStorage(check.GetBaseTag()->GetDataInstance());
  const LONG blendMode = data->GetLong(ID_CONTROLLER_BLEND_MODE);
  if (blendMode == 0)
    BlendLinear(blocks, span, object, base);
  else
    BlendCurve(blocks, span, object, base, data->GetReal(ID_CONTROLLER_TANGENT_SCALE), blendMode);
  return 0;
}

PointObject* MorphControllerTag::DeformedObject(BaseTag* baseTag) {
  BaseObject* object = baseTag->GetMain();
  if (!object) {
    GePrint("Quellary MorphControllerTag: Unexpected error: base object or base container not found!");
    return nullptr;
  }
  if (!baseTag->GetDataInstance()->GetBool(ID_TAG_ENABLED)) return nullptr;
  if (!IsMorphPointObject(object)) {
    GePrint("Quellary MorphControllerTag: base object of wrong type!");
    return nullptr;
  }
  return ToPoint(object);
}

Real MorphControllerTag::GetMorphPosition(BaseContainer* data, BaseDocument* doc) {
  const Real stored = data->GetReal(ID_CONTROLLER_POSITION);
  if (!data->GetBool(ID_CONTROLLER_DRIVEN)) return stored;
  const BaseObject* driver = static_cast<BaseObject*>(data->GetLink(ID_CONTROLLER_DRIVER, doc, Obase));
  if (!driver) return stored;
  const Real at0 = data->GetReal(ID_CONTROLLER_DRIVER_AT_0);
  const Real at100 = data->GetReal(ID_CONTROLLER_DRIVER_AT_100);
  if (!(std::fabs(at0 - at100) > kTiny)) return stored;
  const Real value = ChannelValue(driver, data->GetLong(ID_CONTROLLER_CHANNEL));
  const Real driven = std::min(std::max((value - at0) / (at100 - at0) * 100.0f, 0.0f), 100.0f);
  data->SetReal(ID_CONTROLLER_POSITION, driven);
  return driven;
}

Real MorphControllerTag::ApplyEasing(Real t, LONG easingType, Real easingAmount) {
  const double w = t;
  const double amount = easingAmount;
  switch (easingType) {
    case 1: return static_cast<Real>(w + InOutBend(w) * amount / 200.0);
    case 2: return static_cast<Real>(w - InOutBend(w) * amount / 200.0);
    case 3: return static_cast<Real>(w - OutBend(w) * amount / 100.0);
    case 4: return static_cast<Real>(w + OutBend(w) * amount / 100.0);
    default: return t;
  }
}

Vector MorphControllerTag::InterpolateSegment(const Vector& p0, const Vector& p1, const Vector& p2, const Vector& p3,
                                              Real t, Real tangentScale, LONG blendMode) {
  Vector startHandle = p1;
  Vector endHandle = p2;
  const Vector interval = p2 - p1;
  const Real length = Len(interval);
  if (length > kTiny) {
    const Vector unit = interval / length;
    const Real handleLength = length * tangentScale * 0.3f;
    startHandle += HandleOffset(p1 - p0, unit, p2, handleLength, blendMode);
    endHandle += HandleOffset(p3 - p2, unit, p3 - p1, -handleLength, blendMode);
  }
  return Bezier(p1, startHandle, endHandle, p2, t);
}

Bool RegisterMorphControllerTag() {
  return RegisterNamedTag(ID_MORPHCONTROLLERTAG, IDS_MORPHCONTROLLERTAG, 11, MorphControllerTag::Alloc,
                          "Tmorphcontrollertag", "morphcontrollertag.tif");
}
