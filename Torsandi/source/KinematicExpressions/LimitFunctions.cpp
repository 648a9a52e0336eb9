#include "LimitFunctions.h"

#include <cmath>

namespace {

Real Clamp(Real value, Real minimum, Real maximum) {
  Real v = value < minimum ? minimum : value;
  if (v > maximum) v = maximum;
  return v;
}

// A straight line through the middle of the range up to |x| = shape, then a
// parabola that meets it with the same slope and flattens at the range's end.
double Saturate(double x, double shape) {
  if (shape >= x) return 2.0 * x / (shape + 1.0);
  const double h = 1.0 / (shape * shape - 1.0);
  return (h * x - 2.0 * h) * x + 1.0 + h;
}

}  // namespace

// The flag follows the steps that ran, not a comparison of the result with
// the value: a NaN never compares equal, not even with itself.
Real HardLimit(Real value, Real minimum, Real maximum, LONG type, LONG* applied) {
  if (type == LIMIT_HOLD) {
    if (value != minimum) *applied = TRUE;
    return minimum;
  }
  Real result = value;
  if ((type == LIMIT_AT_LEAST || type == LIMIT_BETWEEN) && result < minimum) {
    result = minimum;
    *applied = TRUE;
  }
  if ((type == LIMIT_AT_MOST || type == LIMIT_BETWEEN) && result > maximum) {
    result = maximum;
    *applied = TRUE;
  }
  return result;
}

Real SoftLimit(Real value, Real minimum, Real maximum, LONG type, Real shape) {
  const Real v = Clamp(value, minimum, maximum);
  if (maximum == minimum) return v;
  const double width = static_cast<double>(maximum) - minimum;
  const double mid = (static_cast<double>(maximum) + minimum) / 2.0;
  switch (type) {
    case SOFTLIMIT_SATURATE: {
      double x = (v - mid) * 2.0 / width;
      const double sign = x < 0.0 ? -1.0 : 1.0;
      x *= sign;
      const double y = Saturate(x, shape < 0.0f ? 0.0 : shape);
      return static_cast<Real>(sign * y * width / 2.0 + mid);
    }
    case SOFTLIMIT_SINE: return static_cast<Real>(std::sin((v - mid) * PI / width) * width / 2.0 + mid);
    default: return v;
  }
}
