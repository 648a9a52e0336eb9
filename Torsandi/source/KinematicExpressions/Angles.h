#ifndef TORSANDI_ANGLES_H
#define TORSANDI_ANGLES_H

#include "c4d.h"

// Degrees and radians, converted in double precision and rounded to Real.
inline Real DegreesFromRadians(Real radians) { return static_cast<Real>(radians * 180.0 / 3.14159265358979323846); }
inline Real RadiansFromDegrees(Real degrees) { return static_cast<Real>(degrees * 3.14159265358979323846 / 180.0); }

#endif
