#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "Morph/MorphControllerTag.h"
#include "Morph/MorphCurve.h"
#include "Morph/MorphCurveBatch.h"
#include "target_test_support.h"

namespace {

struct EasingCase {
  Real t;
  LONG type;
  Real amount;
  double expected;
};

// By hand from the closed forms: type 1 moves t towards (1 - cos(pi t)) / 2,
// type 2 away from it; type 4 towards sin(pi t / 2), type 3 away from it.
// cos(pi / 4) = sin(pi / 4) = 0.70710678, sin(pi / 8) = 0.38268343.
TEST(MorphControllerEasing, MatchesHandValues) {
  const EasingCase cases[] = {
      {0.25f, 0, 100, 0.25},       {0.25f, 1, 100, 0.14644661},  // (1 - 0.70710678) / 2
      {0.25f, 1, 50, 0.19822330},                                // halfway between 0.25 and 0.14644661
      {0.25f, 2, 100, 0.35355339},                               // 0.25 + (0.25 - 0.14644661)
      {0.5f, 1, 100, 0.5},                                       // the ease-in-out curve passes 0.5 there
      {0.5f, 4, 100, 0.70710678},                                // sin(pi / 4)
      {0.5f, 4, 50, 0.60355339},                                 // halfway between 0.5 and 0.70710678
      {0.5f, 3, 100, 0.29289322},                                // 0.5 - (0.70710678 - 0.5)
      {0.25f, 4, 100, 0.38268343},                               // sin(pi / 8)
      {0.25f, 3, 20, 0.22346331},                                // 0.25 - 0.2 * (0.38268343 - 0.25)
      {0.75f, 2, 0, 0.75},                                       // no amount, no easing
      {0.4f, 5, 100, 0.4},                                       // types outside 0 to 4 act as 0
      {0.4f, -1, 100, 0.4},
  };
  for (const EasingCase& c : cases)
    EXPECT_NEAR(MorphControllerTag::ApplyEasing(c.t, c.type, c.amount), c.expected, 1e-6)
        << "t " << c.t << " type " << c.type << " amount " << c.amount;
}

TEST(MorphControllerEasing, EveryTypeKeepsBothEnds) {
  for (LONG type = 0; type <= 4; ++type) {
    EXPECT_NEAR(MorphControllerTag::ApplyEasing(0.0f, type, 100.0f), 0.0, 1e-6) << type;
    EXPECT_NEAR(MorphControllerTag::ApplyEasing(1.0f, type, 100.0f), 1.0, 1e-6) << type;
  }
}

using D3 = std::array<double, 3>;

D3 Sub(const D3& a, const D3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
D3 AddScaled(const D3& a, const D3& b, double s) { return {a[0] + b[0] * s, a[1] + b[1] * s, a[2] + b[2] * s}; }
double Length(const D3& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }
D3 Lerp(const D3& a, const D3& b, double t) { return AddScaled(a, Sub(b, a), t); }
D3 FromVector(const Vector& v) { return {v.x, v.y, v.z}; }

// The curve in double precision, evaluated by repeated linear interpolation
// (de Casteljau) instead of the Bernstein sum.
D3 ReferenceSegment(const D3& p0, const D3& p1, const D3& p2, const D3& p3, double t, double k, LONG mode) {
  D3 h1 = p1, h2 = p2;
  const double length = Length(Sub(p2, p1));
  if (length > 1e-7) {
    const D3 dir = AddScaled({0, 0, 0}, Sub(p2, p1), 1.0 / length);
    auto handle = [&](const D3& outer, const D3& alternative, double signedLength) -> D3 {
      const double outerLength = Length(outer);
      if (outerLength <= 1e-7) return {0, 0, 0};
      const D3 outerDir = AddScaled({0, 0, 0}, outer, 1.0 / outerLength);
      const D3 tangent = (mode == 3 || mode == 4) ? alternative : AddScaled(outerDir, dir, 1.0);
      const double tangentLength = Length(tangent);
      if (tangentLength <= 1e-7) return {0, 0, 0};
      double scale = signedLength / tangentLength;
      if (mode == 1 || mode == 3) {
        const double cosine = -(outerDir[0] * dir[0] + outerDir[1] * dir[1] + outerDir[2] * dir[2]);
        scale *= cosine <= 0 ? 1.0 : cosine >= 1 ? 0.0 : std::acos(cosine) / (PI / 2);
      }
      return AddScaled({0, 0, 0}, tangent, scale);
    };
    h1 = AddScaled(p1, handle(Sub(p1, p0), p2, 0.3 * length * k), 1.0);
    h2 = AddScaled(p2, handle(Sub(p3, p2), Sub(p3, p1), -0.3 * length * k), 1.0);
  }
  const D3 a = Lerp(p1, h1, t), b = Lerp(h1, h2, t), c = Lerp(h2, p2, t);
  return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

struct SegmentCase {
  const char* what;
  Vector p0, p1, p2, p3;
  Real t;
  Real k;
  LONG mode;
  Vector expected;
};

// By hand: handles 0.3 of the interval long along the tangent, then the
// cubic Bezier from p1 to p2.
TEST(MorphControllerSegment, MatchesHandValues) {
  const SegmentCase cases[] = {
      {"evenly spaced line, middle", {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0.5f, 1, 2, {1.5f, 0, 0}},
      // handles at 1.3 and 1.7: 0.421875 + 0.5484375 + 0.2390625 + 0.03125
      {"evenly spaced line, quarter", {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0.25f, 1, 1, {1.240625f, 0, 0}},
      // handles at (0.212132, 0.212132) and (0.787868, -0.212132)
      {"right-angled turns", {0, -1, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, 0.25f, 1, 2, {0.2159121f, 0.0596621f, 0}},
      {"right-angled turns are not shortened",
       {0, -1, 0},
       {0, 0, 0},
       {1, 0, 0},
       {1, 1, 0},
       0.25f,
       1,
       1,
       {0.2159121f, 0.0596621f, 0}},
      // turning back at p1 leaves no start handle; end handle at 1.4
      {"turn back, shortened", {2, 0, 0}, {0, 0, 0}, {2, 0, 0}, {4, 0, 0}, 0.5f, 1, 3, {0.775f, 0, 0}},
      // the start handle points at p2 itself: 0.6 along x
      {"turn back, not shortened", {2, 0, 0}, {0, 0, 0}, {2, 0, 0}, {4, 0, 0}, 0.5f, 1, 4, {1.0f, 0, 0}},
      {"no neighbours, plain ease", {0, 0, 0}, {0, 0, 0}, {4, 0, 0}, {4, 0, 0}, 0.25f, 1, 2, {0.625f, 0, 0}},
      {"empty interval stays at p1", {5, 5, 5}, {1, 2, 3}, {1, 2, 3}, {9, 9, 9}, 0.7f, 1, 1, {1, 2, 3}},
      {"tangent scale 0", {0, -1, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, 0.5f, 0, 2, {0.5f, 0, 0}},
  };
  for (const SegmentCase& c : cases) {
    const Vector got = MorphControllerTag::InterpolateSegment(c.p0, c.p1, c.p2, c.p3, c.t, c.k, c.mode);
    EXPECT_NEAR(got.x, c.expected.x, 1e-5) << c.what;
    EXPECT_NEAR(got.y, c.expected.y, 1e-5) << c.what;
    EXPECT_NEAR(got.z, c.expected.z, 1e-5) << c.what;
  }
}

TEST(MorphControllerSegment, MatchesAnIndependentReference) {
  const std::array<Vector, 4> shapes[] = {
      {Vector(0, 0, 0), Vector(1, 2, 0), Vector(3, 1, 1), Vector(2, 4, 3)},
      {Vector(1, -1, 0), Vector(0, 0, 0), Vector(1, 0, 0), Vector(0, 1, 0)},  // turns of 135 degrees
      {Vector(-2, 5, 1), Vector(-1, 4, 2), Vector(6, -3, 2), Vector(6.5f, -4, 0)},
      {Vector(0, 0, 0), Vector(0, 0, 0), Vector(2, 2, 2), Vector(5, 1, -2)},  // no start neighbour
  };
  for (LONG mode = 1; mode <= 5; ++mode) {
    for (const auto& p : shapes) {
      for (Real t : {0.0f, 0.2f, 0.5f, 0.9f, 1.0f}) {
        for (Real k : {0.5f, 1.0f, 2.0f}) {
          const Vector got = MorphControllerTag::InterpolateSegment(p[0], p[1], p[2], p[3], t, k, mode);
          // Mode 5 is no mode of its own: it acts as mode 2.
          const D3 want = ReferenceSegment(FromVector(p[0]), FromVector(p[1]), FromVector(p[2]), FromVector(p[3]), t, k,
                                           mode == 5 ? 2 : mode);
          EXPECT_NEAR(got.x, want[0], 1e-4) << "mode " << mode << " t " << t << " k " << k;
          EXPECT_NEAR(got.y, want[1], 1e-4) << "mode " << mode << " t " << t << " k " << k;
          EXPECT_NEAR(got.z, want[2], 1e-4) << "mode " << mode << " t " << t << " k " << k;
        }
      }
    }
  }
}

bool SameBits(const Vector& a, const Vector& b) { return std::memcmp(&a, &b, sizeof(Vector)) == 0; }

// Intervals whose unit vectors do not come out exact in float.
const std::array<Vector, 2> kTurnBackIntervals[] = {
    {Vector(0.1f, 0.2f, 0.3f), Vector(1.7f, -0.3f, 2.9f)},
    {Vector(-3.3f, 1.1f, -7.9f), Vector(0.37f, 5.1f, 2.2f)},
    {Vector(12.5f, -0.01f, 3.75f), Vector(-1.25f, 4.4f, 0.6f)},
    {Vector(0, 0, 0), Vector(1, 1, 1)},
    {Vector(2.2f, 2.2f, 0), Vector(0, 0.7f, 9.1f)},
};

// In modes 1 and 3 a path that turns back on itself at p1 (p0 equal to p2)
// has no start handle, and one that turns back at p2 (p3 equal to p1) no end
// handle: the same curve as with no neighbour there, to the last bit.
TEST(MorphControllerSegment, APathTurningBackOnItselfGetsNoHandleThere) {
  const Vector beyond(-4.5f, 0.3f, 1.9f);
  for (LONG mode : {1, 3}) {
    for (const auto& [p1, p2] : kTurnBackIntervals) {
      for (Real t : {0.1f, 0.5f, 0.8f}) {
        EXPECT_TRUE(SameBits(MorphControllerTag::InterpolateSegment(p2, p1, p2, beyond, t, 1.0f, mode),
                             MorphControllerTag::InterpolateSegment(p1, p1, p2, beyond, t, 1.0f, mode)))
            << "start, mode " << mode << " t " << t << " p1 " << p1.x;
        EXPECT_TRUE(SameBits(MorphControllerTag::InterpolateSegment(beyond, p1, p2, p1, t, 1.0f, mode),
                             MorphControllerTag::InterpolateSegment(beyond, p1, p2, p2, t, 1.0f, mode)))
            << "end, mode " << mode << " t " << t << " p1 " << p1.x;
      }
    }
  }
}

// The blend's lanes, plain and wide, with the four shapes of a point turning
// back at both ends: the curve between the middle two shapes.
TEST(MorphControllerSegment, TheBlendLanesGiveNoHandleWhereThePathTurnsBack) {
  const Real strengths[MorphCurveBatch::kTargets] = {100, 100, 100, 100};
  for (const Bool wide : {FALSE, TRUE}) {
    MorphCurveBatch::AllowWideInstructions(wide);
    for (LONG mode : {1, 3}) {
      MorphCurveBatch batch(0.3f, 1.0f, mode, strengths);
      std::vector<Vector> points;
      for (const auto& [p1, p2] : kTurnBackIntervals) {
        batch.Start(static_cast<LONG>(points.size()), Vector());
        const Vector shapes[] = {p2, p1, p2, p1};
        for (LONG k = 0; k < MorphCurveBatch::kTargets; ++k) batch.SetDifference(k, shapes[k]);
        points.push_back(Vector());
      }
      Bool written = FALSE, pastObject = FALSE;
      batch.Flush(points.data(), static_cast<LONG>(points.size()), &written, &pastObject);
      for (size_t i = 0; i < points.size(); ++i) {
        const auto& [p1, p2] = kTurnBackIntervals[i];
        EXPECT_TRUE(SameBits(points[i], MorphControllerTag::InterpolateSegment(p1, p1, p2, p2, 0.3f, 1.0f, mode)))
            << "wide " << wide << " mode " << mode << " interval " << i;
      }
    }
  }
  MorphCurveBatch::AllowWideInstructions(TRUE);
}

// The sum of the curve's four weights times one position need not give that
// position back (3.3 at t 0.45 gives 3.2999997): a point that no target
// moves must not creep, in every mode, and -0 keeps its sign.
TEST(MorphControllerSegment, APointWhoseShapesAreAllItsBaseStaysExactlyThere) {
  const Vector bases[] = {Vector(3.3f, -7.7f, 0.333f), Vector(1234.567f, 0.1f, -0.0f), Vector(0, 0, 0)};
  for (const Vector& base : bases) {
    const Vector shapes[4] = {base, base, base, base};
    for (LONG mode : {BLEND_SPLINE_SHORTENED, BLEND_SPLINE, BLEND_ALTERNATIVE_SHORTENED, BLEND_ALTERNATIVE}) {
      for (Real t : {0.3f, 0.45f, 0.7f})
        EXPECT_TRUE(SameBits(CurveBlendPoint(base, shapes, t, 1.0f, mode), base)) << "mode " << mode << " t " << t;
    }
  }
  ASSERT_FALSE(SameBits(CurvePoint(bases[0], bases[0], bases[0], bases[0], 0.45f, 1.0f, BLEND_SPLINE), bases[0]))
      << "the curve alone no longer shows why the rule is needed";
}

// Shapes that differ from the base, even all alike, follow the curve.
TEST(MorphControllerSegment, ABlendedPointThatMovesFollowsTheCurve) {
  const Vector base(1, 2, 3);
  const Vector moved[][4] = {
      {Vector(3.3f, -7.7f, 0.333f), Vector(3.3f, -7.7f, 0.333f), Vector(3.3f, -7.7f, 0.333f),
       Vector(3.3f, -7.7f, 0.333f)},
      {base, Vector(0, 0, 0), Vector(4, 1, 2), base},
  };
  for (const auto& shapes : moved) {
    EXPECT_TRUE(SameBits(CurveBlendPoint(base, shapes, 0.45f, 1.0f, BLEND_SPLINE_SHORTENED),
                         CurvePoint(shapes[0], shapes[1], shapes[2], shapes[3], 0.45f, 1.0f, BLEND_SPLINE_SHORTENED)));
  }
}

TEST(MorphControllerSegment, PointsOfAStraightPathStayOnIt) {
  const Vector p0(0, 0, 0), p1(1, 2, 3), p2(3, 6, 9), p3(3.5f, 7, 10.5f);
  for (LONG mode : {1, 2}) {
    for (Real t = 0.0f; t <= 1.0f; t += 0.125f) {
      const Vector q = MorphControllerTag::InterpolateSegment(p0, p1, p2, p3, t, 1.0f, mode);
      EXPECT_NEAR(q.y, 2.0f * q.x, 1e-5) << "mode " << mode << " t " << t;
      EXPECT_NEAR(q.z, 3.0f * q.x, 1e-5) << "mode " << mode << " t " << t;
      EXPECT_GE(q.x, 1.0f - 1e-5f);
      EXPECT_LE(q.x, 3.0f + 1e-5f);
    }
  }
}

}  // namespace
