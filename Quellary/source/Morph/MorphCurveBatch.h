#ifndef MORPH_CURVE_BATCH_H
#define MORPH_CURVE_BATCH_H

#include "c4d.h"

// Points of the curve blend gathered lane by lane, so that the curves through
// their four shapes are worked out together in loops the compiler turns into
// vector instructions. Each lane does the same arithmetic, in the same order,
// as CurvePoint of MorphCurve.h does for one point.
class MorphCurveBatch {
 public:
  static constexpr LONG kTargets = 4;
  static constexpr LONG kLanes = 64;

  MorphCurveBatch(Real weight, Real tangentScale, LONG blendMode, const Real (&strengths)[kTargets]);

  Bool Full() const { return count_ == kLanes; }
  // Starts the next lane: the point of that index with its base position.
  void Start(LONG index, const Vector& base) {
    index_[count_] = index;
    base_.x[count_] = base.x;
    base_.y[count_] = base.y;
    base_.z[count_] = base.z;
    for (LONG k = 0; k < kTargets; ++k) moved_[k][count_] = FALSE;
    ++count_;
  }
  // The sum of target k's differences of the point in the last lane.
  void SetDifference(LONG k, const Vector& sum) {
    const LONG lane = count_ - 1;
    control_[k].x[lane] = sum.x;
    control_[k].y[lane] = sum.y;
    control_[k].z[lane] = sum.z;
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
  };

  // The lane loops, inlined into a plain and an AVX2 copy of Work.
  void Work();
  void WorkWide();
  void ControlPoints();
  void Curves();
  // 1 where the lane's shape is its base position, else 0.
  LONG SameAsBase(const Lanes& control, LONG i) const;
  // The factor of each handle where the interval meets the neighbouring
  // interval outer: 1 up to a right angle, 0 where the path turns back on itself.
  static void ShortenHandles(const Lanes& outers, const Lanes& intervals, Real (&factors)[kLanes], LONG count);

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
  Lanes result_;
};

#endif
