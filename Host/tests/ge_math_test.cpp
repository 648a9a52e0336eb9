/*
 * Checks the host's rotation math against an independent reference. Turn builds rotations from
 * single-axis turns, Times multiplies them, and Expected composes bank, then pitch, then heading.
 * The axes HPBToMatrix produces are compared with the reference's columns. Further tests cover the
 * following: MatrixToHPB round trips and the straight-up case, VectorToHPB, InvertMatrix on
 * invertible and non-invertible matrices, index access on Vector, and degree/radian conversion.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "c4d.h"

namespace {

// Float pi, so the expected angles are built from the same single-precision values the host's
// Vector holds.
const float kPiF = static_cast<float>(PI);

// A rotation as a plain 3x3 array of columns, built from single turns about
// one axis each, to check the host's multiplied-out matrix against.
struct Turn {
  double c[3][3];  // c[axis][component]
};

// Column-major product: column col of the result is a applied to column col of b, so Times(a, b)
// applies b first.
Turn Times(const Turn& a, const Turn& b) {
  Turn r{};
  for (int col = 0; col < 3; ++col)
    for (int row = 0; row < 3; ++row)
      for (int k = 0; k < 3; ++k) r.c[col][row] += a.c[k][row] * b.c[col][k];
  return r;
}

// Right-handed turn by angle about axis 0 (x), 1 (y) or 2 (z).
Turn About(int axis, double angle) {
  Turn t{};
  // u and v are the other two axes in cyclic order, which makes the turn right-handed. For axis 2,
  // u = 0 and v = 1, and the x column becomes (cos, sin, 0).
  const int u = (axis + 1) % 3, v = (axis + 2) % 3;
  t.c[axis][axis] = 1.0;
  t.c[u][u] = std::cos(angle);
  t.c[u][v] = std::sin(angle);
  t.c[v][u] = -std::sin(angle);
  t.c[v][v] = std::cos(angle);
  return t;
}

// Heading about y, pitch about x with +z going up (so a right-handed turn by
// -p), bank about z: applied bank first.
Turn Expected(double h, double p, double b) { return Times(Times(About(1, h), About(0, -p)), About(2, b)); }

void ExpectAxis(const Vector& axis, const double* expected, const char* name) {
  EXPECT_NEAR(axis.x, expected[0], 1e-6) << name;
  EXPECT_NEAR(axis.y, expected[1], 1e-6) << name;
  EXPECT_NEAR(axis.z, expected[2], 1e-6) << name;
}

void ExpectNear(const Vector& a, const Vector& b, double tolerance = 1e-5) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

void ExpectNear(const Matrix& a, const Matrix& b, double tolerance = 1e-5) {
  ExpectNear(a.off, b.off, tolerance);
  ExpectNear(a.v1, b.v1, tolerance);
  ExpectNear(a.v2, b.v2, tolerance);
  ExpectNear(a.v3, b.v3, tolerance);
}

TEST(HPBToMatrixTest, SingleTurnsMoveTheAxesAsTheConventionSays) {
  struct Case {
    Vector hpb;
    Vector x, y, z;
  };
  // A quarter turn, so every axis lands exactly on another axis or its negative.
  const float q = kPiF / 2;
  const Case cases[] = {
      {Vector(0, 0, 0), Vector(1, 0, 0), Vector(0, 1, 0), Vector(0, 0, 1)},
      {Vector(q, 0, 0), Vector(0, 0, -1), Vector(0, 1, 0), Vector(1, 0, 0)},  // heading: +z towards +x
      {Vector(0, q, 0), Vector(1, 0, 0), Vector(0, 0, -1), Vector(0, 1, 0)},  // pitch: +z towards +y
      {Vector(0, 0, q), Vector(0, 1, 0), Vector(-1, 0, 0), Vector(0, 0, 1)},  // bank: +x towards +y
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hpb.x << " " << c.hpb.y << " " << c.hpb.z);
    const Matrix m = HPBToMatrix(c.hpb);
    // The rotation has zero offset, so the whole matrix is compared with the expected axes at a
    // tight 1e-6.
    ExpectNear(m, Matrix(Vector(), c.x, c.y, c.z), 1e-6);
  }
}

TEST(HPBToMatrixTest, MatchesBankThenPitchThenHeading) {
  for (const Vector hpb : {Vector(0.3f, -0.7f, 1.9f), Vector(-2.5f, 1.2f, -0.4f), Vector(3.0f, 0.1f, 2.8f)}) {
    const Turn e = Expected(hpb.x, hpb.y, hpb.z);
    const Matrix m = HPBToMatrix(hpb);
    ExpectAxis(m.v1, e.c[0], "x");
    ExpectAxis(m.v2, e.c[1], "y");
    ExpectAxis(m.v3, e.c[2], "z");
    // HPBToMatrix leaves the offset exactly zero.
    EXPECT_EQ(m.off, Vector());
  }
}

// Every input angle lies in the range MatrixToHPB returns, so the round trip must give back the
// same angles rather than an equivalent set.
TEST(MatrixToHPBTest, GivesBackRotationsInTheNormalRange) {
  for (const Vector hpb : {Vector(0, 0, 0), Vector(0.3f, -0.7f, 1.9f), Vector(-2.5f, 1.2f, -0.4f),
                           Vector(3.1f, -1.5f, -3.1f), Vector(-1.0f, 0.0f, 2.0f)}) {
    SCOPED_TRACE(testing::Message() << hpb.x << " " << hpb.y << " " << hpb.z);
    ExpectNear(MatrixToHPB(HPBToMatrix(hpb)), hpb);
  }
}

// The axes are scaled unequally and the offset is moved, yet the same angles come back: only the
// axes' directions are read.
TEST(MatrixToHPBTest, IgnoresTheLengthsOfTheAxes) {
  const Vector hpb(0.8f, 0.4f, -1.1f);
  Matrix m = HPBToMatrix(hpb);
  m.v1 *= 3.0f;
  m.v2 *= 0.25f;
  m.v3 *= 7.0f;
  m.off = Vector(5, 6, 7);
  ExpectNear(MatrixToHPB(m), hpb);
}

TEST(MatrixToHPBTest, LookingStraightUpFoldsBankIntoHeading) {
  // At pitch pi/2 heading and bank turn about the same axis: h + b in all.
  const Matrix m = HPBToMatrix(Vector(0.3f, kPiF / 2, 0.2f));
  const Vector hpb = MatrixToHPB(m);
  // The combined turn 0.3 + 0.2 lands entirely in heading with bank 0, and the rebuilt matrix
  // equals the original one.
  ExpectNear(hpb, Vector(0.5f, kPiF / 2, 0.0f));
  ExpectNear(HPBToMatrix(hpb), m);
}

// Forward is +z, heading turns it towards +x and positive pitch raises it towards +y; bank stays
// 0. For (1, 1, 1) the heading is pi/4, and the pitch is atan(1 / sqrt 2) because the horizontal
// length is sqrt 2 at height 1. The zero vector yields zero angles.
TEST(VectorToHPBTest, TurnsForwardOntoTheDirection) {
  struct Case {
    Vector direction;
    Vector hpb;
  };
  const Case cases[] = {
      {Vector(0, 0, 1), Vector(0, 0, 0)},
      {Vector(0, 1, 1), Vector(0, kPiF / 4, 0)},
      {Vector(1, 0, 0), Vector(kPiF / 2, 0, 0)},
      {Vector(0, 0, -5), Vector(kPiF, 0, 0)},
      {Vector(0, -2, 0), Vector(0, -kPiF / 2, 0)},
      {Vector(0, 0, 0), Vector(0, 0, 0)},
      {Vector(1, 1, 1), Vector(kPiF / 4, static_cast<float>(std::atan(1 / std::sqrt(2.0))), 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.direction.x << " " << c.direction.y << " " << c.direction.z);
    ExpectNear(VectorToHPB(c.direction), c.hpb);
  }
}

// Any direction, whatever its length, is turned into the unit z axis of the resulting rotation.
TEST(VectorToHPBTest, ItsRotationTurnsPlusZOntoTheDirection) {
  for (const Vector d : {Vector(3, -4, 12), Vector(-1, 2, -2), Vector(0.5f, 0.1f, 0), Vector(-7, 0, -1)}) {
    const Vector z = HPBToMatrix(VectorToHPB(d)).v3;
    ExpectNear(z, d / Len(d));
  }
}

// The matrix has unequal axis lengths and an offset. Both products must give the identity, a point
// mapped there and back must return, and operator! must agree exactly with InvertMatrix.
TEST(InvertMatrixTest, UndoesTheMatrix) {
  Matrix m = HPBToMatrix(Vector(0.4f, -0.3f, 1.2f));
  m.v1 *= 2.0f;
  m.v3 *= 0.5f;
  m.off = Vector(10, -20, 30);
  Matrix inverse;
  ASSERT_TRUE(InvertMatrix(m, &inverse));
  ExpectNear(inverse * m, Matrix());
  ExpectNear(m * inverse, Matrix());
  ExpectNear(inverse * (m * Vector(1, 2, 3)), Vector(1, 2, 3), 1e-4);
  ExpectNear(!m, inverse, 0.0);
}

// Axes scaled by 2 invert to 0.5, and the offset (1, 2, 3) becomes -(1, 2, 3) / 2.
TEST(InvertMatrixTest, ScaleAndMoveByHand) {
  const Matrix m(Vector(1, 2, 3), Vector(2, 0, 0), Vector(0, 2, 0), Vector(0, 0, 2));
  ExpectNear(!m, Matrix(Vector(-0.5f, -1, -1.5f), Vector(0.5f, 0, 0), Vector(0, 0.5f, 0), Vector(0, 0, 0.5f)), 0.0);
}

// The three matrices are flat, whose third axis is the sum of the first two, overflowing, and
// zero. For each one InvertMatrix returns false and leaves the output untouched, while operator!
// yields the zero matrix.
TEST(InvertMatrixTest, AMatrixWithoutFiniteInverseIsRefused) {
  const Matrix flat(Vector(1, 2, 3), Vector(1, 0, 0), Vector(0, 1, 0), Vector(1, 1, 0));
  const float tiny = 1e-39f;  // its inverse, 1e39, is beyond FLT_MAX
  const Matrix overflowing(Vector(), Vector(tiny, 0, 0), Vector(0, tiny, 0), Vector(0, 0, tiny));
  const Matrix zero{Vector(), Vector(), Vector(), Vector()};
  for (const Matrix& m : {flat, overflowing, zero}) {
    Matrix inverse(Vector(9, 9, 9), Vector(9, 9, 9), Vector(9, 9, 9), Vector(9, 9, 9));
    const Matrix before = inverse;
    EXPECT_FALSE(InvertMatrix(m, &inverse));
    EXPECT_EQ(inverse, before);
    EXPECT_EQ(!m, zero);
  }
}

}  // namespace

// Indices 0 to 2 read x, y and z, and both 3 and -1 fall back to z; writing through indices 0 to 2
// sets the matching components.
TEST(VectorTest, ComponentsByIndexAreXYZAndAnyOtherIndexIsZ) {
  Vector v(1.0f, 2.0f, 3.0f);
  const Vector& read = v;
  const struct {
    LONG index;
    Real value;
  } cases[] = {{0, 1.0f}, {1, 2.0f}, {2, 3.0f}, {3, 3.0f}, {-1, 3.0f}};
  for (const auto& c : cases) EXPECT_EQ(read[c.index], c.value) << c.index;
  v[0] = 4.0f;
  v[1] = 5.0f;
  v[2] = 6.0f;
  EXPECT_EQ(v, Vector(4.0f, 5.0f, 6.0f));
}

// Each conversion is computed in double and rounded to Real once. The results therefore equal the
// double expression cast to Real exactly, not just nearly.
TEST(AngleTest, DegreesAndRadiansConvertInDoubleAndRoundOnce) {
  EXPECT_FLOAT_EQ(DegreesFromRadians(kPiF / 2), 90.0f);
  EXPECT_FLOAT_EQ(RadiansFromDegrees(180.0f), kPiF);
  for (Real value : {0.1f, -2.5f, 33.3f, 1e-6f}) {
    EXPECT_EQ(DegreesFromRadians(value), static_cast<Real>(value * 180.0 / 3.14159265358979323846)) << value;
    EXPECT_EQ(RadiansFromDegrees(value), static_cast<Real>(value * 3.14159265358979323846 / 180.0)) << value;
  }
}
