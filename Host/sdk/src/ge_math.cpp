/*
 * Converts between heading-pitch-bank angles and rotation matrices, and inverts matrices. Each
 * function widens Vector components to doubles, computes there, and narrows only the result.
 * InvertMatrix fails rather than narrow a non-finite or out-of-range value, and operator! turns
 * that failure into a matrix of default Vectors.
 */
#include "ge_math.h"

#include <cfloat>
#include <cmath>

namespace {

struct DVector {
  double x, y, z;
};

DVector Widen(const Vector& v) { return {v.x, v.y, v.z}; }

Vector Narrow(const DVector& v) {
  return Vector(static_cast<Real>(v.x), static_cast<Real>(v.y), static_cast<Real>(v.z));
}

DVector Cross(const DVector& a, const DVector& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Dot(const DVector& a, const DVector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The axis scaled to length 1; a zero axis stays zero.
DVector Unit(const Vector& axis) {
  const DVector v = Widen(axis);
  const double length = std::sqrt(Dot(v, v));
  if (length == 0.0) return v;
  return {v.x / length, v.y / length, v.z / length};
}

// Rejects NaN, infinities and doubles that could not be narrowed without overflow, such as 1e39.
bool FitsReal(double value) { return std::isfinite(value) && std::fabs(value) <= FLT_MAX; }

bool ToVector(const DVector& v, Vector* out) {
  if (!FitsReal(v.x) || !FitsReal(v.y) || !FitsReal(v.z)) return false;
  *out = Narrow(v);
  return true;
}

}  // namespace

// hpb holds heading, pitch and bank in radians; with all three zero, x = (1,0,0), y = (0,1,0) and
// z = (0,0,1).
Matrix HPBToMatrix(const Vector& hpb) {
  const double ch = std::cos(hpb.x), sh = std::sin(hpb.x);
  const double cp = std::cos(hpb.y), sp = std::sin(hpb.y);
  const double cb = std::cos(hpb.z), sb = std::sin(hpb.z);
  // Heading times pitch times bank, multiplied out.
  const DVector x = {cb * ch - sb * sp * sh, sb * cp, -cb * sh - sb * sp * ch};
  const DVector y = {-sb * ch - cb * sp * sh, cb * cp, sb * sh - cb * sp * ch};
  const DVector z = {cp * sh, sp, cp * ch};
  return Matrix(Vector(), Narrow(x), Narrow(y), Narrow(z));
}

Vector MatrixToHPB(const Matrix& m) {
  const DVector x = Unit(m.v1), y = Unit(m.v2), z = Unit(m.v3);
  // Pitch is the elevation of the normalized Z axis above the XZ plane; for example, z = (0,1,0)
  // gives horizontal 0 and p = pi/2.
  const double horizontal = std::sqrt(z.x * z.x + z.z * z.z);
  const double p = std::atan2(z.y, horizontal);
  // Looking straight up or down: bank is folded into heading.
  if (horizontal < 1e-6) return Vector(static_cast<Real>(std::atan2(-x.z, x.x)), static_cast<Real>(p), 0.0f);
  return Vector(static_cast<Real>(std::atan2(z.x, z.z)), static_cast<Real>(p), static_cast<Real>(std::atan2(x.y, y.y)));
}

Vector VectorToHPB(const Vector& direction) {
  const DVector d = Widen(direction);
  // Heading 0 faces +Z, so (1,0,0) gives h = pi/2 and p = 0; a direction says nothing about bank,
  // so bank is 0.
  const double h = std::atan2(d.x, d.z);
  const double p = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z));
  return Vector(static_cast<Real>(h), static_cast<Real>(p), 0.0f);
}

Bool InvertMatrix(const Matrix& m, Matrix* inverse) {
  const DVector a = Widen(m.v1), b = Widen(m.v2), c = Widen(m.v3), off = Widen(m.off);
  const double det = Dot(a, Cross(b, c));
  if (det == 0.0 || !std::isfinite(det)) return FALSE;
  // The rows of the inverse axes are the cross products over the determinant.
  const DVector r1 = Cross(b, c), r2 = Cross(c, a), r3 = Cross(a, b);
  const DVector v1 = {r1.x / det, r2.x / det, r3.x / det};
  const DVector v2 = {r1.y / det, r2.y / det, r3.y / det};
  const DVector v3 = {r1.z / det, r2.z / det, r3.z / det};
  // For unit axes with only an offset, det = 1, the rows are the unit axes, and o is minus the
  // offset.
  const DVector o = {-Dot(r1, off) / det, -Dot(r2, off) / det, -Dot(r3, off) / det};
  Matrix result;
  // Nothing is written to *inverse unless all four vectors fit, so a refused inversion leaves it
  // untouched.
  if (!ToVector(v1, &result.v1) || !ToVector(v2, &result.v2) || !ToVector(v3, &result.v3) || !ToVector(o, &result.off))
    return FALSE;
  *inverse = result;
  return TRUE;
}

Matrix operator!(const Matrix& m) {
  Matrix inverse;
  if (!InvertMatrix(m, &inverse)) return Matrix(Vector(), Vector(), Vector(), Vector());
  return inverse;
}
