#ifndef GE_MATH_H
#define GE_MATH_H

#include "ge_matrix.h"

// Rotations are heading, pitch and bank (h, p, b) in radians.
//
// An object looks along its +z axis; +y is its up axis and +x its side axis.
// A rotation is applied as bank, then pitch, then heading (the host's
// rotation order 3, heading-pitch-bank):
//   - bank b turns about z and takes +x towards +y;
//   - pitch p turns about x and takes +z towards +y (a positive pitch looks up);
//   - heading h turns about y and takes +z towards +x.
// So the z axis of HPBToMatrix(h, p, b) is (sin h cos p, sin p, cos h cos p),
// and VectorToHPB(d) is the heading and pitch (bank 0) that turn +z onto d:
// VectorToHPB(0, 0, 1) is (0, 0, 0), VectorToHPB(0, 1, 1) is (0, pi/4, 0),
// VectorToHPB(1, 0, 0) is (pi/2, 0, 0).
//
// MatrixToHPB gives h and b in [-pi, pi] and p in [-pi/2, pi/2], and gives
// back every rotation in those ranges (with |p| below pi/2). At p = +-pi/2
// heading and bank turn about the same axis; it then reports the whole turn
// as heading, with bank 0.

constexpr double PI = 3.14159265358979323846;

// Degrees and radians, converted in double precision and rounded to Real once.
inline Real DegreesFromRadians(Real radians) { return static_cast<Real>(radians * 180.0 / PI); }
inline Real RadiansFromDegrees(Real degrees) { return static_cast<Real>(degrees * PI / 180.0); }

// The rotation matrix of hpb, without offset.
C4D_API Matrix HPBToMatrix(const Vector& hpb);
// The rotation of m's axes; their lengths (scale) do not matter.
C4D_API Vector MatrixToHPB(const Matrix& m);
// The heading and pitch that turn +z onto direction; bank 0. A direction
// without a horizontal part gives heading 0, the zero vector (0, 0, 0).
C4D_API Vector VectorToHPB(const Vector& direction);

// The inverse of m in *inverse; FALSE, leaving *inverse alone, when m has no
// finite inverse (its axes span no volume, or the inverse overflows Real).
C4D_API Bool InvertMatrix(const Matrix& m, Matrix* inverse);
// The inverse of m; the zero matrix (offset and axes 0) when it has none.
C4D_API Matrix operator!(const Matrix& m);

#endif
