#include "MorphCurve.h"

#include <algorithm>
#include <cmath>

namespace {

// Twice the distance of the cosine ease-in-out curve (1 - cos(pi t)) / 2 from t.
double InOutBend(double t) { return std::sin(PI * t - PI / 2.0) - (2.0 * t - 1.0); }
// The distance of the sine ease-out curve sin(pi t / 2) from t.
double OutBend(double t) { return std::sin(PI * t / 2.0) - t; }

// The offset of the handle at the end of the interval that meets the
// neighbouring interval outer; none when either has no length.
Vector HandleOffset(const Vector& outer, const Vector& interval, const Vector& intervalUnit,
                    const Vector& alternativeTangent, Real handleLength, LONG blendMode) {
  const Real outerLength = Len(outer);
  if (!(outerLength > kCurveTiny)) return Vector();
  const Vector outerUnit = outer / outerLength;
  const Vector tangent = AlternativeTangents(blendMode) ? alternativeTangent : outerUnit + intervalUnit;
  const Real tangentLength = Len(tangent);
  if (!(tangentLength > kCurveTiny)) return Vector();
  Vector offset = tangent / tangentLength * handleLength;
  if (ShortensHandles(blendMode)) offset *= HandleFactor(outer, interval);
  return offset;
}

double Dot(const Vector& a, const Vector& b) {
  return static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y + static_cast<double>(a.z) * b.z;
}

Vector Bezier(const Vector& a, const Vector& b, const Vector& c, const Vector& d, Real t) {
  Real w[4];
  CubicWeights(t, w);
  return a * w[0] + b * w[1] + c * w[2] + d * w[3];
}

}  // namespace

Real EaseWeight(Real t, LONG easingType, Real easingAmount) {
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

Bool AlternativeTangents(LONG blendMode) { return blendMode == 3 || blendMode == 4; }

Bool ShortensHandles(LONG blendMode) { return blendMode == 1 || blendMode == 3; }

// In double from the intervals themselves: products of floats are exact
// there, and a path that goes straight back (outer = -interval) turns by
// exactly 1, where float unit vectors can leave 0.99999994.
Real HandleFactor(const Vector& outer, const Vector& interval) {
  const double lengths = std::sqrt(Dot(outer, outer) * Dot(interval, interval));
  if (!(lengths > 0.0)) return 1.0f;
  const double turnBack = std::min(std::max(0.0, -Dot(outer, interval) / lengths), 1.0);
  return static_cast<Real>(std::acos(turnBack) * 2.0 / PI);
}

void CubicWeights(Real t, Real (&weights)[4]) {
  const Real s = 1.0f - t;
  weights[0] = s * s * s;
  weights[1] = 3.0f * t * s * s;
  weights[2] = 3.0f * t * t * s;
  weights[3] = t * t * t;
}

Vector CurvePoint(const Vector& p0, const Vector& p1, const Vector& p2, const Vector& p3, Real t, Real tangentScale,
                  LONG blendMode) {
  Vector startHandle = p1;
  Vector endHandle = p2;
  const Vector interval = p2 - p1;
  const Real length = Len(interval);
  if (length > kCurveTiny) {
    const Vector unit = interval / length;
    const Real handleLength = length * tangentScale * 0.3f;
    startHandle += HandleOffset(p1 - p0, interval, unit, p2, handleLength, blendMode);
    endHandle += HandleOffset(p3 - p2, interval, unit, p3 - p1, -handleLength, blendMode);
  }
  return Bezier(p1, startHandle, endHandle, p2, t);
}
