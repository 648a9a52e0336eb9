/*
 * Tests the spline object's tangent array. It checks which object types report the spline flag,
 * and how tangents are sized separately from points. It also checks that tangents survive a save
 * and reload, and that loading refuses a scene file whose stored tangent count was altered. Each
 * test works in a fresh active document made by the fixture, and TearDown kills all documents so
 * the objects the helpers add are freed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "headless/test_facade.h"
#include "host/documents.h"
#include "host/scene_file.h"

namespace {

class SplineObjectTest : public ::testing::Test {
 protected:
  void TearDown() override { host::KillAllDocuments(); }

  BaseDocument* doc_ = headless::NewActiveDocument();
};

TEST_F(SplineObjectTest, OnlySplinesCarryTheSplineFlag) {
  struct Case {
    LONG type;
    LONG info;
  };
  // Each case pairs a type with the GetInfo value it must report; only Ospline carries
  // OBJECT_ISSPLINE, and polygon, point and null objects report 0.
  for (const Case& c : {Case{Ospline, OBJECT_ISSPLINE}, Case{Opolygon, 0}, Case{Opoint, 0}, Case{Onull, 0}}) {
    // These objects belong to no document, so each is freed by hand right after its checks.
    BaseObject* op = BaseObject::Alloc(c.type);
    ASSERT_NE(op, nullptr) << c.type;
    EXPECT_EQ(op->GetType(), c.type);
    EXPECT_EQ(op->GetInfo(), c.info) << c.type;
    BaseObject::Free(op);
  }
}

TEST_F(SplineObjectTest, TangentsAreAbsentUntilSized) {
  SplineObject* spline =
      ToSpline(headless::AddPointObject(doc_, "s", {Vector(1, 0, 0), Vector(2, 0, 0)}, nullptr, Ospline));
  EXPECT_EQ(spline->GetTangentCount(), 0);
  EXPECT_EQ(spline->GetTangentW(), nullptr);
  EXPECT_EQ(spline->GetTangentR(), nullptr);

  // Sizing to 3 while the spline has 2 points shows the two counts are independent; new tangents
  // start as zero vectors on both sides.
  ASSERT_TRUE(spline->ResizeTangents(3));
  EXPECT_EQ(spline->GetTangentCount(), 3);
  ASSERT_NE(spline->GetTangentW(), nullptr);
  EXPECT_EQ(spline->GetTangentR()[2].vl, Vector());
  EXPECT_EQ(spline->GetTangentR()[2].vr, Vector());
  EXPECT_EQ(spline->GetPointCount(), 2) << "tangents are sized apart from the points";

  // A negative size is refused and the existing 3 tangents are kept.
  EXPECT_FALSE(spline->ResizeTangents(-1));
  EXPECT_EQ(spline->GetTangentCount(), 3);
  // Sizing to 0 releases the array, so the write pointer is nullptr again as it was before any
  // sizing.
  ASSERT_TRUE(spline->ResizeTangents(0));
  EXPECT_EQ(spline->GetTangentW(), nullptr);
}

TEST_F(SplineObjectTest, TangentsRoundTripThroughASceneFile) {
  SplineObject* with =
      ToSpline(headless::AddPointObject(doc_, "with", {Vector(1, 2, 3), Vector(4, 5, 6)}, nullptr, Ospline));
  with->ResizeTangents(2);
  // Every side of every tangent gets a distinct value, so a swapped entry or swapped side would
  // show after reload.
  with->GetTangentW()[0] = Tangent{Vector(-1, 0, 0), Vector(1, 0, 0)};
  with->GetTangentW()[1] = Tangent{Vector(0, -2, 0.5f), Vector(0, 2, -0.5f)};
  // A second spline with no tangents checks that an absent array stays absent through the file.
  headless::AddPointObject(doc_, "without", {Vector(7, 8, 9)}, nullptr, Ospline);

  std::string error;
  BaseDocument* loaded = headless::SaveAndReload(doc_, &error);
  ASSERT_NE(loaded, nullptr) << error;
  BaseObject* first = loaded->GetFirstObject();
  ASSERT_NE(first, nullptr);
  // The flag is checked before ToSpline, because the cast is only meaningful for an object that is
  // a spline.
  ASSERT_TRUE(first->GetInfo() & OBJECT_ISSPLINE);
  SplineObject* back = ToSpline(first);
  EXPECT_EQ(headless::Points(back), (std::vector<Vector>{Vector(1, 2, 3), Vector(4, 5, 6)}));
  ASSERT_EQ(back->GetTangentCount(), 2);
  EXPECT_EQ(back->GetTangentR()[1].vl, Vector(0, -2, 0.5f));
  EXPECT_EQ(back->GetTangentR()[1].vr, Vector(0, 2, -0.5f));
  EXPECT_EQ(back->GetTangentR()[0].vr, Vector(1, 0, 0));

  ASSERT_NE(first->GetNext(), nullptr);
  // The second object is "without", whose tangent read pointer must still be nullptr after reload.
  EXPECT_EQ(ToSpline(first->GetNext())->GetTangentR(), nullptr);
}

TEST_F(SplineObjectTest, HostileTangentCountsAreRefused) {
  // The marker's bytes let the test find the first tangent in the saved file by searching for
  // them.
  const Vector marker(12345.5f, -777.25f, 31.0f);
  SplineObject* spline = ToSpline(headless::AddPointObject(doc_, "s", {Vector(1, 2, 3)}, nullptr, Ospline));
  spline->ResizeTangents(1);
  spline->GetTangentW()[0].vl = marker;
  host::Bytes bytes;
  std::string error;
  ASSERT_TRUE(host::SaveDocument(doc_, &bytes, &error)) << error;

  // The count is the LONG item right before the first tangent's Vector item.
  unsigned char vectorItem[13] = {HYPERFILEVALUE_VECTOR};
  // The searched item is one type byte followed by the marker's 12 bytes, 13 in all.
  std::memcpy(vectorItem + 1, &marker, sizeof marker);
  const auto at = std::search(bytes.begin(), bytes.end(), vectorItem, vectorItem + sizeof vectorItem);
  ASSERT_NE(at, bytes.end());
  // The count's 4-byte value sits right before the vector item; for an item at offset 100, the
  // value starts at 96 and its type byte is at 95.
  const size_t count = static_cast<size_t>(at - bytes.begin()) - 4;
  ASSERT_EQ(bytes[count - 1], HYPERFILEVALUE_LONG);

  // A huge, a large, a too-large (2 where one tangent is stored) and a negative count must each
  // make the load fail with an error that names the tangent count.
  for (LONG hostile : {0x7FFFFFFF, 0x10000000, 2, -1}) {
    // Each hostile value patches a new copy, so every case starts from the unaltered file.
    host::Bytes patched = bytes;
    std::memcpy(&patched[count], &hostile, sizeof hostile);
    error.clear();
    EXPECT_EQ(host::LoadDocument(patched.data(), patched.size(), &error), nullptr) << hostile;
    EXPECT_NE(error.find("tangent count"), std::string::npos) << hostile << ": " << error;
  }
}

}  // namespace
