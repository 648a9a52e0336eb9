/*
 * Tests GlobalToLocal and SetGlobalMatrix. The first must turn a global matrix into one local to a
 * frame, and report failure without touching its output when the frame has no finite inverse. The
 * second places an object under a scaled parent, and leaves the object unchanged under a parent
 * that cannot be inverted. Each fixture test gets its own active document, and TearDown kills
 * every document.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BaseClasses/GlobalMatrix.h"
#include "headless/test_facade.h"
#include "host/documents.h"

namespace {

void ExpectNear(const Vector& actual, const Vector& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
  EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

Matrix Frame(const Vector& pos, const Vector& rot, const Vector& scale) {
  const Matrix r = HPBToMatrix(rot);
  // Scaling each rotated axis by its own factor gives a frame with non-uniform scale, so the
  // inversion is tested beyond pure rotations.
  return Matrix(pos, r.v1 * scale.x, r.v2 * scale.y, r.v3 * scale.z);
}

TEST(GlobalMatrixTest, ALocalMatrixUnderTheFrameGivesTheGlobalOneBack) {
  const Matrix frame = Frame(Vector(4, -2, 9), Vector(0.4f, -0.3f, 0.9f), Vector(2, 3, 0.5f));
  const Matrix global = Frame(Vector(-1, 7, 3), Vector(-0.2f, 0.1f, 1.2f), Vector(1, 1, 2));
  Matrix local;
  ASSERT_TRUE(GlobalToLocal(frame, global, &local));
  const Matrix back = frame * local;
  ExpectNear(back.off, global.off);
  ExpectNear(back.v1, global.v1);
  ExpectNear(back.v2, global.v2);
  ExpectNear(back.v3, global.v3);
}

TEST(GlobalMatrixTest, AFrameWithoutFiniteInverseGivesNothing) {
  const Real nan = std::nanf("");
  // A zero scale axis, an all-zero matrix and a NaN entry each leave no finite inverse.
  const Matrix frames[] = {
      Frame(Vector(1, 2, 3), Vector(0.3f, 0, 0), Vector(1, 0, 1)),
      Matrix(Vector(), Vector(), Vector(), Vector()),
      Matrix(Vector(), Vector(nan, 0, 0), Vector(0, 1, 0), Vector(0, 0, 1)),
  };
  for (const Matrix& frame : frames) {
    // Filled with 5s so that the test can tell the failed call left its output untouched.
    Matrix local(Vector(5, 5, 5), Vector(5, 0, 0), Vector(0, 5, 0), Vector(0, 0, 5));
    EXPECT_FALSE(GlobalToLocal(frame, Matrix(), &local));
    EXPECT_EQ(local.off, Vector(5, 5, 5));
    EXPECT_EQ(local.v1, Vector(5, 0, 0));
  }
}

class SetGlobalMatrixTest : public ::testing::Test {
 protected:
  void TearDown() override { host::KillAllDocuments(); }
  BaseDocument* doc_ = headless::NewActiveDocument();
};

TEST_F(SetGlobalMatrixTest, SetsTheGlobalMatrixUnderAParent) {
  BaseObject* parent = headless::AddNullObject(doc_, "parent");
  parent->SetPos(Vector(10, 0, 0));
  parent->SetScale(Vector(2, 2, 2));
  BaseObject* op = headless::AddNullObject(doc_, "op", parent);
  EXPECT_TRUE(SetGlobalMatrix(op, Matrix(Vector(20, 4, 0), Vector(1, 0, 0), Vector(0, 1, 0), Vector(0, 0, 1))));
  // The parent sits at x 10 with scale 2, so global (20, 4, 0) becomes local ((20-10)/2, 4/2, 0) =
  // (5, 2, 0), and the unit axes shrink to scale 0.5.
  ExpectNear(op->GetPos(), Vector(5, 2, 0));
  ExpectNear(op->GetScale(), Vector(0.5f, 0.5f, 0.5f));
}

TEST_F(SetGlobalMatrixTest, UnderAFlatParentTheObjectKeepsItsTransformation) {
  BaseObject* parent = headless::AddNullObject(doc_, "parent");
  // A z scale of 0 flattens the parent and leaves it with no inverse.
  parent->SetScale(Vector(1, 1, 0));
  BaseObject* op = headless::AddNullObject(doc_, "op", parent);
  op->SetPos(Vector(1, 2, 3));
  op->SetRot(Vector(0.1f, 0.2f, 0.3f));
  op->SetScale(Vector(4, 5, 6));
  EXPECT_FALSE(SetGlobalMatrix(op, Matrix()));
  EXPECT_EQ(op->GetPos(), Vector(1, 2, 3));
  EXPECT_EQ(op->GetRot(), Vector(0.1f, 0.2f, 0.3f));
  EXPECT_EQ(op->GetScale(), Vector(4, 5, 6));
}

}  // namespace
