/*
 * Tests how a BaseObject's position, rotation and scale build its local and global matrices, and
 * how SetMg splits a global matrix back into them, also under a parent. The objects are null
 * objects in a fresh active document, freed in TearDown. Matrices are compared component by
 * component within a tolerance.
 */
#include <gtest/gtest.h>

#include "headless/test_facade.h"
#include "host/documents.h"

namespace {

// A quarter turn in radians, the unit SetRot takes here.
const float kHalfPi = 1.57079632679f;

void ExpectNear(const Vector& a, const Vector& b, double tolerance = 1e-4) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

void ExpectNear(const Matrix& a, const Matrix& b, double tolerance = 1e-4) {
  ExpectNear(a.off, b.off, tolerance);
  ExpectNear(a.v1, b.v1, tolerance);
  ExpectNear(a.v2, b.v2, tolerance);
  ExpectNear(a.v3, b.v3, tolerance);
}

class ObjectMatrixTest : public ::testing::Test {
 protected:
  void TearDown() override { host::KillAllDocuments(); }

  BaseDocument* doc_ = headless::NewActiveDocument();
};

TEST_F(ObjectMatrixTest, LocalMatrixIsPositionRotationAndScale) {
  BaseObject* op = headless::AddNullObject(doc_, "op");
  op->SetPos(Vector(1, 2, 3));
  op->SetRot(Vector(kHalfPi, 0, 0));
  op->SetScale(Vector(2, 3, 4));
  // A quarter heading takes x to -z and z to x; each axis then scaled.
  ExpectNear(op->GetMl(), Matrix(Vector(1, 2, 3), Vector(0, 0, -2), Vector(0, 3, 0), Vector(4, 0, 0)));
}

TEST_F(ObjectMatrixTest, GlobalMatrixChainsTheParentsAndFollowsEveryWrite) {
  BaseObject* top = headless::AddNullObject(doc_, "top");
  BaseObject* mid = headless::AddNullObject(doc_, "mid", top);
  BaseObject* low = headless::AddNullObject(doc_, "low", mid);
  top->SetScale(Vector(2, 2, 2));
  mid->SetPos(Vector(10, 0, 0));
  mid->SetRot(Vector(kHalfPi, 0, 0));
  low->SetPos(Vector(0, 0, 5));

  // low's origin: mid turns (0, 0, 5) to (5, 0, 0), adds (10, 0, 0); top doubles it.
  EXPECT_EQ(top->GetUpMg(), Matrix());
  ExpectNear(low->GetMg().off, Vector(30, 0, 0));
  // low's z axis: mid's quarter turn takes it to x, and top's scale doubles it.
  ExpectNear(low->GetMg().v3, Vector(2, 0, 0));
  ExpectNear(low->GetUpMg(), mid->GetMg());

  // The global matrix follows this write at once: (0, 1, 0) plus the turned (5, 0, 0), doubled,
  // gives (10, 2, 0).
  mid->SetPos(Vector(0, 1, 0));
  ExpectNear(low->GetMg().off, Vector(10, 2, 0));
  // Taking top's scale back to one halves that to (5, 1, 0).
  top->SetScale(Vector(1, 1, 1));
  ExpectNear(low->GetMg().off, Vector(5, 1, 0));
}

TEST_F(ObjectMatrixTest, SetMgSplitsAMatrixIntoPositionRotationAndScale) {
  BaseObject* op = headless::AddNullObject(doc_, "op");
  // Heading a quarter turn, axes of lengths 2, 3 and 4, moved.
  op->SetMg(Matrix(Vector(1, 2, 3), Vector(0, 0, -2), Vector(0, 3, 0), Vector(4, 0, 0)));
  ExpectNear(op->GetPos(), Vector(1, 2, 3));
  ExpectNear(op->GetRot(), Vector(kHalfPi, 0, 0));
  ExpectNear(op->GetScale(), Vector(2, 3, 4));
}

TEST_F(ObjectMatrixTest, SetMgUnderAParentGivesBackTheMatrix) {
  BaseObject* parent = headless::AddNullObject(doc_, "parent");
  BaseObject* child = headless::AddNullObject(doc_, "child", parent);
  parent->SetPos(Vector(-4, 7, 2));
  parent->SetRot(Vector(0.6f, -0.2f, 1.1f));
  parent->SetScale(Vector(1.5f, 1.5f, 1.5f));

  Matrix wanted = HPBToMatrix(Vector(-1.2f, 0.5f, 0.3f));
  // Axis lengths 3, 0.5 and 1 give unequal scales under a turned, scaled parent.
  wanted.v1 *= 3.0f;
  wanted.v2 *= 0.5f;
  wanted.off = Vector(20, -5, 8);
  child->SetMg(wanted);
  ExpectNear(child->GetMg(), wanted);
}

TEST_F(ObjectMatrixTest, SetMgOfAMirrorGivesANegativeScale) {
  BaseObject* op = headless::AddNullObject(doc_, "op");
  const Matrix mirror(Vector(), Vector(-1, 0, 0), Vector(0, 1, 0), Vector(0, 0, 1));
  op->SetMg(mirror);
  // The mirror's sign is carried by the z scale, and the rebuilt matrix is still the mirror.
  EXPECT_LT(op->GetScale().z, 0.0f);
  ExpectNear(op->GetMg(), mirror);
}

TEST_F(ObjectMatrixTest, GetRotGivesBackExactlyWhatSetRotWrote) {
  BaseObject* op = headless::AddNullObject(doc_, "op");
  const Vector written(7.0f, -4.0f, 10.5f);  // beyond the normal range on purpose
  op->SetRot(written);
  // Exact equality: the rotation is stored as written, not wrapped into a range.
  EXPECT_EQ(op->GetRot(), written);
}

}  // namespace
