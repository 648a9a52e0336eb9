#include "MorphCurveBatch.h"

#include <algorithm>
#include <cmath>

#include "MorphCurve.h"

// Eight lanes at a time where the processor has AVX2. Both copies of the
// loops do the same IEEE operations in the same order (nothing is fused:
// the file is built without contraction), so they agree to the last bit.
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define MORPH_WIDE_LANES 1
#define MORPH_LANE_LOOP __attribute__((always_inline)) inline
#else
#define MORPH_WIDE_LANES 0
#define MORPH_LANE_LOOP inline
#endif

namespace {

Bool wideAllowed = TRUE;

Bool WideLanesAvailable() {
#if MORPH_WIDE_LANES
  return wideAllowed && __builtin_cpu_supports("avx2");
#else
  return FALSE;
#endif
}

constexpr LONG kLanes = MorphCurveBatch::kLanes;

MORPH_LANE_LOOP Real Length(Real x, Real y, Real z) { return std::sqrt(x * x + y * y + z * z); }

// One handle of every lane: its offset from its end of the interval (zero
// where the neighbouring interval or the tangent has no length).
struct HandleLanes {
  Real x[kLanes], y[kLanes], z[kLanes];
};

}  // namespace

MorphCurveBatch::MorphCurveBatch(Real weight, Real tangentScale, LONG blendMode, const Real (&strengths)[kTargets])
    : tangentScale_(tangentScale),
      alternativeTangents_(AlternativeTangents(blendMode)),
      shortensHandles_(ShortensHandles(blendMode)),
      wide_(WideLanesAvailable()) {
  CubicWeights(weight, coefficients_);
  std::copy(strengths, strengths + kTargets, strengths_);
}

void MorphCurveBatch::AllowWideInstructions(Bool allow) { wideAllowed = allow; }

void MorphCurveBatch::Work() {
  if (wide_) {
    WorkWide();
    return;
  }
  ControlPoints();
  Curves();
}

#if MORPH_WIDE_LANES
__attribute__((target("avx2")))
#endif
void MorphCurveBatch::WorkWide() {
  ControlPoints();
  Curves();
}

void MorphCurveBatch::Flush(Vector* points, LONG pointCount, Bool* written, Bool* pastObject) {
  Work();
  for (LONG lane = 0; lane < count_; ++lane) {
    const LONG index = index_[lane];
    if (index < pointCount) {
      points[index] = Vector(result_.x[lane], result_.y[lane], result_.z[lane]);
      *written = TRUE;
    } else {
      *pastObject = TRUE;
    }
  }
  count_ = 0;
}

// A target's shape of the point: its base position moved by the target's
// differences times its strength.
MORPH_LANE_LOOP void MorphCurveBatch::ControlPoints() {
  for (LONG k = 0; k < kTargets; ++k) {
    Lanes& c = control_[k];
    const Real strength = strengths_[k];
    for (LONG i = 0; i < count_; ++i) {
      const bool moved = moved_[k][i];
      c.x[i] = moved ? base_.x[i] + c.x[i] * strength / 100.0f : base_.x[i];
      c.y[i] = moved ? base_.y[i] + c.y[i] * strength / 100.0f : base_.y[i];
      c.z[i] = moved ? base_.z[i] + c.z[i] * strength / 100.0f : base_.z[i];
    }
  }
}

MORPH_LANE_LOOP LONG MorphCurveBatch::SameAsBase(const Lanes& control, LONG i) const {
  return (control.x[i] == base_.x[i]) & (control.y[i] == base_.y[i]) & (control.z[i] == base_.z[i]);
}

