/*
 * Runs the curve blend on up to 64 points at once, with each coordinate held in its own array of
 * lanes. A caller starts one lane per point, sets the summed differences of each target that moves
 * it, and flushes when the batch is full or the points run out. Flush builds the target shapes,
 * finds and shortens the handles, places each point on its curve and writes the results back. The
 * lane loops are compiled twice, once plain and once for AVX2, and each batch picks a copy once,
 * at construction.
 */
#include "MorphCurveBatch.h"

#include <algorithm>

#include "MorphCurve.h"

// Eight lanes at a time where the processor has AVX2. Both copies of the
// loops do the same IEEE operations in the same order (nothing is fused:
// the file is built without contraction), so they agree to the last bit.
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define MORPH_WIDE_LANES 1
// Forcing the lane loops inline gives each copy of Work its own code, compiled for its own
// instruction set.
#define MORPH_LANE_LOOP __attribute__((always_inline)) inline
#else
#define MORPH_WIDE_LANES 0
#define MORPH_LANE_LOOP inline
#endif

namespace {

// This flag is shared by every batch and read only when a batch is built, so changing it affects
// only batches constructed afterwards.
Bool wideAllowed = TRUE;

Bool WideLanesAvailable() {
#if MORPH_WIDE_LANES
  // AVX2 is used only when both the switch and the processor allow it.
  return wideAllowed && __builtin_cpu_supports("avx2");
#else
  return FALSE;
#endif
}

}  // namespace

MorphCurveBatch::MorphCurveBatch(Real weight, Real tangentScale, LONG blendMode, const Real (&strengths)[kTargets])
    : tangentScale_(tangentScale),
      alternativeTangents_(AlternativeTangents(blendMode)),
      shortensHandles_(ShortensHandles(blendMode)),
      wide_(WideLanesAvailable()) {
  // The cubic weights depend only on the blend weight, so all lanes share one set of four.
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
// This attribute compiles this copy, together with the loops inlined into it, for AVX2. It runs
// only when the constructor found the instruction set available.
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
    // Points whose index is at or above pointCount are skipped and reported through pastObject
    // instead of being written.
    if (index < pointCount) {
      points[index] = result_.At(lane);
      *written = TRUE;
    } else {
      *pastObject = TRUE;
    }
  }
  // Resetting the count lets the same batch take the next points without being rebuilt.
  count_ = 0;
}

MORPH_LANE_LOOP void MorphCurveBatch::HandleLanes::Set(LONG i, const CurveHandles& handles) {
  interval.Set(i, handles.interval);
  startOuter.Set(i, handles.startOuter);
  endOuter.Set(i, handles.endOuter);
  startOffset.Set(i, handles.startOffset);
  endOffset.Set(i, handles.endOffset);
  // The bool is stored as 0 or 1 and read back as nonzero.
  hasInterval[i] = handles.hasInterval;
}

MORPH_LANE_LOOP void MorphCurveBatch::ControlPoints() {
  for (LONG k = 0; k < kTargets; ++k) {
    Lanes& shape = control_[k];
    const Real strength = strengths_[k];
    // Lanes a target never moved hold values not set in this batch. ShapeOf computes with them but
    // then chooses the base position instead.
    for (LONG i = 0; i < count_; ++i) shape.Set(i, ShapeOf(base_.At(i), shape.At(i), strength, moved_[k][i]));
  }
}

MORPH_LANE_LOOP void MorphCurveBatch::Curves() {
  FindHandles();
  ShortenHandles();
  PlacePoints();
}

MORPH_LANE_LOOP void MorphCurveBatch::FindHandles() {
  const Real tangentScale = tangentScale_;
  const bool alternativeTangents = alternativeTangents_;
  for (LONG i = 0; i < count_; ++i) {
    handles_.Set(i, HandlesOf(control_[0].At(i), control_[1].At(i), control_[2].At(i), control_[3].At(i), tangentScale,
                              alternativeTangents));
  }
}

// In double, one lane at a time: the only step that stays scalar.
MORPH_LANE_LOOP void MorphCurveBatch::ShortenHandles() {
  if (!shortensHandles_) {
    // Without shortening, every handle keeps its full length.
    std::fill(handles_.startFactor, handles_.startFactor + count_, 1.0f);
    std::fill(handles_.endFactor, handles_.endFactor + count_, 1.0f);
    return;
  }
  for (LONG i = 0; i < count_; ++i) {
    const Vector interval = handles_.interval.At(i);
    handles_.startFactor[i] = HandleFactor(handles_.startOuter.At(i), interval);
    handles_.endFactor[i] = HandleFactor(handles_.endOuter.At(i), interval);
  }
}

MORPH_LANE_LOOP void MorphCurveBatch::PlacePoints() {
  const Real weights[4] = {coefficients_[0], coefficients_[1], coefficients_[2], coefficients_[3]};
  for (LONG i = 0; i < count_; ++i) {
    const Vector shapes[kTargets] = {control_[0].At(i), control_[1].At(i), control_[2].At(i), control_[3].At(i)};
    const Vector onCurve =
        PointOnCurve(shapes[1], shapes[2], handles_.At(i), handles_.startFactor[i], handles_.endFactor[i], weights);
    result_.Set(i, BlendedPoint(base_.At(i), shapes, onCurve));
  }
}
