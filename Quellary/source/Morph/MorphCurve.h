#ifndef MORPH_CURVE_H
#define MORPH_CURVE_H

#include "c4d.h"

// The shaping of a blend weight by an interval's easing, and the curve that
// the curve blend moves a point along through its four target shapes.

// Intervals and tangents no longer than this count as having no length.
constexpr Real kCurveTiny = 1e-7f;

// The weight t shaped by easing type 0 to 4 with amount percent; other
// types leave t as it is.
Real EaseWeight(Real t, LONG easingType, Real easingAmount);

// Modes 3 and 4 aim the start handle at the position of p2 itself and the
// end handle along p3 - p1; the others along the bisector of the intervals.
Bool AlternativeTangents(LONG blendMode);
// Modes 1 and 3 shorten a handle where the path turns by more than a right angle.
Bool ShortensHandles(LONG blendMode);

// The factor of a shortened handle where the interval meets the neighbouring
// interval outer: 1 up to a right-angled turn, falling to 0 where the path
// turns back on itself.
Real HandleFactor(const Vector& outer, const Vector& interval);
// The weights of the four control points of a cubic curve at t.
void CubicWeights(Real t, Real (&weights)[4]);

// The point at t on the cubic curve from p1 to p2, with handles shaped by
// the neighbours p0 and p3, the tangent scale and blend mode 1 to 4.
Vector CurvePoint(const Vector& p0, const Vector& p1, const Vector& p2, const Vector& p3, Real t, Real tangentScale,
                  LONG blendMode);

#endif
