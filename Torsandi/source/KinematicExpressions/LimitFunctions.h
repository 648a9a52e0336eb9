#ifndef TORSANDI_LIMIT_FUNCTIONS_H
#define TORSANDI_LIMIT_FUNCTIONS_H

#include "c4d.h"

// Limit types of HardLimit.
enum : LONG {
  LIMIT_NONE = 0,
  LIMIT_HOLD = 1,      // always the minimum
  LIMIT_AT_LEAST = 2,  // raised to the minimum
  LIMIT_AT_MOST = 3,   // lowered to the maximum
  LIMIT_BETWEEN = 4,   // raised to the minimum, then lowered to the maximum
};

// Shapes of SoftLimit beyond the plain clamp.
enum : LONG {
  SOFTLIMIT_SATURATE = 1,
  SOFTLIMIT_SINE = 2,
};

// The value limited by type; raises *applied when a limiting step changed
// the value and never lowers it, so that one flag serves several channels.
Real HardLimit(Real value, Real minimum, Real maximum, LONG type, LONG* applied);

// The value clamped to the range and then, by type, bent so that it nears
// the ends of the range smoothly. A range of zero width gives the clamped
// value; a negative shape counts as 0.
Real SoftLimit(Real value, Real minimum, Real maximum, LONG type, Real shape);

#endif
