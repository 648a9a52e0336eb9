/*
 * Implements the morph controller tag. Init seeds two target blocks, GetDDescription grows the
 * interface to the stored block count, and Message turns the add, sort and delete buttons into
 * edits of the blocks. On each evaluation, Execute reads the position, which is set by hand or
 * taken from a driver channel, and checks the target list. It then finds the point object of the
 * linked base tag, picks the blocks around the position, and blends them linearly or along a curve
 * onto the base shape.
 */
#include "MorphControllerTag.h"

#include <algorithm>
#include <cmath>

#include "BaseClasses/PluginRegistration.h"
#include "MorphBlend.h"
#include "MorphControllerDescription.h"
#include "MorphCurve.h"
#include "MorphTagSupport.h"
#include "MorphTargetBlocks.h"
#include "MorphTargetListCheck.h"
#include "QuellaryIds.h"

namespace {

// A calibration span of this size or less counts as none, so the driver mapping never divides by a
// near-zero span.
constexpr Real kTiny = 1e-7f;

// Channels 0-17: local position, rotation and scale, then global position,
// rotation and axis lengths, each x/y/z or heading/pitch/bank.
Real ChannelValue(const BaseObject* driver, LONG channel) {
  // Unknown channels read as 0. Example: channel 7 gives group 7 / 3 = 2 and axis 7 % 3 = 1, the y
  // scale.
  if (channel < 0 || channel > 17) return 0.0f;
  const LONG axis = channel % 3;
  switch (channel / 3) {
    case 0: return driver->GetPos()[axis];
    case 1: return DegreesFromRadians(driver->GetRot()[axis]);
    case 2: return driver->GetScale()[axis];
    case 3: return driver->GetMg().off[axis];
    case 4: return DegreesFromRadians(MatrixToHPB(driver->GetMg())[axis]);
    // Channels 15 to 17 are the lengths of the global matrix axes.
    default: {
      const Matrix mg = driver->GetMg();
      return Len(axis == 0 ? mg.v1 : axis == 1 ? mg.v2 : mg.v3);
    }
  }
}

// A stored or animated position outside 0 to 100 would weigh the targets
// beyond their shapes; one that is no number counts as 0.
Real ForEvaluation(Real position) { return position > 100.0f ? 100.0f : position >= 0.0f ? position : 0.0f; }

}  // namespace

NodeData* MorphControllerTag::Alloc() { return NewObj<MorphControllerTag>(); }

Bool MorphControllerTag::Init(GeListNode* node) {
  BaseContainer* data = static_cast<BaseTag*>(node)->GetDataInstance();
  // A new controller starts undriven with linear blending and two blocks, which is the minimum
  // that deletion keeps.
  data->SetLong(ID_CONTROLLER_COUNT, 2);
  data->SetReal(ID_CONTROLLER_POSITION, 0.0f);
  data->SetLong(ID_CONTROLLER_BLEND_MODE, BLEND_LINEAR);
  data->SetReal(ID_CONTROLLER_TANGENT_SCALE, 1.0f);
  data->SetLink(ID_CONTROLLER_DRIVER, nullptr);
  data->SetBool(ID_CONTROLLER_DRIVEN, FALSE);
  data->SetReal(ID_CONTROLLER_DRIVER_AT_0, 0.0f);
  data->SetReal(ID_CONTROLLER_DRIVER_AT_100, 0.0f);
  data->SetLong(ID_CONTROLLER_CHANNEL, 0);
  MorphTargetBlocks blocks(data, nullptr);
  MorphTargetBlock block;
  blocks.Write(0, block);
  // The same block value is reused, so the second block differs from the first only in its
  // position of 100.
  block.position = 100.0f;
  blocks.Write(1, block);
  node->Message(MSG_CHANGE);
  return TRUE;
}

Bool MorphControllerTag::GetDDescription(GeListNode* node, Description* description, LONG& flags) {
  if (!description->LoadDescription("Tmorphcontrollertag")) return FALSE;
  BaseTag* tag = static_cast<BaseTag*>(node);
  const MorphTargetBlocks blocks(tag->GetDataInstance(), tag->GetDocument());
  // The block count stored in the data decides how many blocks of entries appear, so the interface
  // follows every add and delete.
  if (!AddTargetBlockEntries(description, blocks.Count())) return FALSE;
  flags |= DESCFLAGS_DESC_LOADED;
  return TagData::GetDDescription(node, description, flags);
}

