#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "Morph/MorphControllerTag.h"
#include "Morph/MorphCurve.h"
#include "Morph/MorphCurveBatch.h"
#include "morph_controller_fixture.h"

namespace {

constexpr LONG kPoints = 200;
constexpr LONG kTargets = 5;

bool SameBits(const Vector& a, const Vector& b) { return std::memcmp(&a, &b, sizeof(Vector)) == 0; }

// The curve blend worked out point by point with the scalar path: every
// index that any of the four targets mentions gets the curve blend of its
// four shapes. The lanes run the same steps for several points at once, so
// the two agree to the last bit; no sum is reordered.
class CurveReference {
 public:
  CurveReference(const std::vector<Vector>& base, Real weight, Real tangentScale, LONG blendMode)
      : base_(base), weight_(weight), tangentScale_(tangentScale), blendMode_(blendMode) {}

  // deltas[k]: the k-th target's differences; strengths[k] its strength.
  std::vector<Vector> Blend(const std::vector<Vector>& points, const std::vector<targettest::DeltaList>(&deltas),
                            const std::vector<Real>& strengths) const {
    std::vector<Vector> result = points;
    for (LONG index = 0; index < static_cast<LONG>(base_.size()); ++index) {
      Vector shapes[4];
      bool mentioned = false;
      for (size_t k = 0; k < 4; ++k) {
        Vector sum;
        bool moved = false;
        for (const auto& [at, delta] : deltas[k])
          if (at == index) {
            sum += delta;
            moved = true;
          }
        mentioned = mentioned || moved;
        shapes[k] = ShapeOf(base_[index], sum, strengths[k], moved);
      }
      if (mentioned) result[index] = CurveBlendPoint(base_[index], shapes, weight_, tangentScale_, blendMode_);
    }
    return result;
  }

 private:
  std::vector<Vector> base_;
  Real weight_, tangentScale_;
  LONG blendMode_;
};

class MorphCurveBlendTest : public MorphControllerTest {
 protected:
  Vector RandomVector(Real scale) {
    std::uniform_real_distribution<Real> d(-scale, scale);
    return Vector(d(random_), d(random_), d(random_));
  }

  // Sorted differences on about a third of the points (dense: on nearly all,
  // so that runs of points move in every target); some indices twice, some
  // differences zero (the point keeps its base position) and some a return
  // along the previous target's path.
  targettest::DeltaList RandomDeltas(bool dense) {
    targettest::DeltaList deltas;
    std::uniform_int_distribution<int> pick(0, dense ? 60 : 8);
    for (LONG i = 0; i < kPoints; ++i) {
      const int roll = pick(random_);
      if (roll < 3 || roll > 8) deltas.emplace_back(i, RandomVector(3.0f));
      if (roll == 3) deltas.emplace_back(i, Vector());
      if (roll == 4) {
        deltas.emplace_back(i, RandomVector(1.0f));
        deltas.emplace_back(i, RandomVector(1.0f));
      }
    }
    return deltas;
  }

  std::mt19937 random_{20261212};

  void ExpectPointByPointCurve(bool dense);
};

class MorphCurveBlendLanesTest : public MorphCurveBlendTest, public testing::WithParamInterface<bool> {
 protected:
  void TearDown() override {
    MorphCurveBatch::AllowWideInstructions(TRUE);
    MorphCurveBlendTest::TearDown();
  }
};

// The plain and the AVX2 lanes (where the processor has it) on sparse
// targets and on dense ones, whose points the four lists name in step.
TEST_P(MorphCurveBlendLanesTest, EveryModeAndEasingGivesThePointByPointCurveToTheLastBit) {
  MorphCurveBatch::AllowWideInstructions(GetParam());
  for (const bool dense : {false, true}) {
    SCOPED_TRACE(dense ? "dense" : "sparse");
    ExpectPointByPointCurve(dense);
  }
}

INSTANTIATE_TEST_SUITE_P(PlainAndWide, MorphCurveBlendLanesTest, testing::Bool());

void MorphCurveBlendTest::ExpectPointByPointCurve(bool dense) {
  std::vector<Vector> rest;
  for (LONG i = 0; i < kPoints; ++i) rest.push_back(RandomVector(10.0f));
  PointObject* mesh = Mesh(rest);
  BaseTag* base = RecordedBase(mesh);
  std::vector<BaseTag*> targets;
  std::vector<targettest::DeltaList> deltas;
  for (LONG t = 0; t < kTargets; ++t) {
    targets.push_back(TargetOf(base, mesh));
    deltas.push_back(RandomDeltas(dense));
    targettest::Append(*TargetStorage(targets.back()), deltas.back());
  }
  const Real positions[kTargets] = {0.0f, 30.0f, 55.0f, 80.0f, 100.0f};
  const Real strengths[kTargets] = {100.0f, 70.0f, -40.0f, 250.0f, 0.0f};
  // At 42 the span runs from block 1 to 2; at 90 from block 3 to the last.
  for (const Real position : {42.0f, 90.0f, 30.0f}) {
    for (LONG blendMode = 1; blendMode <= 5; ++blendMode) {
      for (LONG easing = 0; easing <= 4; ++easing) {
        SCOPED_TRACE(testing::Message() << "position " << position << ", mode " << blendMode << ", easing " << easing);
        std::vector<BlockValues> blocks;
        for (LONG t = 0; t < kTargets; ++t) blocks.push_back({targets[t], positions[t], strengths[t], easing, 35.0f});
        BaseTag* controller = Controller(mesh, blocks, position, blendMode);
        controller->GetDataInstance()->SetReal(1006, 1.7f);
        Evaluate();
        const std::vector<Vector> blended = headless::Points(mesh);
        controller->Remove();
        BaseTag::Free(controller);

        const LONG lower = position < 55.0f ? 1 : 3;
        const LONG upper = position == 30.0f ? 1 : lower + 1;
        const LONG around[4] = {lower - 1, lower, upper, std::min(upper + 1, kTargets - 1)};
        const Real span = positions[upper] - positions[lower];
        const Real weight =
            MorphControllerTag::ApplyEasing(span > 0.0f ? (position - positions[lower]) / span : 0.0f, easing, 35.0f);
        const std::vector<targettest::DeltaList> four = {deltas[around[0]], deltas[around[1]], deltas[around[2]],
                                                         deltas[around[3]]};
        const std::vector<Real> fourStrengths = {strengths[around[0]], strengths[around[1]], strengths[around[2]],
                                                 strengths[around[3]]};
        const std::vector<Vector> expected =
            CurveReference(rest, weight, 1.7f, blendMode).Blend(rest, four, fourStrengths);
        for (LONG i = 0; i < kPoints; ++i)
          ASSERT_TRUE(SameBits(blended[i], expected[i])) << "point " << i << ": " << testing::PrintToString(blended[i])
                                                         << " against " << testing::PrintToString(expected[i]);
      }
    }
  }
}

}  // namespace
