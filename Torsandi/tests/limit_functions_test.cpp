/*
 * Checks HardLimit and SoftLimit against hand-computed values. HardLimit must clamp by limit type
 * and raise its flag only when it changes the value. It must never lower the flag and must pass
 * unknown types and NaN through, except for hold. SoftLimit must follow the saturation curve and a
 * sine curve scaled to the range. It must clamp for other types and treat a negative shape as zero
 * and a zero-width range as its bound.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "KinematicExpressions/LimitFunctions.h"

namespace {

// Hold gives the minimum whatever the value. Between with a minimum above the maximum clamps up
// and then down. So {0, 10, 0} raises the flag even though the result equals the input.
TEST(HardLimitTest, ClampsByTypeAndRaisesTheFlagOnlyOnAChange) {
  struct Case {
    Real value, minimum, maximum;
    LONG type;
    Real result;
    bool raised;
  };
  const Case cases[] = {
      {5, 10, 20, LIMIT_AT_LEAST, 10, true},
      {15, 10, 20, LIMIT_AT_LEAST, 15, false},
      {10, 10, 20, LIMIT_AT_LEAST, 10, false},
      {25, 0, 20, LIMIT_AT_MOST, 20, true},
      {-25, 0, 20, LIMIT_AT_MOST, -25, false},
      {7, 3, 9, LIMIT_HOLD, 3, true},
      {-100, 3, 9, LIMIT_HOLD, 3, true},
      {3, 3, 9, LIMIT_HOLD, 3, false},
      {-15, -10, 10, LIMIT_BETWEEN, -10, true},
      {15, -10, 10, LIMIT_BETWEEN, 10, true},
      {3, -10, 10, LIMIT_BETWEEN, 3, false},
      {5, 10, 0, LIMIT_BETWEEN, 0, true},  // the maximum wins
      {0, 10, 0, LIMIT_BETWEEN, 0, true},  // both steps ran, back where it started
      {5, 10, 20, LIMIT_NONE, 5, false},
      {5, 10, 20, 7, 5, false},
      {5, 10, 20, -1, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " value " << c.value);
    LONG applied = FALSE;
    EXPECT_EQ(HardLimit(c.value, c.minimum, c.maximum, c.type, &applied), c.result);
    EXPECT_EQ(applied, c.raised ? TRUE : FALSE);
  }
}

// Comparisons with NaN are false, so only hold, which sets the minimum without comparing, changes
// it.
TEST(HardLimitTest, ANaNValueRaisesTheFlagOnlyWhenHeldAtTheMinimum) {
  const Real nan = std::nanf("");
  for (LONG type : {LONG{LIMIT_NONE}, LONG{LIMIT_HOLD}, LONG{LIMIT_AT_LEAST}, LONG{LIMIT_AT_MOST}, LONG{LIMIT_BETWEEN},
                    LONG{7}, LONG{-1}}) {
    SCOPED_TRACE(type);
    LONG applied = FALSE;
    const Real result = HardLimit(nan, 10, 20, type, &applied);
    if (type == LIMIT_HOLD) {
      EXPECT_EQ(result, 10);
      EXPECT_EQ(applied, TRUE);
    } else {
      EXPECT_TRUE(std::isnan(result));
      EXPECT_EQ(applied, FALSE);
    }
  }
}

// Because the flag is only ever raised, one flag can be shared across several calls, as the global
// limit pass does.
TEST(HardLimitTest, NeverLowersARaisedFlag) {
  LONG applied = TRUE;
  EXPECT_EQ(HardLimit(15, 10, 20, LIMIT_AT_LEAST, &applied), 15);
  EXPECT_EQ(applied, TRUE);
  EXPECT_EQ(HardLimit(15, 10, 20, LIMIT_NONE, &applied), 15);
  EXPECT_EQ(applied, TRUE);
}

// Smooth saturation over -1 to 1 by hand: a line of slope 2 / (shape + 1) up
// to |x| = shape, then 1 + (x - 1)^2 / (shape^2 - 1).
TEST(SoftLimitTest, SaturationReferenceValues) {
  struct Case {
    Real value;
    double expected;
  };
  // With shape 0.5 the line slope is 2 / 1.5 = 4/3, so 0.25 gives 1/3. At 0.75 the parabola gives
  // 1 + 0.0625 / (0.25 - 1) = 1 - 4/3 * 0.0625.
  const Case cases[] = {
      {0.25f, 1.0 / 3.0},
      {0.75f, 1.0 - 4.0 / 3.0 * 0.0625},
      {-0.75f, -(1.0 - 4.0 / 3.0 * 0.0625)},
      {1.0f, 1.0},
      {2.0f, 1.0},
      {-3.0f, -1.0},
      {0.0f, 0.0},
      {0.5f, 2.0 * 0.5 / 1.5},  // where line and parabola meet
  };
  for (const Case& c : cases)
    EXPECT_NEAR(SoftLimit(c.value, -1, 1, SOFTLIMIT_SATURATE, 0.5f), c.expected, 1e-6) << c.value;
}

TEST(SoftLimitTest, SaturationScalesToTheRange) {
  // 8.75 in 0 to 10 is x = 0.75 of the half range above the middle 5.
  EXPECT_NEAR(SoftLimit(8.75f, 0, 10, SOFTLIMIT_SATURATE, 0.5f), 5.0 + 5.0 * (1.0 - 4.0 / 3.0 * 0.0625), 1e-5);
  EXPECT_NEAR(SoftLimit(1.25f, 0, 10, SOFTLIMIT_SATURATE, 0.5f), 5.0 - 5.0 * (1.0 - 4.0 / 3.0 * 0.0625), 1e-5);
}

TEST(SoftLimitTest, ShapesAtAndAboveOneKeepTheLine) {
  // Shape 1: slope 1 up to the very end of the range, without dividing by zero.
  EXPECT_NEAR(SoftLimit(1.0f, -1, 1, SOFTLIMIT_SATURATE, 1.0f), 1.0, 1e-6);
  EXPECT_NEAR(SoftLimit(-1.0f, -1, 1, SOFTLIMIT_SATURATE, 1.0f), -1.0, 1e-6);
  EXPECT_NEAR(SoftLimit(0.5f, -1, 1, SOFTLIMIT_SATURATE, 1.0f), 0.5, 1e-6);
  // Shape 3: the end of the range is reached at 2 / (3 + 1) of the half range.
  EXPECT_NEAR(SoftLimit(1.0f, -1, 1, SOFTLIMIT_SATURATE, 3.0f), 0.5, 1e-6);
  EXPECT_NEAR(SoftLimit(20.0f, 0, 10, SOFTLIMIT_SATURATE, 3.0f), 7.5, 1e-5);
}

TEST(SoftLimitTest, ANegativeShapeCountsAsZero) {
  // Shape 0 is the parabola alone: 1 - (x - 1)^2; at x = 0.5 that is 0.75.
  for (Real shape : {0.0f, -0.5f, -1.0f, -7.0f}) {
    const Real result = SoftLimit(0.5f, -1, 1, SOFTLIMIT_SATURATE, shape);
    EXPECT_NEAR(result, 0.75, 1e-6) << shape;
  }
}

TEST(SoftLimitTest, SineReferenceValues) {
  struct Case {
    Real value;
    double expected;
  };
  // The expected values match 5 + 5 sin(x pi / 2), with x the offset from 5 in half ranges. For
  // example, 2.5 gives x = -0.5 and 5 - 5 sqrt(0.5), and values outside 0 to 10 are clamped.
  const Case cases[] = {
      {5.0f, 5.0}, {10.0f, 10.0}, {2.5f, 5.0 - 5.0 * std::sqrt(0.5)}, {-3.0f, 0.0}, {12.0f, 10.0}, {0.0f, 0.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(SoftLimit(c.value, 0, 10, SOFTLIMIT_SINE, 0.5f), c.expected, 1e-5) << c.value;
}

// Type 0, 3 and -1 are neither saturate nor sine, so 12 and -2 are clamped to 10 and 0 and 4
// passes unchanged.
TEST(SoftLimitTest, OtherTypesOnlyClamp) {
  EXPECT_EQ(SoftLimit(12.0f, 0, 10, 0, 0.5f), 10.0f);
  EXPECT_EQ(SoftLimit(-2.0f, 0, 10, 0, 0.5f), 0.0f);
  EXPECT_EQ(SoftLimit(4.0f, 0, 10, 3, 0.5f), 4.0f);
  EXPECT_EQ(SoftLimit(4.0f, 0, 10, -1, 0.5f), 4.0f);
}

// Every type and shape returns the single bound, so no curve divides by the zero half range.
TEST(SoftLimitTest, ARangeOfZeroWidthGivesTheClampedValue) {
  for (LONG type : {LONG{0}, LONG{SOFTLIMIT_SATURATE}, LONG{SOFTLIMIT_SINE}}) {
    for (Real shape : {0.5f, 1.0f, -1.0f}) {
      EXPECT_EQ(SoftLimit(5.0f, 3, 3, type, shape), 3.0f) << type << " " << shape;
      EXPECT_EQ(SoftLimit(-5.0f, 0, 0, type, shape), 0.0f) << type << " " << shape;
    }
  }
}

}  // namespace
