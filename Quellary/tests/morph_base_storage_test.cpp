/*
 * Tests MorphBaseStorage inside a headless host with the plug-in started. It covers writing to and
 * reading from point objects, the custom data type's copy, write and read callbacks, and a full
 * scene save and reload. The host's memory_control hooks fail chosen allocations and writes, so
 * the tests can check that a failure leaves the earlier shape in place. SetUp clears the captured
 * console before each test, so ConsoleText holds only what that test printed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Datatypes/MorphBaseStorage.h"
#include "Morph/QuellaryIds.h"
#include "headless/plugin_fixture.h"
#include "host/memory_control.h"

namespace {

using headless::ConsoleText;

class MorphBaseStorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plugin_.Started());
    doc_ = headless::NewActiveDocument();
    headless::ClearCaptures();
  }

  // Point i is (base + i, 2i, -i), so index 4 with base 7 is (11, 8, -4).
  PointObject* Object(LONG count, Real base = 0.0f) {
    std::vector<Vector> points;
    for (LONG i = 0; i < count; ++i) points.push_back(Vector(base + i, 2.0f * i, -1.0f * i));
    return headless::AddPointObject(doc_, "object", points);
  }

  // Point i of the filled shape is (base + i, 0, 0).
  static void Fill(MorphBaseStorage& storage, LONG count, Real base) {
    PointObject* source = static_cast<PointObject*>(BaseObject::Alloc(Opolygon));
    source->ResizeObject(count);
    for (LONG i = 0; i < count; ++i) source->GetPointW()[i] = Vector(base + i, 0.0f, 0.0f);
    storage.ReadFromObject(source);
    // BaseObject::Free takes a reference to a BaseObject pointer, hence the upcast variable.
    BaseObject* free = source;
    BaseObject::Free(free);
  }

  static std::string MismatchText() { return headless::Utf8(GeLoadString(IDS_POINT_COUNT_MISMATCH)); }

  headless::StartedPlugin plugin_{ODDMERE_PLUGIN_DIR, "Quellary", c4d_main};
  BaseDocument* doc_ = nullptr;
};

TEST_F(MorphBaseStorageTest, EmptyStorageWritesNothingAndReportsTheMismatch) {
  PointObject* object = Object(8);
  const std::vector<Vector> before = headless::Points(object);
  MorphBaseStorage storage;
  EXPECT_EQ(storage.WriteToObject(object), 0);
  EXPECT_EQ(headless::Points(object), before);
  EXPECT_EQ(ConsoleText(), std::vector<std::string>{MismatchText()});
}

TEST_F(MorphBaseStorageTest, WritesTheSmallerNumberOfPoints) {
  struct Case {
    LONG objectPoints;
    LONG written;
  };
  // Each case pairs an object size with the points written, the smaller of it and 10: 6 gives 6,
  // 12 gives 10 and 10 gives 10.
  for (const Case& c : {Case{6, 6}, Case{12, 10}, Case{10, 10}}) {
    SCOPED_TRACE(c.objectPoints);
    headless::ClearCaptures();
    MorphBaseStorage storage;
    Fill(storage, 10, 100.0f);
    PointObject* object = Object(c.objectPoints);
    const std::vector<Vector> before = headless::Points(object);
    EXPECT_EQ(storage.WriteToObject(object), c.written);
    const std::vector<Vector> after = headless::Points(object);
    for (LONG i = 0; i < c.objectPoints; ++i)
      EXPECT_EQ(after[i], i < c.written ? Vector(100.0f + i, 0.0f, 0.0f) : before[i]) << i;
    // Only the case with equal sizes prints no mismatch line.
    EXPECT_EQ(ConsoleText().size(), c.objectPoints == 10 ? 0u : 1u);
  }
}

TEST_F(MorphBaseStorageTest, ReadFromObjectTakesEveryPointAndEmptiesOnZero) {
  MorphBaseStorage storage;
  storage.ReadFromObject(Object(5, 7.0f));
  ASSERT_EQ(storage.count, 5);
  EXPECT_EQ(storage.points[4], Vector(11.0f, 8.0f, -4.0f));
  storage.ReadFromObject(Object(0));
  EXPECT_EQ(storage.count, 0);
  EXPECT_EQ(storage.points, nullptr);
}

TEST_F(MorphBaseStorageTest, AllocationFailureKeepsTheOldShape) {
  MorphBaseStorage storage;
  storage.ReadFromObject(Object(3, 1.0f));
  PointObject* larger = Object(4, 50.0f);
  // Fails the next allocation, and ReadFromObject must keep its 3 points. FailNthAllocation(0)
  // ends the injected failure.
  host::FailNthAllocation(1);
  storage.ReadFromObject(larger);
  host::FailNthAllocation(0);
  ASSERT_EQ(storage.count, 3);
  EXPECT_EQ(storage.points[2], Vector(3.0f, 4.0f, -2.0f));
}

class MorphBaseStorageDataTest : public MorphBaseStorageTest {
 protected:
  // Looks up the registered custom data type in the headless host by its id.
  CustomDataTypeClass* type_ = headless::DataTypeObject(ID_MORPHBASESTORAGEDATA);

  MorphBaseStorage* New() { return ToBaseStorage(type_->AllocData()); }
  void Delete(MorphBaseStorage* storage) { type_->FreeData(reinterpret_cast<CustomDataType*>(storage)); }
  CustomDataType* Raw(MorphBaseStorage* storage) { return reinterpret_cast<CustomDataType*>(storage); }
};

TEST_F(MorphBaseStorageDataTest, IdentifiesItself) {
  ASSERT_NE(type_, nullptr);
  EXPECT_EQ(type_->GetId(), 1016473);
  EXPECT_STREQ(type_->GetResourceSym(), "MorphBaseStorageData");
}

TEST_F(MorphBaseStorageDataTest, CopyDataResizesOrReusesTheDestination) {
  MorphBaseStorage* source = New();
  MorphBaseStorage* other = New();
  MorphBaseStorage* same = New();
  Fill(*source, 4, 10.0f);
  Fill(*other, 9, 0.0f);
  Fill(*same, 4, 0.0f);
  const Vector* reused = same->points;
  EXPECT_EQ(type_->Compare(Raw(source), Raw(other)), 0) << "values always compare equal";

  EXPECT_TRUE(type_->CopyData(Raw(source), Raw(other), nullptr));
  EXPECT_TRUE(type_->CopyData(Raw(source), Raw(same), nullptr));
  for (MorphBaseStorage* copy : {other, same}) {
    ASSERT_EQ(copy->count, 4);
    for (LONG i = 0; i < 4; ++i) EXPECT_EQ(copy->points[i], source->points[i]);
  }
  // A destination with the same count keeps its own point array.
  EXPECT_EQ(same->points, reused);
  for (MorphBaseStorage* s : {source, other, same}) Delete(s);
}

TEST_F(MorphBaseStorageDataTest, CopyDataEdgeCases) {
  MorphBaseStorage* storage = New();
  Fill(*storage, 3, 1.0f);
  const Vector* points = storage->points;
  // Copying onto itself succeeds and leaves both the array pointer and the count unchanged.
  EXPECT_TRUE(type_->CopyData(Raw(storage), Raw(storage), nullptr));
  EXPECT_EQ(storage->points, points);
  EXPECT_EQ(storage->count, 3);
  EXPECT_FALSE(type_->CopyData(nullptr, Raw(storage), nullptr));
  EXPECT_FALSE(type_->CopyData(Raw(storage), nullptr, nullptr));

  MorphBaseStorage* larger = New();
  Fill(*larger, 5, 9.0f);
  host::FailNthAllocation(1);
  // With the destination's resize failing, CopyData returns false and the destination keeps its 3
  // points.
  EXPECT_FALSE(type_->CopyData(Raw(larger), Raw(storage), nullptr));
  host::FailNthAllocation(0);
  EXPECT_EQ(storage->count, 3);
  EXPECT_EQ(storage->points[0], Vector(1.0f, 0.0f, 0.0f));
  Delete(storage);
  Delete(larger);
}

TEST_F(MorphBaseStorageDataTest, WritesCountThenPoints) {
  MorphBaseStorage* storage = New();
  // ItemsWritten captures what WriteData puts in a file. An empty storage writes only the count,
  // as a LONG 0.
  auto items = headless::ItemsWritten(ID_MORPHBASESTORAGEDATA, Raw(storage));
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].kind, HYPERFILEVALUE_LONG);
  EXPECT_EQ(items[0].value, "0");

  Fill(*storage, 2, 3.0f);
  items = headless::ItemsWritten(ID_MORPHBASESTORAGEDATA, Raw(storage));
  // Two points give three items: the count, then one vector per point.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].value, "2");
  EXPECT_EQ(items[1].kind, HYPERFILEVALUE_VECTOR);
  EXPECT_EQ(items[2].kind, HYPERFILEVALUE_VECTOR);
  Delete(storage);
}

TEST_F(MorphBaseStorageDataTest, WriteDataReportsAFailedWrite) {
  MorphBaseStorage* storage = New();
  Fill(*storage, 3, 0.0f);
  HyperFile file;
  host::BeginWrite(file);
  // The file is made to fail partway, before the count and all three points are written, and
  // WriteData must report false.
  host::FailWritesAfter(file, 2);
  EXPECT_FALSE(type_->WriteData(Raw(storage), &file));
  Delete(storage);
}

TEST_F(MorphBaseStorageDataTest, ReadDataTakesWellFormedValues) {
  MorphBaseStorage* storage = New();
  // ReadCustom feeds the items that the lambda writes to ReadData at the given level, here 0.
  EXPECT_TRUE(headless::ReadCustom(ID_MORPHBASESTORAGEDATA, Raw(storage), 0, [](HyperFile& f) {
    f.WriteLong(2);
    f.WriteVector(Vector(1, 2, 3));
    f.WriteVector(Vector(4, 5, 6));
  }));
  ASSERT_EQ(storage->count, 2);
  EXPECT_EQ(storage->points[1], Vector(4, 5, 6));

  // A negative count is kept as it stands, without points.
  EXPECT_TRUE(headless::ReadCustom(ID_MORPHBASESTORAGEDATA, Raw(storage), 0, [](HyperFile& f) { f.WriteLong(-7); }));
  EXPECT_EQ(storage->count, -7);
  EXPECT_EQ(storage->points, nullptr);

  // Below level 0 nothing is read.
  EXPECT_TRUE(headless::ReadCustom(ID_MORPHBASESTORAGEDATA, Raw(storage), -1, [](HyperFile& f) { f.WriteLong(1); }));
  EXPECT_EQ(storage->count, -7);
  Delete(storage);
}

TEST_F(MorphBaseStorageDataTest, ReadDataRefusesHostileValuesAndKeepsTheOldShape) {
  struct Case {
    const char* what;
    std::function<void(HyperFile&)> write;
  };
  // Each case writes a malformed stream: no count, a REAL where the LONG count belongs, a huge
  // count with one point, a count one above the points present, and LONGs where the second vector
  // belongs.
  const Case cases[] = {
      {"no count", [](HyperFile&) {}},
      {"count of another kind", [](HyperFile& f) { f.WriteReal(2.0f); }},
      {"huge count",
       [](HyperFile& f) {
         f.WriteLong(0x7FFFFFFF);
         f.WriteVector(Vector());
       }},
      {"count beyond the items",
       [](HyperFile& f) {
         f.WriteLong(3);
         f.WriteVector(Vector());
         f.WriteVector(Vector());
       }},
      {"point of another kind",
       [](HyperFile& f) {
         f.WriteLong(2);
         f.WriteVector(Vector());
         f.WriteLong(5);
         f.WriteLong(5);
         f.WriteLong(5);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MorphBaseStorage* storage = New();
    Fill(*storage, 2, 40.0f);
    const int64_t before = host::LiveAllocations();
    EXPECT_FALSE(headless::ReadCustom(ID_MORPHBASESTORAGEDATA, Raw(storage), 0, c.write));
    // ReadData must free whatever it allocated before failing, so the live allocation count is
    // unchanged and the two filled points remain, point 1 being (41, 0, 0).
    EXPECT_EQ(host::LiveAllocations(), before);
    ASSERT_EQ(storage->count, 2);
    EXPECT_EQ(storage->points[1], Vector(41.0f, 0.0f, 0.0f));
    Delete(storage);
  }
}

TEST_F(MorphBaseStorageDataTest, ReadDataWithoutMemoryKeepsTheOldShape) {
  MorphBaseStorage* storage = New();
  Fill(*storage, 1, 5.0f);
  // The allocation for the incoming point fails, so ReadData returns false and the old point (5,
  // 0, 0) stays.
  host::FailNthAllocation(1);
  EXPECT_FALSE(headless::ReadCustom(ID_MORPHBASESTORAGEDATA, Raw(storage), 0, [](HyperFile& f) {
    f.WriteLong(1);
    f.WriteVector(Vector(9, 9, 9));
  }));
  host::FailNthAllocation(0);
  EXPECT_EQ(storage->points[0], Vector(5.0f, 0.0f, 0.0f));
  Delete(storage);
}

TEST_F(MorphBaseStorageDataTest, BaseShapeSurvivesASceneSaveAndLoad) {
  PointObject* object = Object(1000, 0.25f);
  BaseTag* tag = headless::AddTag(object, ID_MORPHBASETAG);
  ASSERT_NE(tag, nullptr);
  // The tag's storage entry is a custom data value; ToBaseStorage turns it into the storage that
  // is filled from the object.
  auto* stored = ToBaseStorage(tag->GetDataInstance()->GetCustomDataType(ID_MORPH_STORAGE, ID_MORPHBASESTORAGEDATA));
  ASSERT_NE(stored, nullptr);
  stored->ReadFromObject(object);

  std::string error;
  // SaveAndReload sends the document through a file and reports any problem in error.
  BaseDocument* loaded = headless::SaveAndReload(doc_, &error);
  ASSERT_NE(loaded, nullptr) << error;
  BaseTag* loadedTag = loaded->GetFirstObject()->GetFirstTag();
  ASSERT_NE(loadedTag, nullptr);
  EXPECT_EQ(loadedTag->GetType(), ID_MORPHBASETAG);
  // The reloaded base tag reads as disabled. Since GetBool's default here is TRUE, the flag must
  // be stored as FALSE.
  EXPECT_FALSE(loadedTag->GetDataInstance()->GetBool(ID_TAG_ENABLED, TRUE));
  auto* back =
      ToBaseStorage(loadedTag->GetDataInstance()->GetCustomDataType(ID_MORPH_STORAGE, ID_MORPHBASESTORAGEDATA));
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->count, 1000);
  // All 1000 rest points must come back identical, point by point.
  for (LONG i = 0; i < 1000; ++i) ASSERT_EQ(back->points[i], stored->points[i]) << i;
}

}  // namespace