void MorphControllerTag::GetBubbleHelp(GeListNode*, String& help) { help = GeLoadString(IDS_MORPHCONTROLLERTAG); }

Bool MorphControllerTag::Message(GeListNode* node, LONG type, void* data) {
  BaseTag* tag = static_cast<BaseTag*>(node);
  // Only button presses on a tag inside a document are handled, since the blocks resolve their
  // links through the document. Every message still returns TRUE.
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
    // Any other pressed id is taken as a delete button, and DeleteBlock ignores ids that map to no
    // existing block.
    default: DeleteBlock(MorphTargetBlocks::DeleteButtonBlock(button), blocks); break;
  }
}

// Only the buttons the description shows act: those of existing blocks.
void MorphControllerTag::DeleteBlock(LONG block, MorphTargetBlocks& blocks) {
  if (block < 0 || block >= blocks.Count()) return;
  // This matches the description, which shows delete buttons only from three blocks up.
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
  // The position is clamped before a span is chosen, so the blend only ever sees values from 0 to
  // 100.
  const Real pos = ForEvaluation(GetMorphPosition(data, doc));
  const MorphTargetBlocks blocks(data, doc);
  const MorphTargetListCheck check(blocks);
  // Nothing is blended unless the target list passes its check. The return value is 0 either way.
  if (!check.Passed()) return 0;
  PointObject* object = DeformedObject(check.GetBaseTag());
  if (!object) return 0;
  const MorphBlendSpan span(blocks, pos);
  const MorphBaseStorage* base = GetBaseStorage(check.GetBaseTag()->GetDataInstance());
  const LONG blendMode = data->GetLong(ID_CONTROLLER_BLEND_MODE);
  if (blendMode == BLEND_LINEAR)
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
  // A disabled base tag stops the blend silently, with no message printed.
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
  // A missing link, or a link to anything but an object, falls back to the stored position.
  const BaseObject* driver = static_cast<BaseObject*>(data->GetLink(ID_CONTROLLER_DRIVER, doc, Obase));
  if (!driver) return stored;
  const Real at0 = data->GetReal(ID_CONTROLLER_DRIVER_AT_0);
  const Real at100 = data->GetReal(ID_CONTROLLER_DRIVER_AT_100);
  // The negated test also falls back to the stored position when the difference of the calibration
  // values is NaN.
  if (!(std::fabs(at0 - at100) > kTiny)) return stored;
  const Real value = ChannelValue(driver, data->GetLong(ID_CONTROLLER_CHANNEL));
  // Example: with at 0 = 10 and at 100 = 30, a channel value of 20 gives (20 - 10) / 20 * 100 =
  // 50, and 40 gives 150, clamped to 100. Reversed calibration works as well, because the span may
  // be negative.
  const Real driven = std::min(std::max((value - at0) / (at100 - at0) * 100.0f, 0.0f), 100.0f);
  // Writing the result back keeps the shown position in step with the driver.
  data->SetReal(ID_CONTROLLER_POSITION, driven);
  return driven;
}

Real MorphControllerTag::ApplyEasing(Real t, LONG easingType, Real easingAmount) {
  return EaseWeight(t, easingType, easingAmount);
}

Vector MorphControllerTag::InterpolateSegment(const Vector& p0, const Vector& p1, const Vector& p2, const Vector& p3,
                                              Real t, Real tangentScale, LONG blendMode) {
  return CurvePoint(p0, p1, p2, p3, t, tangentScale, blendMode);
}

Bool RegisterMorphControllerTag() {
  return RegisterNamedTag(ID_MORPHCONTROLLERTAG, IDS_MORPHCONTROLLERTAG, TAG_VISIBLE | TAG_MULTIPLE | TAG_EXPRESSION,
                          MorphControllerTag::Alloc, "Tmorphcontrollertag", "morphcontrollertag.tif");
}
