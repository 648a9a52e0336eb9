#ifndef MORPH_CURVE_BATCH_H
#define MORPH_CURVE_BATCH_H

#include "MorphCurveStep.h"
#include "c4d.h"

// Points of the curve blend gathered lane by lane, so that the curves through
// their four shapes are worked out together in loops the compiler turns into
// vector instructions. Each lane runs the steps of MorphCurveStep.h, as
// CurveBlendPoint of MorphCurve.h does for one point.
class MorphCurveBatch {
 public:
  static constexpr LONG kTargets = 4;
  static constexpr LONG kLanes = 64;

  MorphCurveBatch(Real weight, Real tangentScale, LONG blendMode, const Real (&strengths)[kTargets]);

  Bool Full() const { return count_ == kLanes; }
  // Starts the next lane: the point of that index with its base position.
  void Start(LONG index, const Vector& base) {
    index_[count_] = index;
    base_.Set(count_, base);
    for (LONG k = 0; k < kTargets; ++k) moved_[k][count_] = FALSE;
    ++count_;
  }
  // The sum of target k's differences of the point in the last lane.
  void SetDifference(LONG k, const Vector& sum) {
    const LONG lane = count_ - 1;
    control_[k].Set(lane, sum);
    moved_[k][lane] = TRUE;
  }
  // Works out every lane and writes each point below pointCount, setting
  // written when it writes one and pastObject when an index lies beyond.
  // The batch is empty afterwards.
  void Flush(Vector* points, LONG pointCount, Bool* written, Bool* pastObject);

  // Whether the lanes may run on AVX2 where the processor has it; TRUE
  // unless a test turns it off to check that both give the same bits.
  static void AllowWideInstructions(Bool allow);

 private:
  struct Lanes {
    Real x[kLanes], y[kLanes], z[kLanes];

    Vector At(LONG i) const { return Vector(x[i], y[i], z[i]); }
    void Set(LONG i, const Vector& v) {
      x[i] = v.x;
      y[i] = v.y;
      z[i] = v.z;
    }
  };
  // The handles of every lane and the factors that shorten them.
  struct HandleLanes {
    Lanes interval, startOuter, endOuter, startOffset, endOffset;
    // As wide as the Reals, so the vector loops need not mix lane widths.
    LONG hasInterval[kLanes];
    Real startFactor[kLanes], endFactor[kLanes];

    CurveHandles At(LONG i) const {
      return {interval.At(i),    startOuter.At(i), endOuter.At(i),
              startOffset.At(i), endOffset.At(i),  hasInterval[i] != 0};
    }
    void Set(LONG i, const CurveHandles& handles);
  };

  // The lane loops, inlined into a plain and an AVX2 copy of Work.
  void Work();
  void WorkWide();
  void ControlPoints();
  void Curves();
  void FindHandles();
  void ShortenHandles();
  void PlacePoints();

  Real coefficients_[kTargets];
  Real tangentScale_;
  Bool alternativeTangents_;
  Bool shortensHandles_;
  Bool wide_;
  Real strengths_[kTargets];

  LONG count_ = 0;
  LONG index_[kLanes];
  Lanes base_;
  Lanes control_[kTargets];
  Bool moved_[kTargets][kLanes];
  HandleLanes handles_;
  Lanes result_;
};

#endif
