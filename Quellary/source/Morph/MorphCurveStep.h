#ifndef MORPH_CURVE_STEP_H
#define MORPH_CURVE_STEP_H

#include <cmath>

#include "c4d.h"

// The arithmetic of one point of the curve blend, written once: CurvePoint
// runs it for a single point, and the blend's lanes run it inside their loops,
// where the compiler turns it into vector instructions. Always inlined, so both
// do the same IEEE operations in the same order and agree to the last bit.
// Branch-free: what a condition sets aside is worked out and then not chosen.

#if defined(__GNUC__)
#define MORPH_CURVE_STEP __attribute__((always_inline)) inline
#else
#define MORPH_CURVE_STEP inline
#endif

// Intervals and tangents no longer than this count as having no length.
constexpr Real kCurveTiny = 1e-7f;
// Strengths and easing amounts are percentages.
constexpr Real kPercent = 100.0f;
// A handle's length as a share of its interval's length, before the tangent scale.
constexpr Real kHandleShare = 0.3f;

// The handles of one point's curve from p1 to p2: their offsets from p1 and
// p2 before any shortening, and the intervals the shortening looks at.
struct CurveHandles {
  Vector interval;
  Vector startOuter;  // from p0 to p1
  Vector endOuter;    // from p2 to p3
  Vector startOffset;
  Vector endOffset;
  // Without it the curve has no handles.
  bool hasInterval;
};

MORPH_CURVE_STEP Real StepLength(const Vector& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

MORPH_CURVE_STEP Vector Choose(bool first, const Vector& a, const Vector& b) {
  return Vector(first ? a.x : b.x, first ? a.y : b.y, first ? a.z : b.z);
}

MORPH_CURVE_STEP bool SamePosition(const Vector& a, const Vector& b) {
  return (a.x == b.x) & (a.y == b.y) & (a.z == b.z);
}

// A target's shape of the point: its base position moved by the target's
// differences times its strength, where the target moves it at all.
MORPH_CURVE_STEP Vector ShapeOf(const Vector& base, const Vector& difference, Real strength, bool moved) {
  return Choose(moved, base + difference * strength / kPercent, base);
}

// The blended point: its point on the curve through its four shapes, or its
// base position exactly where all four shapes are that position.
MORPH_CURVE_STEP Vector BlendedPoint(const Vector& base, const Vector (&shapes)[4], const Vector& onCurve) {
  // Named first: '&' keeps the test free of branches, and on calls clang
  // takes it for a mistyped '&&'.
  const bool still0 = SamePosition(shapes[0], base);
  const bool still1 = SamePosition(shapes[1], base);
  const bool still2 = SamePosition(shapes[2], base);
  const bool still3 = SamePosition(shapes[3], base);
  const bool still = still0 & still1 & still2 & still3;
  return Choose(still, base, onCurve);
}

// The offset of the handle that meets the neighbouring interval outer, length
// long (negative for the end handle): along the bisector of the two intervals,
// or along the alternative tangent. None where the neighbouring interval or
// the tangent has no length.
MORPH_CURVE_STEP Vector HandleOffset(const Vector& outer, const Vector& intervalUnit, const Vector& alternativeTangent,
                                     bool alternativeTangents, Real length) {
  const Real outerLength = StepLength(outer);
  const Vector tangent = Choose(alternativeTangents, alternativeTangent, outer / outerLength + intervalUnit);
  const Real tangentLength = StepLength(tangent);
  const bool hasDirection = (outerLength > kCurveTiny) & (tangentLength > kCurveTiny);
  return Choose(hasDirection, tangent / tangentLength * length, Vector());
}

MORPH_CURVE_STEP CurveHandles HandlesOf(const Vector& p0, const Vector& p1, const Vector& p2, const Vector& p3,
                                        Real tangentScale, bool alternativeTangents) {
  CurveHandles handles;
  handles.interval = p2 - p1;
  const Real length = StepLength(handles.interval);
  handles.hasInterval = length > kCurveTiny;
  const Vector unit = handles.interval / length;
  const Real handleLength = length * tangentScale * kHandleShare;
  handles.startOuter = p1 - p0;
  handles.endOuter = p3 - p2;
  handles.startOffset = HandleOffset(handles.startOuter, unit, p2, alternativeTangents, handleLength);
  handles.endOffset = HandleOffset(handles.endOuter, unit, p3 - p1, alternativeTangents, -handleLength);
  return handles;
}

// The point of the cubic curve from p1 to p2 whose control point weights
// are given, with the handles shortened by their factors.
MORPH_CURVE_STEP Vector PointOnCurve(const Vector& p1, const Vector& p2, const CurveHandles& handles, Real startFactor,
                                     Real endFactor, const Real (&weights)[4]) {
  const Vector startHandle = Choose(handles.hasInterval, p1 + handles.startOffset * startFactor, p1);
  const Vector endHandle = Choose(handles.hasInterval, p2 + handles.endOffset * endFactor, p2);
  return p1 * weights[0] + startHandle * weights[1] + endHandle * weights[2] + p2 * weights[3];
}

#endif
