/*
 * Pins the exact bits of one blended point for every blend mode, every easing type and five
 * positions, so any change in rounding shows as a failing row. For each row of kExpected, the
 * helper rebuilds the whole setup, evaluates a four-block controller at the row's position and
 * returns point 1. That point is compared with the stored vector byte for byte rather than by
 * value. A mismatch is printed in C hex-float form, the same form the table's literals take,
 * together with the row's mode, easing and position.
 */
#include <cstdio>
#include <cstring>
#include <string>

#include "morph_controller_fixture.h"

namespace {

// One blended point of a fixed setup: blend mode, easing type of every block,
// morph position and the point the evaluation gives.
struct BlendBits {
  // Blend mode handed to the controller; the table runs it from 0 to 4.
  LONG mode;
  // Easing type given to all four blocks alike; the table runs it from 0 to 4.
  LONG easing;
  // Morph position at which the controller is evaluated; the table uses 0, 25, 50, 75 and 100,
  // none of them on the inner blocks at 30 and 70.
  Real position;
  // Expected point 1 after evaluation. Hex-float literals with the f suffix hold the exact float
  // bits, with no decimal rounding in between.
  Vector point;
};

// Written by the 64-bit build. A 32-bit build that rounds differently (the
// x87 unit keeps intermediate results in extended precision) fails here.
const BlendBits kExpected[] = {
    {0, 0, 0.0f, Vector(0x1.8p+0f, 0x1p-2f, -0x1.8p-1f)},
    {0, 0, 25.0f, Vector(0x1.feeeeep+0f, 0x1.2bbbb8p+0f, -0x1.c88888p-1f)},
    {0, 0, 50.0f, Vector(0x1.875c28p+1f, 0x1.2p-1f, -0x1.2e1478p-2f)},
    {0, 0, 75.0f, Vector(0x1.e44444p+1f, -0x1.999994p-5f, 0x1.111112p-1f)},
    {0, 0, 100.0f, Vector(0x1.4cccccp+1f, 0x1.b33334p-1f, 0x1.8cccccp+0f)},
    {0, 1, 0.0f, Vector(0x1.8p+0f, 0x1p-2f, -0x1.8p-1f)},
    {0, 1, 25.0f, Vector(0x1.040588p+1f, 0x1.3ca6d4p+0f, -0x1.cdbd2ep-1f)},
    {0, 1, 50.0f, Vector(0x1.875c28p+1f, 0x1.2p-1f, -0x1.2e1478p-2f)},
    {0, 1, 75.0f, Vector(0x1.ef2324p+1f, -0x1.d55ea8p-4f, 0x1.d76ab4p-2f)},
    {0, 1, 100.0f, Vector(0x1.4cccccp+1f, 0x1.b33334p-1f, 0x1.8cccccp+0f)},
    {0, 2, 0.0f, Vector(0x1.8p+0f, 0x1p-2f, -0x1.8p-1f)},
    {0, 2, 25.0f, Vector(0x1.f5d2ccp+0f, 0x1.1ad0ap+0f, -0x1.c353e4p-1f)},
    {0, 2, 50.0f, Vector(0x1.875c28p+1f, 0x1.2p-1f, -0x1.2e1478p-2f)},
    {0, 2, 75.0f, Vector(0x1.d96562p+1f, 0x1.de288p-7f, 0x1.366cc8p-1f)},
    {0, 2, 100.0f, Vector(0x1.4cccccp+1f, 0x1.b33334p-1f, 0x1.8cccccp+0f)},
    {0, 3, 0.0f, Vector(0x1.8p+0f, 0x1p-2f, -0x1.8p-1f)},
    {0, 3, 25.0f, Vector(0x1.f2d0cp+0f, 0x1.153a88p+0f, -0x1.c19bdcp-1f)},
    {0, 3, 50.0f, Vector(0x1.55d03cp+1f, 0x1.f0789p-2f, -0x1.a1dfcap-2f)},
    {0, 3, 75.0f, Vector(0x1.c2d1f8p+1f, -0x1.708b2p-5f, 0x1.47edccp-2f)},
    {0, 3, 100.0f, Vector(0x1.4cccccp+1f, 0x1.b33334p-1f, 0x1.8cccccp+0f)},
    {0, 4, 0.0f, Vector(0x1.8p+0f, 0x1p-2f, -0x1.8p-1f)},
    {0, 4, 25.0f, Vector(0x1.05868ep+1f, 0x1.423cecp+0f, -0x1.cf7536p-1f)},
    {0, 4, 50.0f, Vector(0x1.b8e814p+1f, 0x1.47c3b4p-1f, -0x1.74925p-3f)},
    {0, 4, 75.0f, Vector(0x1.02db48p+2f, -0x1.c2a81p-5f, 0x1.7e2b3cp-1f)},
    {0, 4, 100.0f, Vector(0x1.4cccccp+1f, 0x1.b33334p-1f, 0x1.8cccccp+0f)},
    {1, 0, 0.0f, Vector(0x1.8p+0f, 0x1p-2f, -0x1.8p-1f)},
    {1, 0, 25.0f, Vector(0x1.f22394p+0f, 0x1.3edec8p+0f, -0x1.df26a8p-1f)},
    {1, 0, 50.0f, Vector(0x1.a6764cp+1f, 0x1.48eb24p-1f, -0x1.c217b8p-2f)},
    {1, 0, 75.0f, Vector(0x1.f5bbc4p+1f, -0x1.484d0cp-3f, 0x1.252b88p-1f)},
    {1, 0, 100.0f, Vector(0x1.4cccccp+1f, 0x1.b33334p-1f, 0x1.8cccccp+0f)},
    {1, 1, 0.0f, Vector(0x1.8p+0f, 0x1p-2f, -0x1.8p-1f)},
    {1, 1, 25.0f, Vector(0x1.ffa9ecp+0f, 0x1.4caef6p+0f, -0x1.defe2cp-1f)},
    {1, 1, 50.0f, Vector(0x1.a6764cp+1f, 0x1.48eb24p-1f, -0x1.c217b8p-2f)},
    {1, 1, 75.0f, Vector(0x1.fd3f16p+1f, -0x1.a0355cp-3f, 0x1.ec78bap-2f)},
    {1, 1, 100.0f, Vector(0x1.4cccccp+1f, 0x1.b33334p-1f, 0x1.8cccccp+0f)},
    {1, 2, 0.0f, Vector(0x1.8p+0f, 0x1p-2f, -0x1.8p-1f)},
    {1, 2, 25.0f, Vector(0x1.e4edc4p+0f, 0x1.2da9fp+0f, -0x1.dcb6dp-1f)},
    {1, 2, 50.0f, Vector(0x1.a6764cp+1f, 0x1.48eb24p-1f, -0x1.c217b8p-2f)},
    {1, 2, 75.0f, Vector(0x1.eb8f9cp+1f, -0x1.9d94d8p-4f, 0x1.55d0cp-1f)},
    {1, 2, 100.0f, Vector(0x1.4cccccp+1f, 0x1.b33334p-1f, 0x1.8cccccp+0f)},
    {1, 3, 0.0f, Vector(0x1.8p+0f, 0x1p-2f, -0x1.8p-1f)},
    {1, 3, 25.0f, Vector(0x1.e0a6dap+0f, 0x1.275908p+0f, -0x1.db67bcp-1f)},
    {1, 3, 50.0f, Vector(0x1.7f39a2p+1f, 0x1.e0a736p-1f, -0x1.2fe814p-1f)},
    {1, 3, 75.0f, Vector(0x1.fcc854p+1f, -0x1.9ae02ap-3f, 0x1.f3683ep-2f)},
    {1, 3, 100.0f, Vector(0x1.4cccccp+1f, 0x1.b33334p-1f, 0x1.8cccccp+0f)},
    {1, 4, 0.0f, Vector(0x1.8p+0f, 0x1p-2f, -0x1.8p-1f)},
    {1, 4, 25.0f, Vector(0x1.021764p+1f, 0x1.50638p+0f, -0x1.de4e16p-1f)},
    {1, 4, 50.0f, Vector(0x1.c9db5cp+1f, 0x1.584214p-2f, -0x1.12167cp-2f)},
    {1, 4, 75.0f, Vector(0x1.ec694ep+1f, -0x1.b2036ep-4f, 0x1.521952p-1f)},
    {1, 4, 100.0f, Vector(0x1.4cccccp+1f, 0x1.b33334p-1f, 0x1.8cccccp+0f)},
    {2, 0, 0.0f, Vector(0x1.8p+0f, 0x1p-2f, -0x1.8p-1f)},
    {2, 0, 25.0f, Vector(0x1.ed6f38p+0f, 0x1.3da2dcp+0f, -0x1.e1b284p-1f)},
    {2, 0, 50.0f, Vector(0x1.aba2b4p+1f, 0x1.5247bep-1f, -0x1.0e913cp-1f)},
    {2, 0, 75.0f, Vector(0x1.f60938p+1f, -0x1.5251cp-3f, 0x1.4a2ca8p-1f)},
    {2, 0, 100.0f, Vector(0x1.4cccccp+1f, 0x1.b33334p-1f, 0x1.8cccccp+0f)},
    {2, 1, 0.0f, Vector(0x1.8p+0f, 0x1p-2f, -0x1.8p-1f)},
    {2, 1, 25.0f, Vector(0x1.fc32ecp+0f, 0x1.4bc64ap+0f, -0x1.e0de4p-1f)},
    {2, 1, 50.0f, Vector(0x1.aba2b4p+1f, 0x1.5247bep-1f, -0x1.0e913cp-1f)},
    {2, 1, 75.0f, Vector(0x1.fd7822p+1f, -0x1.a79638p-3f, 0x1.117d32p-1f)},
    {2, 1, 100.0f, Vector(0x1.4cccccp+1f, 0x1.b33334p-1f, 0x1.8cccccp+0f)},
    {2, 2, 0.0f, Vector(0x1.8p+0f, 0x1p-2f, -0x1.8p-1f)},
    {2, 2, 25.0f, Vector(0x1.df6bb2p+0f, 0x1.2c381p+0f, -0x1.dfb2p-1f)},
    {2, 2, 50.0f, Vector(0x1.aba2b4p+1f, 0x1.5247bep-1f, -0x1.0e913cp-1f)},
    {2, 2, 75.0f, Vector(0x1.ebea4cp+1f, -0x1.b50a54p-4f, 0x1.8123dep-1f)},
    {2, 2, 100.0f, Vector(0x1.4cccccp+1f, 0x1.b33334p-1f, 0x1.8cccccp+0f)},
    {2, 3, 0.0f, Vector(0x1.8p+0f, 0x1p-2f, -0x1.8p-1f)},
    {2, 3, 25.0f, Vector(0x1.daf71cp+0f, 0x1.25db2cp+0f, -0x1.de7ba4p-1f)},
    {2, 3, 50.0f, Vector(0x1.857b6ap+1f, 0x1.e9fdd8p-1f, -0x1.4d2d42p-1f)},
    {2, 3, 75.0f, Vector(0x1.fd032ep+1f, -0x1.a27cfep-3f, 0x1.15d278p-1f)},
    {2, 3, 100.0f, Vector(0x1.4cccccp+1f, 0x1.b33334p-1f, 0x1.8cccccp+0f)},
    {2, 4, 0.0f, Vector(0x1.8p+0f, 0x1p-2f, -0x1.8p-1f)},
    {2, 4, 25.0f, Vector(0x1.009dbp+1f, 0x1.4f9d5ap+0f, -0x1.dfe6f2p-1f)},
    {2, 4, 50.0f, Vector(0x1.cd4eccp+1f, 0x1.68b718p-2f, -0x1.826278p-2f)},
    {2, 4, 75.0f, Vector(0x1.ecc338p+1f, -0x1.c94612p-4f, 0x1.7d0e9p-1f)},
    {2, 4, 100.0f, Vector(0x1.4cccccp+1f, 0x1.b33334p-1f, 0x1.8cccccp+0f)},
    {3, 0, 0.0f, Vector(0x1.8p+0f, 0x1p-2f, -0x1.8p-1f)},
    {3, 0, 25.0f, Vector(0x1.f30316p+0f, 0x1.4ae20ep+0f, -0x1.e6e654p-1f)},
    {3, 0, 50.0f, Vector(0x1.a4071cp+1f, 0x1.2d9cbp-1f, -0x1.e90cf8p-2f)},
    {3, 0, 75.0f, Vector(0x1.02a0a6p+2f, -0x1.bd5a62p-4f, 0x1.fb8654p-2f)},
    {3, 0, 100.0f, Vector(0x1.4cccccp+1f, 0x1.b33334p-1f, 0x1.8cccccp+0f)},
    {3, 1, 0.0f, Vector(0x1.8p+0f, 0x1p-2f, -0x1.8p-1f)},
    {3, 1, 25.0f, Vector(0x1.002744p+1f, 0x1.5587dcp+0f, -0x1.e4b31ep-1f)},
    {3, 1, 50.0f, Vector(0x1.a4071cp+1f, 0x1.2d9cbp-1f, -0x1.e90cf8p-2f)},
    {3, 1, 75.0f, Vector(0x1.0456c4p+2f, -0x1.526adap-3f, 0x1.b26cdp-2f)},
    {3, 1, 100.0f, Vector(0x1.4cccccp+1f, 0x1.b33334p-1f, 0x1.8cccccp+0f)},
    {3, 2, 0.0f, Vector(0x1.8p+0f, 0x1p-2f, -0x1.8p-1f)},
    {3, 2, 25.0f, Vector(0x1.e5f372p+0f, 0x1.3bba78p+0f, -0x1.e5c948p-1f)},
    {3, 2, 50.0f, Vector(0x1.a4071cp+1f, 0x1.2d9cbp-1f, -0x1.e90cf8p-2f)},
    {3, 2, 75.0f, Vector(0x1.fdbbd4p+1f, -0x1.4c80cp-5f, 0x1.27ad4ep-1f)},
    {3, 2, 100.0f, Vector(0x1.4cccccp+1f, 0x1.b33334p-1f, 0x1.8cccccp+0f)},
    {3, 3, 0.0f, Vector(0x1.8p+0f, 0x1p-2f, -0x1.8p-1f)},
    {3, 3, 25.0f, Vector(0x1.e1b504p+0f, 0x1.35de32p+0f, -0x1.e4c57p-1f)},
    {3, 3, 50.0f, Vector(0x1.7e7438p+1f, 0x1.ba1ddp-1f, -0x1.4894aap-1f)},
    {3, 3, 75.0f, Vector(0x1.0449dap+2f, -0x1.4a9d62p-3f, 0x1.b7848cp-2f)},
    {3, 3, 100.0f, Vector(0x1.4cccccp+1f, 0x1.b33334p-1f, 0x1.8cccccp+0f)},
    {3, 4, 0.0f, Vector(0x1.8p+0f, 0x1p-2f, -0x1.8p-1f)},
    {3, 4, 25.0f, Vector(0x1.025d7cp+1f, 0x1.57ec64p+0f, -0x1.e32a4cp-1f)},
    {3, 4, 50.0f, Vector(0x1.c60f62p+1f, 0x1.3eda28p-2f, -0x1.29d7c4p-2f)},
    {3, 4, 75.0f, Vector(0x1.fe6e24p+1f, -0x1.798dbcp-5f, 0x1.2459d6p-1f)},
    {3, 4, 100.0f, Vector(0x1.4cccccp+1f, 0x1.b33334p-1f, 0x1.8cccccp+0f)},
    {4, 0, 0.0f, Vector(0x1.8p+0f, 0x1p-2f, -0x1.8p-1f)},
    {4, 0, 25.0f, Vector(0x1.ee75dp+0f, 0x1.4bc004p+0f, -0x1.eacd2p-1f)},
    {4, 0, 50.0f, Vector(0x1.a7701p+1f, 0x1.3668cap-1f, -0x1.244278p-1f)},
    {4, 0, 75.0f, Vector(0x1.0676a4p+2f, -0x1.6d17eap-4f, 0x1.100e8cp-1f)},
    {4, 0, 100.0f, Vector(0x1.4cccccp+1f, 0x1.b33334p-1f, 0x1.8cccccp+0f)},
    {4, 1, 0.0f, Vector(0x1.8p+0f, 0x1p-2f, -0x1.8p-1f)},
    {4, 1, 25.0f, Vector(0x1.fcf452p+0f, 0x1.562b54p+0f, -0x1.e792b8p-1f)},
    {4, 1, 50.0f, Vector(0x1.a7701p+1f, 0x1.3668cap-1f, -0x1.244278p-1f)},
    {4, 1, 75.0f, Vector(0x1.0729fep+2f, -0x1.34dcbep-3f, 0x1.cd5f54p-2f)},
    {4, 1, 100.0f, Vector(0x1.4cccccp+1f, 0x1.b33334p-1f, 0x1.8cccccp+0f)},
    {4, 2, 0.0f, Vector(0x1.8p+0f, 0x1p-2f, -0x1.8p-1f)},
    {4, 2, 25.0f, Vector(0x1.e09f26p+0f, 0x1.3cbe56p+0f, -0x1.ea5aacp-1f)},
    {4, 2, 50.0f, Vector(0x1.a7701p+1f, 0x1.3668cap-1f, -0x1.244278p-1f)},
    {4, 2, 75.0f, Vector(0x1.035ba2p+2f, -0x1.212262p-6f, 0x1.3d189ap-1f)},
    {4, 2, 100.0f, Vector(0x1.4cccccp+1f, 0x1.b33334p-1f, 0x1.8cccccp+0f)},
    {4, 3, 0.0f, Vector(0x1.8p+0f, 0x1p-2f, -0x1.8p-1f)},
    {4, 3, 25.0f, Vector(0x1.dc3484p+0f, 0x1.36ea7cp+0f, -0x1.e97cb8p-1f)},
    {4, 3, 50.0f, Vector(0x1.83a206p+1f, 0x1.bfaf1ap-1f, -0x1.695332p-1f)},
    {4, 3, 75.0f, Vector(0x1.07340ap+2f, -0x1.2c1f1p-3f, 0x1.d35214p-2f)},
    {4, 3, 100.0f, Vector(0x1.4cccccp+1f, 0x1.b33334p-1f, 0x1.8cccccp+0f)},
    {4, 4, 0.0f, Vector(0x1.8p+0f, 0x1p-2f, -0x1.8p-1f)},
    {4, 4, 25.0f, Vector(0x1.00f00ap+1f, 0x1.58779cp+0f, -0x1.e59cc4p-1f)},
    {4, 4, 50.0f, Vector(0x1.c747a8p+1f, 0x1.54bb8ap-2f, -0x1.9b7f7cp-2f)},
    {4, 4, 75.0f, Vector(0x1.03ab0ep+2f, -0x1.7e6abap-6f, 0x1.3996bcp-1f)},
    {4, 4, 100.0f, Vector(0x1.4cccccp+1f, 0x1.b33334p-1f, 0x1.8cccccp+0f)},
};

// Compares the stored bytes rather than the values, so 0.0 and -0.0 count as different and two
// NaNs with equal bits count as equal; == would do neither.
bool SameBits(Real a, Real b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Formats a vector the way the table writes it. %a prints each component exactly in hex, widening
// a float to double loses nothing, and snprintf cuts the text at 95 characters if it were ever
// longer.
std::string HexFloats(const Vector& v) {
  char text[96];
  std::snprintf(text, sizeof text, "Vector(%af, %af, %af)", static_cast<double>(v.x), static_cast<double>(v.y),
                static_cast<double>(v.z));
  return text;
}

// Extends the controller fixture with one helper that builds, evaluates and reads back the full
// setup for a single table row.
class MorphBlendBitsTest : public MorphControllerTest {
 protected:
  // Four points with the base shape recorded, three targets that move point
  // 1 by uneven amounts, blocks at 0, 30, 70 and 100.
  Vector Blend(LONG mode, LONG easing, Real position) {
    // The fixture's SetUp is called again for every row before that row's mesh, base, targets and
    // controller are built.
    SetUp();
    // Only point 1 is ever given a difference; points 0, 2 and 3 keep the rest shape and are not
    // compared.
    PointObject* mesh = Mesh({Vector(0, 0, 0), Vector(1.5f, 0.25f, -0.75f), Vector(3.1f, -1, 0.5f), Vector(4, 2, 1)});
    BaseTag* base = RecordedBase(mesh);
    // Each difference goes to point 1 of its own target, in the order of the blocks that follow.
    const Vector deltas[] = {Vector(0.7f, 1.3f, -0.2f), Vector(2.1f, -0.4f, 0.9f), Vector(1.1f, 0.6f, 2.3f)};
    std::vector<BaseTag*> targets;
    for (const Vector& delta : deltas) {
      targets.push_back(TargetOf(base, mesh));
      AddDelta(targets.back(), 1, delta);
    }
    // All four blocks share the row's easing and the value 60 in the last slot, while their third
    // values are 100, 85, 120 and 100, so the targets carry uneven weights on top of their uneven
    // differences.
    Controller(mesh,
               {{base, 0, 100, easing, 60},
                {targets[0], 30, 85, easing, 60},
                {targets[1], 70, 120, easing, 60},
                {targets[2], 100, 100, easing, 60}},
               position, mode);
    Evaluate();
    // Point 1 is the only point any target moves, so it alone carries the result of the blend.
    return headless::Points(mesh)[1];
  }
};

TEST_F(MorphBlendBitsTest, EveryBlendGivesTheSameBitsAsThe64BitBuild) {
  for (const BlendBits& row : kExpected) {
    const Vector got = Blend(row.mode, row.easing, row.position);
    // All three components must match. EXPECT_TRUE lets the loop go on, so a single run lists
    // every row that differs, each with its result in table form.
    EXPECT_TRUE(SameBits(got.x, row.point.x) && SameBits(got.y, row.point.y) && SameBits(got.z, row.point.z))
        << "mode " << row.mode << " easing " << row.easing << " position " << row.position << ": got "
        << HexFloats(got);
  }
}

}  // namespace
