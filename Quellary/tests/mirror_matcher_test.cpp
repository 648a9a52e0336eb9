/*
 * Checks that MirrorMatcher's FindFirst returns the same index as
 * MirrorMatcher::FindFirstLiterally, on random lattice shapes and on special floating-point
 * values. It also fixes which index wins when several points lie within the distance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "Morph/MirrorMatcher.h"

namespace {

// Shapes whose points sit on a coarse lattice, so that many lie exactly at,
// just inside or just outside the distance of one another, plus duplicates.
std::vector<Vector> LatticeShape(std::mt19937& random, LONG count, Real spacing) {
  std::uniform_int_distribution<int> cell(-6, 6);
  std::uniform_int_distribution<int> jitter(-2, 2);
  std::vector<Vector> shape;
  for (LONG i = 0; i < count; ++i) {
    // The jitter, up to 2e-4, moves x and z in opposite directions, putting points near lattice
    // spacings but not on them.
    const Real nudge = jitter(random) * 1e-4f;
    shape.push_back(Vector(cell(random) * spacing + nudge, cell(random) * spacing, cell(random) * spacing - nudge));
    // Every seventh step appends a copy of an earlier point, so exact duplicates test which index
    // wins.
    if (i % 7 == 0 && !shape.empty()) shape.push_back(shape[random() % shape.size()]);
  }
  return shape;
}

TEST(MirrorMatcherTest, AgreesWithTheLiteralSearchOnRandomShapes) {
  // The fixed seed gives the same shapes on every run.
  std::mt19937 random(7);
  for (Real distance : {0.0f, 0.001f, 0.5f, 1.0f, 2.5f, 100.0f}) {
    for (int round = 0; round < 20; ++round) {
      const std::vector<Vector> shape = LatticeShape(random, 300, round % 2 ? 0.5f : 1.0f);
      const MirrorMatcher matcher(shape.data(), static_cast<LONG>(shape.size()), distance);
      for (const Vector& p : shape) {
        // Three probes: the point itself, its mirror in x, and its mirror in z shifted by exactly
        // the distance in x, which lands on the boundary.
        for (const Vector& probe : {p, Vector(-p.x, p.y, p.z), Vector(p.x, p.y, -p.z) + Vector(distance, 0, 0)}) {
          ASSERT_EQ(matcher.FindFirst(probe),
                    MirrorMatcher::FindFirstLiterally(shape.data(), static_cast<LONG>(shape.size()), probe, distance))
              << distance << " " << probe.x << " " << probe.y << " " << probe.z;
        }
      }
    }
  }
}

TEST(MirrorMatcherTest, HandlesSpecialValuesAsTheLiteralSearchDoes) {
  const Real inf = std::numeric_limits<Real>::infinity();
  const Real nan = std::numeric_limits<Real>::quiet_NaN();
  const std::vector<Vector> shape = {Vector(nan, 0, 0), Vector(inf, 0, 0), Vector(-0.0f, 0, 0), Vector(1e30f, 0, 0),
                                     Vector(0, 0, 0)};
  const std::vector<Vector> probes = {Vector(0, 0, 0),   Vector(0.0f, -0.0f, 0), Vector(inf, 0, 0),
                                      Vector(nan, 0, 0), Vector(1e30f, 0, 0),    Vector(1e-30f, 0, 0)};
  // Includes NaN, infinite and negative distances. Only agreement with the reference is required,
  // not any particular result.
  for (Real distance : {0.0f, 1e-30f, 0.001f, 1e30f, inf, nan, -1.0f}) {
    const MirrorMatcher matcher(shape.data(), static_cast<LONG>(shape.size()), distance);
    for (const Vector& probe : probes)
      EXPECT_EQ(matcher.FindFirst(probe),
                MirrorMatcher::FindFirstLiterally(shape.data(), static_cast<LONG>(shape.size()), probe, distance))
          << distance << " " << probe.x;
  }
}

TEST(MirrorMatcherTest, TheSmallestIndexWinsAmongSeveralWithinTheDistance) {
  const std::vector<Vector> shape = {Vector(5, 0, 0), Vector(0.0009f, 0, 0), Vector(0, 0, 0), Vector(-0.0005f, 0, 0)};
  const MirrorMatcher matcher(shape.data(), 4, 0.001f);
  // Points 1 (0.0009 away), 2 (0) and 3 (0.0005) all lie within 0.001. Index 1 wins over the
  // nearer 2, so the smallest index wins, not the closest point.
  EXPECT_EQ(matcher.FindFirst(Vector(0, 0, 0)), 1);
  // Point 1, 0.0018 away, is too far. Points 2 (0.0009) and 3 (0.0004) qualify, and 2 wins.
  EXPECT_EQ(matcher.FindFirst(Vector(-0.0009f, 0, 0)), 2);
  EXPECT_EQ(matcher.FindFirst(Vector(3, 0, 0)), -1);
  // An empty shape with null points finds nothing.
  EXPECT_EQ(MirrorMatcher(nullptr, 0, 0.001f).FindFirst(Vector()), -1);
}

}  // namespace
