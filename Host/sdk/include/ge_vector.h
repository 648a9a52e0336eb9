/*
 * Holds a three-component Real vector that also carries heading, pitch and bank, with
 * component-wise arithmetic built on the compound operators. The binary operators take their left
 * operand by value and return the changed copy. Between two vectors, operator* is the dot product
 * and % the cross product; Len is the Euclidean length.
 */
#ifndef GE_VECTOR_H
#define GE_VECTOR_H

#include <cmath>

#include "ge_sys_types.h"

struct Vector {
  Real x = 0.0f;
  Real y = 0.0f;
  Real z = 0.0f;

  constexpr Vector() = default;
  constexpr Vector(Real ix, Real iy, Real iz) : x(ix), y(iy), z(iz) {}
  explicit constexpr Vector(Real all) : x(all), y(all), z(all) {}

  // Component by index: 0 x, 1 y, 2 z (or heading, pitch, bank); any other
  // index gives z, so a bad index never reads past the vector.
  Real& operator[](LONG i) { return i == 0 ? x : i == 1 ? y : z; }
  Real operator[](LONG i) const { return i == 0 ? x : i == 1 ? y : z; }

  Vector& operator+=(const Vector& v) {
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
  }
  Vector& operator-=(const Vector& v) {
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
  }
  Vector& operator*=(Real s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  // There is no zero check, so division by zero follows float rules and gives infinities or NaN.
  Vector& operator/=(Real s) {
    x /= s;
    y /= s;
    z /= s;
    return *this;
  }

  friend Vector operator+(Vector a, const Vector& b) { return a += b; }
  friend Vector operator-(Vector a, const Vector& b) { return a -= b; }
  friend Vector operator-(const Vector& a) { return Vector(-a.x, -a.y, -a.z); }
  friend Vector operator*(Vector a, Real s) { return a *= s; }
  friend Vector operator*(Real s, Vector a) { return a *= s; }
  friend Vector operator/(Vector a, Real s) { return a /= s; }
  // Dot product.
  friend Real operator*(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Cross product.
  friend Vector operator%(const Vector& a, const Vector& b) {
    // Right-handed: (1, 0, 0) % (0, 1, 0) gives (0, 0, 1).
    return Vector(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
  }
  // Compares each component exactly, with no tolerance.
  friend bool operator==(const Vector& a, const Vector& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
  friend bool operator!=(const Vector& a, const Vector& b) { return !(a == b); }
};

// Rules out padding, so an array of n Vectors takes 12 * n bytes.
static_assert(sizeof(Vector) == 12, "Vector must be three packed Reals");

inline Real Len(const Vector& v) { return std::sqrt(v * v); }

#endif
