#ifndef MORPH_CURVE_H
#define MORPH_CURVE_H

#include "MorphCurveStep.h"
#include "c4d.h"

// The shaping of a blend weight by an interval's easing, and the curve that
// the curve blend moves a point along through its four target shapes.

// Easing types of a target block's interval, in the order of their names.
enum : LONG {
  EASING_NONE = 0,
  EASING_IN_AND_OUT = 1,
  EASING_FAST_IN_AND_OUT = 2,
  EASING_IN = 3,
  EASING_OUT = 4,
};

// Blend modes of the controller, in the order of their names.
enum : LONG {
  BLEND_LINEAR = 0,
  BLEND_SPLINE_SHORTENED = 1,
  BLEND_SPLINE = 2,
  BLEND_ALTERNATIVE_SHORTENED = 3,
  BLEND_ALTERNATIVE = 4,
};

// The weight t shaped by an easing type with amount percent; other types
// leave t as it is.
Real EaseWeight(Real t, LONG easingType, Real easingAmount);

// The alternative tangents aim the start handle at the position of p2 itself
// and the end handle along p3 - p1; the others along the bisector of the intervals.
Bool AlternativeTangents(LONG blendMode);
// The shortened modes shorten a handle where the path turns by more than a right angle.
Bool ShortensHandles(LONG blendMode);

// The factor of a shortened handle where the interval meets the neighbouring
// interval outer: 1 up to a right-angled turn, falling to 0 where the path
// turns back on itself.
Real HandleFactor(const Vector& outer, const Vector& interval);
// The weights of the four control points of a cubic curve at t.
void CubicWeights(Real t, Real (&weights)[4]);

// The point at t on the cubic curve from p1 to p2, with handles shaped by
// the neighbours p0 and p3, the tangent scale and a curve blend mode.
Vector CurvePoint(const Vector& p0, const Vector& p1, const Vector& p2, const Vector& p3, Real t, Real tangentScale,
                  LONG blendMode);
// A point of the curve blend, one at a time: base moved along the curve
// through its four shapes, or left exactly where it is when all four are it.
Vector CurveBlendPoint(const Vector& base, const Vector (&shapes)[4], Real t, Real tangentScale, LONG blendMode);

#endif