MORPH_LANE_LOOP void MorphCurveBatch::Curves() {
  const Lanes& p0 = control_[0];
  const Lanes& p1 = control_[1];
  const Lanes& p2 = control_[2];
  const Lanes& p3 = control_[3];
  HandleLanes start, end;
  Lanes intervals, startOuters, endOuters;
  Real handleLength[kLanes];
  LONG interval[kLanes];
  LONG still[kLanes];
  for (LONG i = 0; i < count_; ++i) {
    const Real ix = p2.x[i] - p1.x[i], iy = p2.y[i] - p1.y[i], iz = p2.z[i] - p1.z[i];
    intervals.x[i] = ix;
    intervals.y[i] = iy;
    intervals.z[i] = iz;
    const Real length = Length(ix, iy, iz);
    interval[i] = length > kCurveTiny;
    // A point whose four shapes are its base position stays there exactly.
    still[i] = SameAsBase(p0, i) & SameAsBase(p1, i) & SameAsBase(p2, i) & SameAsBase(p3, i);
    const Real ux = ix / length, uy = iy / length, uz = iz / length;
    handleLength[i] = length * tangentScale_ * 0.3f;

    // The start handle meets the interval from p0, the end handle the one to p3.
    const Real sx = p1.x[i] - p0.x[i], sy = p1.y[i] - p0.y[i], sz = p1.z[i] - p0.z[i];
    startOuters.x[i] = sx;
    startOuters.y[i] = sy;
    startOuters.z[i] = sz;
    const Real sLength = Length(sx, sy, sz);
    const Real sux = sx / sLength, suy = sy / sLength, suz = sz / sLength;
    const Real stx = alternativeTangents_ ? p2.x[i] : sux + ux;
    const Real sty = alternativeTangents_ ? p2.y[i] : suy + uy;
    const Real stz = alternativeTangents_ ? p2.z[i] : suz + uz;
    const Real stLength = Length(stx, sty, stz);
    const bool sOk = (sLength > kCurveTiny) & (stLength > kCurveTiny);
    start.x[i] = sOk ? stx / stLength * handleLength[i] : 0.0f;
    start.y[i] = sOk ? sty / stLength * handleLength[i] : 0.0f;
    start.z[i] = sOk ? stz / stLength * handleLength[i] : 0.0f;

    const Real ex = p3.x[i] - p2.x[i], ey = p3.y[i] - p2.y[i], ez = p3.z[i] - p2.z[i];
    endOuters.x[i] = ex;
    endOuters.y[i] = ey;
    endOuters.z[i] = ez;
    const Real eLength = Length(ex, ey, ez);
    const Real eux = ex / eLength, euy = ey / eLength, euz = ez / eLength;
    const Real etx = alternativeTangents_ ? p3.x[i] - p1.x[i] : eux + ux;
    const Real ety = alternativeTangents_ ? p3.y[i] - p1.y[i] : euy + uy;
    const Real etz = alternativeTangents_ ? p3.z[i] - p1.z[i] : euz + uz;
    const Real etLength = Length(etx, ety, etz);
    const bool eOk = (eLength > kCurveTiny) & (etLength > kCurveTiny);
    const Real endLength = -handleLength[i];
    end.x[i] = eOk ? etx / etLength * endLength : 0.0f;
    end.y[i] = eOk ? ety / etLength * endLength : 0.0f;
    end.z[i] = eOk ? etz / etLength * endLength : 0.0f;
  }
  Real factors[2][kLanes];
  std::fill(factors[0], factors[0] + kLanes, 1.0f);
  std::fill(factors[1], factors[1] + kLanes, 1.0f);
  if (shortensHandles_) {
    ShortenHandles(startOuters, intervals, factors[0], count_);
    ShortenHandles(endOuters, intervals, factors[1], count_);
  }
  const Real c0 = coefficients_[0], c1 = coefficients_[1], c2 = coefficients_[2], c3 = coefficients_[3];
  for (LONG i = 0; i < count_; ++i) {
    const LONG on = interval[i];
    const Real bx = on ? p1.x[i] + start.x[i] * factors[0][i] : p1.x[i];
    const Real by = on ? p1.y[i] + start.y[i] * factors[0][i] : p1.y[i];
    const Real bz = on ? p1.z[i] + start.z[i] * factors[0][i] : p1.z[i];
    const Real cx = on ? p2.x[i] + end.x[i] * factors[1][i] : p2.x[i];
    const Real cy = on ? p2.y[i] + end.y[i] * factors[1][i] : p2.y[i];
    const Real cz = on ? p2.z[i] + end.z[i] * factors[1][i] : p2.z[i];
    result_.x[i] = still[i] ? base_.x[i] : p1.x[i] * c0 + bx * c1 + cx * c2 + p2.x[i] * c3;
    result_.y[i] = still[i] ? base_.y[i] : p1.y[i] * c0 + by * c1 + cy * c2 + p2.y[i] * c3;
    result_.z[i] = still[i] ? base_.z[i] : p1.z[i] * c0 + bz * c1 + cz * c2 + p2.z[i] * c3;
  }
}

// 1 up to a right-angled turn, falling to 0 where the path turns back.
MORPH_LANE_LOOP void MorphCurveBatch::ShortenHandles(const Lanes& outers, const Lanes& intervals,
                                                     Real (&factors)[kLanes], LONG count) {
  for (LONG i = 0; i < count; ++i) {
    factors[i] = HandleFactor(Vector(outers.x[i], outers.y[i], outers.z[i]),
                              Vector(intervals.x[i], intervals.y[i], intervals.z[i]));
  }
}
