#ifndef MORPH_BLEND_H
#define MORPH_BLEND_H

#include "../Datatypes/MorphBaseStorage.h"
#include "../Datatypes/MorphTargetStorage.h"
#include "MorphTargetBlocks.h"
#include "c4d.h"

// Where the morph position lies in a checked target list: the blocks on
// either side of it and the easing of the interval that starts at the lower.
struct MorphBlendSpan {
  Real pos = 0.0f;
  LONG lower = 0;
  LONG upper = 0;
  Real lowerPosition = 0.0f;
  Real upperPosition = 0.0f;
  LONG easingType = 0;
  Real easingAmount = 0.0f;

  MorphBlendSpan(const MorphTargetBlocks& blocks, Real pos);
  // How far pos lies from the lower towards the upper block, before easing;
  // 0 when both lie at one position.
  Real Weight() const;
  Bool OnOnePosition() const;
};

// Blends the lower and upper targets onto the points, which hold the base
// shape: each adds its differences times its eased weight and strength.
// Differences past the base shape's point count are left out.
void BlendLinear(const MorphTargetBlocks& blocks, const MorphBlendSpan& span, PointObject* object,
                 const MorphBaseStorage* base);

// Moves every point that one of the four targets around the span moves
// along the curve through their four shapes of that point.
void BlendCurve(const MorphTargetBlocks& blocks, const MorphBlendSpan& span, PointObject* object,
                const MorphBaseStorage* base, Real tangentScale, LONG blendMode);

#endif
