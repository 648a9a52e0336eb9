#include "MorphCurve.h"

#include <algorithm>
#include <cmath>

namespace {

// Twice the distance of the cosine ease-in-out curve (1 - cos(pi t)) / 2 from t.
double InOutBend(double t) { return std::sin(PI * t - PI / 2.0) - (2.0 * t - 1.0); }
// The distance of the sine ease-out curve sin(pi t / 2) from t.
double OutBend(double t) { return std::sin(PI * t / 2.0) - t; }

double Dot(const Vector& a, const Vector& b) {
  return static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y + static_cast<double>(a.z) * b.z;
}

}  // namespace

Real EaseWeight(Real t, LONG easingType, Real easingAmount) {
  const double w = t;
  const double amount = easingAmount;
  switch (easingType) {
    case EASING_IN_AND_OUT: return static_cast<Real>(w + InOutBend(w) * amount / (2.0 * kPercent));
    case EASING_FAST_IN_AND_OUT: return static_cast<Real>(w - InOutBend(w) * amount / (2.0 * kPercent));
    case EASING_IN: return static_cast<Real>(w - OutBend(w) * amount / kPercent);
    case EASING_OUT: return static_cast<Real>(w + OutBend(w) * amount / kPercent);
    default: return t;
  }
}

Bool AlternativeTangents(LONG blendMode) {
  return blendMode == BLEND_ALTERNATIVE_SHORTENED || blendMode == BLEND_ALTERNATIVE;
}

Bool ShortensHandles(LONG blendMode) {
  return blendMode == BLEND_SPLINE_SHORTENED || blendMode == BLEND_ALTERNATIVE_SHORTENED;
}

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
  const CurveHandles handles = HandlesOf(p0, p1, p2, p3, tangentScale, AlternativeTangents(blendMode));
  const bool shortens = ShortensHandles(blendMode);
  const Real startFactor = shortens ? HandleFactor(handles.startOuter, handles.interval) : 1.0f;
  const Real endFactor = shortens ? HandleFactor(handles.endOuter, handles.interval) : 1.0f;
  Real weights[4];
  CubicWeights(t, weights);
  return PointOnCurve(p1, p2, handles, startFactor, endFactor, weights);
}

Vector CurveBlendPoint(const Vector& base, const Vector (&shapes)[4], Real t, Real tangentScale, LONG blendMode) {
  return BlendedPoint(base, shapes, CurvePoint(shapes[0], shapes[1], shapes[2], shapes[3], t, tangentScale, blendMode));
}
