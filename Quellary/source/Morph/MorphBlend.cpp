#include "MorphBlend.h"

#include "MorphCurve.h"
#include "MorphCurveBatch.h"
#include "MorphTagSupport.h"

using MorphDelta = MorphTargetStorage::MorphDelta;

namespace {

constexpr Real kSamePosition = 1e-7f;

// A target block as the blends use it.
struct BlendTarget {
  BaseContainer* container = nullptr;
  // None for a base tag, which adds nothing.
  const MorphTargetStorage* storage = nullptr;
  Real strength = 0.0f;
};

BlendTarget ResolveTarget(const MorphTargetBlocks& blocks, LONG block) {
  BlendTarget target;
  BaseTag* tag = blocks.LinkedTag(block);
  if (!tag) return target;
  target.container = tag->GetDataInstance();
  target.storage = GetTargetStorage(target.container);
  target.strength = blocks.Strength(block);
  return target;
}

LONG BaseCount(const MorphBaseStorage* base) { return base && base->points ? base->count : 0; }

// One target's part of the linear blend.
struct LinearCursor {
  const MorphDelta* at = nullptr;
  Real factor = 0.0f;
  Bool pastObject = FALSE;
};

LinearCursor StartLinear(const MorphTargetStorage* storage, Real factor) {
  LinearCursor cursor;
  cursor.at = storage ? storage->GetFirstDelta() : nullptr;
  cursor.factor = factor;
  return cursor;
}

void AddAndAdvance(LinearCursor& cursor, Vector* points, LONG count, LONG limit) {
  const LONG index = cursor.at->index;
  if (index < 0 || index >= count)
    cursor.pastObject = TRUE;
  else if (index < limit)
    points[index] += cursor.at->delta * cursor.factor;
  cursor.at = cursor.at->GetNext();
}

// Walks both lists together, one difference of each in turn, so that the
// loads of the two lists overlap. Only the order of the additions to a point
// can change, and with it the last bit of a sum.
void AddBoth(LinearCursor& lower, LinearCursor& upper, PointObject* object, LONG limit) {
  Vector* points = object->GetPointW();
  const LONG count = points ? object->GetPointCount() : 0;
  while (lower.at || upper.at) {
    if (lower.at) AddAndAdvance(lower, points, count, limit);
    if (upper.at) AddAndAdvance(upper, points, count, limit);
  }
  if (lower.pastObject) GePrint(GeLoadString(IDS_DELTA_OUT_OF_RANGE));
  if (upper.pastObject) GePrint(GeLoadString(IDS_DELTA_OUT_OF_RANGE));
}

constexpr LONG kCurveTargets = MorphCurveBatch::kTargets;

// FALSE when every cursor is done.
Bool LowestIndex(const MorphDelta* const (&cursors)[kCurveTargets], LONG* lowest) {
  Bool found = FALSE;
  for (const MorphDelta* cursor : cursors) {
    if (cursor && (!found || cursor->index < *lowest)) {
      *lowest = cursor->index;
      found = TRUE;
    }
  }
  return found;
}

// Why the walk cannot place a point of that index, or null.
const CHAR* UnplaceableIndex(LONG index, LONG baseCount) {
  if (index < 0) return "Quellary MorphControllerTag: Unexpected error: Lowest index not found!";
  if (index >= baseCount)
    return "Quellary MorphControllerTag: Unexpected error: Lowest index larger than morph base point count!";
  return nullptr;
}

// Hands the batch the point of that index: several differences of one index
// in one target add up.
void Gather(const MorphDelta* (&cursors)[kCurveTargets], LONG index, const Vector& basePoint, MorphCurveBatch& batch) {
  batch.Start(index, basePoint);
  for (LONG k = 0; k < kCurveTargets; ++k) {
    const MorphDelta*& at = cursors[k];
    if (!at || at->index != index) continue;
    Vector sum;
    for (; at && at->index == index; at = at->GetNext()) sum += at->delta;
    batch.SetDifference(k, sum);
  }
}

// Dense targets name the same points in the same order, one difference each.
// While they do, the four lists advance together without a search for the
// lowest index; the batch gets the same lanes as Gather would give it. The
// four cursors are written out: as a loop over them the blend took a quarter
// longer.
void GatherInStep(const MorphDelta* (&cursors)[kCurveTargets], const MorphBaseStorage& base, LONG baseCount,
                  MorphCurveBatch& batch) {
  const MorphDelta* a = cursors[0];
  const MorphDelta* b = cursors[1];
  const MorphDelta* c = cursors[2];
  const MorphDelta* d = cursors[3];
  while (a && b && c && d && !batch.Full()) {
    const LONG index = a->index;
    if ((b->index != index) | (c->index != index) | (d->index != index)) break;
    if (index < 0 || index >= baseCount) break;
    const MorphDelta* na = a->GetNext();
    const MorphDelta* nb = b->GetNext();
    const MorphDelta* nc = c->GetNext();
    const MorphDelta* nd = d->GetNext();
    if ((na && na->index == index) || (nb && nb->index == index) || (nc && nc->index == index) ||
        (nd && nd->index == index))
      break;
    batch.Start(index, base.points[index]);
    batch.SetDifference(0, a->delta);
    batch.SetDifference(1, b->delta);
    batch.SetDifference(2, c->delta);
    batch.SetDifference(3, d->delta);
    a = na;
    b = nb;
    c = nc;
    d = nd;
  }
  cursors[0] = a;
  cursors[1] = b;
  cursors[2] = c;
  cursors[3] = d;
}

// Walks the four lists once, in step, handing each mentioned point to the batch.
void WalkCurve(const MorphDelta* (&cursors)[kCurveTargets], const MorphBaseStorage& base, PointObject* object,
               MorphCurveBatch& batch) {
  Vector* points = object->GetPointW();
  const LONG pointCount = points ? object->GetPointCount() : 0;
  const LONG baseCount = BaseCount(&base);
  Bool written = FALSE;
  Bool pastObject = FALSE;
  LONG index = 0;
  for (;;) {
    GatherInStep(cursors, base, baseCount, batch);
    if (batch.Full()) {
      batch.Flush(points, pointCount, &written, &pastObject);
      continue;
    }
    if (!LowestIndex(cursors, &index)) break;
    if (const CHAR* reason = UnplaceableIndex(index, baseCount)) {
      batch.Flush(points, pointCount, &written, &pastObject);
      GePrint(reason);
      // The points written so far stay, so the object has changed all the same.
      if (written) object->SetDirty(DIRTY_DATA);
      return;
    }
    Gather(cursors, index, base.points[index], batch);
  }
  batch.Flush(points, pointCount, &written, &pastObject);
  if (pastObject) GePrint(GeLoadString(IDS_CONTROLLER_PAST_POINTS));
  object->SetDirty(DIRTY_DATA);
}

}  // namespace

