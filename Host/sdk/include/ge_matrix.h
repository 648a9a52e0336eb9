/*
 * Holds an affine transform as a plain value. A default Matrix is the identity with zero offset,
 * and a product a * b applies b first, then a.
 */
#ifndef GE_MATRIX_H
#define GE_MATRIX_H

#include "ge_vector.h"

// An offset and three axes; a point p maps to off + p.x * v1 + p.y * v2 + p.z * v3.
struct Matrix {
  Vector off;
  Vector v1 = Vector(1.0f, 0.0f, 0.0f);
  Vector v2 = Vector(0.0f, 1.0f, 0.0f);
  Vector v3 = Vector(0.0f, 0.0f, 1.0f);

  constexpr Matrix() = default;
  constexpr Matrix(const Vector& o, const Vector& a, const Vector& b, const Vector& c) : off(o), v1(a), v2(b), v3(c) {}

  friend Vector operator*(const Matrix& m, const Vector& p) { return m.off + m.v1 * p.x + m.v2 * p.y + m.v3 * p.z; }
  friend Matrix operator*(const Matrix& a, const Matrix& b) {
    // The offset goes through a as a point, so it gains a.off; the axes go through a.v1 to a.v3
    // only, without a.off.
    return Matrix(a * b.off, a.v1 * b.v1.x + a.v2 * b.v1.y + a.v3 * b.v1.z,
                  a.v1 * b.v2.x + a.v2 * b.v2.y + a.v3 * b.v2.z, a.v1 * b.v3.x + a.v2 * b.v3.y + a.v3 * b.v3.z);
  }
  friend bool operator==(const Matrix& a, const Matrix& b) {
    return a.off == b.off && a.v1 == b.v1 && a.v2 == b.v2 && a.v3 == b.v3;
  }
};

#endif