MorphBlendSpan::MorphBlendSpan(const MorphTargetBlocks& blocks, Real position)
    : pos(position), lower(blocks.LowerBlock(position)), upper(blocks.UpperBlock(position)) {
  const MorphTargetBlock lowerValues = blocks.Read(lower);
  lowerPosition = lowerValues.position;
  upperPosition = blocks.Position(upper);
  easingType = lowerValues.easingType;
  easingAmount = lowerValues.easingAmount;
}

Bool MorphBlendSpan::OnOnePosition() const { return upperPosition - lowerPosition < kSamePosition; }

Real MorphBlendSpan::Weight() const {
  return OnOnePosition() ? 0.0f : (pos - lowerPosition) / (upperPosition - lowerPosition);
}

void BlendLinear(const MorphTargetBlocks& blocks, const MorphBlendSpan& span, PointObject* object,
                 const MorphBaseStorage* base) {
  const BlendTarget lower = ResolveTarget(blocks, span.lower);
  const BlendTarget upper = ResolveTarget(blocks, span.upper);
  if (!lower.container || !upper.container) {
    GePrint("Quellary MorphControllerTag: Unexpected error: previous or next target's container not found!");
    return;
  }
  const Real lowerWeight = span.OnOnePosition() ? 1.0f : 1.0f - span.Weight();
  const Real lowerEased = EaseWeight(lowerWeight, span.easingType, span.easingAmount);
  const Real upperEased = EaseWeight(span.Weight(), span.easingType, span.easingAmount);
  LinearCursor lowerCursor = StartLinear(lower.storage, lowerEased * lower.strength / kPercent);
  LinearCursor upperCursor = StartLinear(upper.storage, upperEased * upper.strength / kPercent);
  // The base tag restores only the points of its shape; adding to others
  // would make them drift from one evaluation to the next.
  AddBoth(lowerCursor, upperCursor, object, BaseCount(base));
  object->SetDirty(DIRTY_DATA);
}

void BlendCurve(const MorphTargetBlocks& blocks, const MorphBlendSpan& span, PointObject* object,
                const MorphBaseStorage* base, Real tangentScale, LONG blendMode) {
  const LONG last = blocks.Count() - 1;
  const LONG around[kCurveTargets] = {span.lower > 0 ? span.lower - 1 : span.lower, span.lower, span.upper,
                                      span.upper < last ? span.upper + 1 : span.upper};
  const MorphDelta* cursors[kCurveTargets];
  Real strengths[kCurveTargets];
  Bool containers = TRUE;
  Bool storages = FALSE;
  for (LONG k = 0; k < kCurveTargets; ++k) {
    const BlendTarget target = ResolveTarget(blocks, around[k]);
    containers = containers && target.container;
    storages = storages || target.storage;
    cursors[k] = target.storage ? target.storage->GetFirstDelta() : nullptr;
    strengths[k] = target.strength;
  }
  if (!containers) {
    GePrint("Quellary MorphControllerTag: Unexpected error: some target's container not found!");
    return;
  }
  if (!storages) {
    GePrint("Quellary MorphControllerTag: Error: All targets are actually morph bases - cannot proceed!");
    return;
  }
  // Without a rest shape there is nothing to place the differences on.
  if (!base) return;
  const Real weight = EaseWeight(span.Weight(), span.easingType, span.easingAmount);
  MorphCurveBatch batch(weight, tangentScale, blendMode, strengths);
  WalkCurve(cursors, *base, object, batch);
}
