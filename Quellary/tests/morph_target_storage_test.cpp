/*
 * Tests MorphTargetStorage, the index-sorted list of point differences a target tag holds:
 * building it from an object against a base, adding scaled differences to points, searching,
 * inserting and sorting, and, through its registered custom data type, copying, writing and
 * reading. Failure cases take a count of live allocations, make the host fail the nth allocation
 * or stop writing after n items, and then check that the old deltas stay and the count returns to
 * where it was. Each test gets a started plugin and a fresh active document; storages made through
 * the data type are freed with Delete.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Datatypes/MorphBaseStorage.h"
#include "Datatypes/MorphTargetStorage.h"
#include "Morph/QuellaryIds.h"
#include "headless/plugin_fixture.h"
#include "host/memory_control.h"
#include "target_test_support.h"

namespace {

using headless::ConsoleText;
using targettest::Append;
using targettest::DeltaList;
using targettest::Deltas;

class MorphTargetStorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plugin_.Started());
    doc_ = headless::NewActiveDocument();
    headless::ClearCaptures();
  }

  PointObject* Object(LONG count) {
    std::vector<Vector> points;
    // Point i sits at (i, 2i, -i), so the points differ from one another.
    for (LONG i = 0; i < count; ++i) points.push_back(Vector(1.0f * i, 2.0f * i, -1.0f * i));
    return headless::AddPointObject(doc_, "object", points);
  }

  // A base tag on the object that holds the object's current points.
  static BaseTag* BaseTagOf(PointObject* object) {
    BaseTag* tag = headless::AddTag(object, ID_MORPHBASETAG);
    // ReadFromObject copies the current points into the base storage without pressing the record
    // button.
    ToBaseStorage(tag->GetDataInstance()->GetCustomDataType(ID_MORPH_STORAGE, ID_MORPHBASESTORAGEDATA))
        ->ReadFromObject(object);
    return tag;
  }

  static std::string OutOfRangeText() { return headless::Utf8(GeLoadString(IDS_DELTA_OUT_OF_RANGE)); }

  headless::StartedPlugin plugin_{ODDMERE_PLUGIN_DIR, "Quellary", c4d_main};
  BaseDocument* doc_ = nullptr;
};

TEST_F(MorphTargetStorageTest, BuildFromObjectKeepsOnlyDifferencesBeyondTheThreshold) {
  PointObject* object = Object(10);
  BaseTag* base = BaseTagOf(object);
  Vector* points = object->GetPointW();
  // Changes of 0.002 on one axis are kept; 0.0005 on one axis and 0.0009 on two axes fall under
  // the threshold and are dropped.
  points[3] += Vector(0.0f, 0.002f, 0.0f);
  points[5] += Vector(0.0f, 0.0f, -0.002f);
  points[7] += Vector(0.0005f, 0.0f, 0.0f);
  points[8] += Vector(-0.0009f, 0.0009f, 0.0f);

  MorphTargetStorage storage;
  Append(storage, {{1, Vector(9, 9, 9)}});
  // The earlier delta at index 1 is gone afterwards, so a successful build replaces the whole
  // list.
  storage.BuildFromObject(object, base);
  const Vector* rest =
      ToBaseStorage(base->GetDataInstance()->GetCustomDataType(ID_MORPH_STORAGE, ID_MORPHBASESTORAGEDATA))->points;
  EXPECT_EQ(Deltas(storage), (DeltaList{{3, points[3] - rest[3]}, {5, points[5] - rest[5]}}));
}

TEST_F(MorphTargetStorageTest, BuildFromObjectLeavesTheDeltasWhenItCannotBuild) {
  PointObject* ten = Object(10);
  BaseTag* base = BaseTagOf(ten);
  ten->GetPointW()[2] += Vector(1, 0, 0);
  ten->GetPointW()[4] += Vector(1, 0, 0);
  PointObject* nine = Object(9);
  PointObject* none = Object(0);
  BaseTag* emptyBase = BaseTagOf(none);
  BaseTag* otherTag = headless::AddTag(Object(10), ID_MORPHTARGETTAG);

  struct Case {
    const char* what;
    PointObject* object;
    BaseTag* base;
    // Zero injects no failure; 2 makes the second allocation fail, the one for the second delta.
    int64_t failingAllocation;
  };
  const Case cases[] = {
      {"fewer points than the base", nine, base, 0},
      {"no object", nullptr, base, 0},
      {"no base tag", ten, nullptr, 0},
      {"a tag without base storage", ten, otherTag, 0},
      {"a base without positions", none, emptyBase, 0},
      {"no memory for the second delta", ten, base, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MorphTargetStorage storage;
    const DeltaList old = {{1, Vector(9, 9, 9)}, {6, Vector(1, 2, 3)}};
    Append(storage, old);
    // Counted before the build, so any node made before a failure must be freed again for the
    // counts to match.
    const int64_t live = host::LiveAllocations();
    host::FailNthAllocation(c.failingAllocation);
    storage.BuildFromObject(c.object, c.base);
    // Reset before the checks so their own allocations cannot fail.
    host::FailNthAllocation(0);
    EXPECT_EQ(Deltas(storage), old);
    EXPECT_EQ(host::LiveAllocations(), live);
  }
}

TEST_F(MorphTargetStorageTest, AddDeltasSkipsAndReportsIndicesOutsideThePoints) {
  PointObject* object = Object(10);
  const std::vector<Vector> before = headless::Points(object);
  MorphTargetStorage storage;
  // Indices -1, 10 and 12 fall outside the ten points; only index 2 moves, by (2, 4, -6) times 0.5
  // = (1, 2, -3), and the console gets one message for the whole call.
  Append(storage, {{-1, Vector(5, 5, 5)}, {2, Vector(2, 4, -6)}, {10, Vector(5, 5, 5)}, {12, Vector(5, 5, 5)}});
  storage.AddDeltas(object, 0.5f);
  std::vector<Vector> expected = before;
  expected[2] += Vector(1, 2, -3);
  EXPECT_EQ(headless::Points(object), expected);
  EXPECT_EQ(ConsoleText(), std::vector<std::string>{OutOfRangeText()});

  headless::ClearCaptures();
  MorphTargetStorage inside;
  Append(inside, {{0, Vector(1, 0, 0)}, {9, Vector(0, 1, 0)}});
  inside.AddDeltas(object, 2.0f);
  // A null object changes nothing and prints nothing.
  inside.AddDeltas(nullptr, 1.0f);
  EXPECT_EQ(headless::Points(object)[9], before[9] + Vector(0, 2, 0));
  EXPECT_TRUE(ConsoleText().empty());

  // An object with no points puts both indices out of range, yet still one message is printed.
  inside.AddDeltas(Object(0), 1.0f);
  EXPECT_EQ(ConsoleText(), std::vector<std::string>{OutOfRangeText()});
}

TEST_F(MorphTargetStorageTest, FindDeltaAndInsertSortedKeepTheListOrder) {
  MorphTargetStorage storage;
  Append(storage, {{1, Vector(1, 0, 0)}, {3, Vector(3, 0, 0)}, {3, Vector(3, 1, 0)}});
  // With two deltas at index 3, FindDelta returns the first one in the list.
  EXPECT_EQ(storage.FindDelta(3)->delta, Vector(3, 0, 0));
  EXPECT_EQ(storage.FindDelta(2), nullptr);
  for (const auto& [index, delta] : DeltaList{{3, Vector(3, 2, 0)}, {0, Vector()}, {9, Vector()}, {2, Vector()}}) {
    auto* d = NewObj<MorphTargetStorage::MorphDelta>();
    d->index = index;
    d->delta = delta;
    storage.InsertSorted(d);
  }
  // A null node is ignored and leaves the list as it was.
  storage.InsertSorted(nullptr);
  EXPECT_EQ(Deltas(storage), (DeltaList{{0, Vector()},
                                        {1, Vector(1, 0, 0)},
                                        {2, Vector()},
                                        {3, Vector(3, 0, 0)},
                                        {3, Vector(3, 1, 0)},
                                        {3, Vector(3, 2, 0)},
                                        {9, Vector()}}));
}

TEST_F(MorphTargetStorageTest, SortByIndexKeepsTheOrderOfEqualIndices) {
  MorphTargetStorage storage;
  DeltaList scrambled;
  // (i * 17) % 7 - 2 gives indices from -2 to 4, each many times (i = 1 gives 17 % 7 - 2 = 1); the
  // stable sort of the same list is the expected order, so equal indices must keep the order they
  // were appended in.
  for (LONG i = 0; i < 41; ++i) scrambled.emplace_back((i * 17) % 7 - 2, Vector(Real(i), 0, 0));
  Append(storage, scrambled);
  storage.SortByIndex();
  DeltaList expected = scrambled;
  std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  EXPECT_EQ(Deltas(storage), expected);
}

class MorphTargetStorageDataTest : public MorphTargetStorageTest {
 protected:
  // Looked up by id; AllocData and FreeData of this type make and free every storage in these
  // tests.
  CustomDataTypeClass* type_ = headless::DataTypeObject(ID_MORPHTARGETSTORAGEDATA);

  MorphTargetStorage* New(const DeltaList& deltas = {}) {
    MorphTargetStorage* storage = ToTargetStorage(type_->AllocData());
    Append(*storage, deltas);
    return storage;
  }
  void Delete(MorphTargetStorage* storage) { type_->FreeData(Raw(storage)); }
  static CustomDataType* Raw(MorphTargetStorage* storage) { return reinterpret_cast<CustomDataType*>(storage); }

  // write fills a hyperfile with the items, which ReadCustom then reads into storage at the given
  // level.
  Bool Read(MorphTargetStorage* storage, const std::function<void(HyperFile&)>& write, LONG level = 0) {
    return headless::ReadCustom(ID_MORPHTARGETSTORAGEDATA, Raw(storage), level, write);
  }

  const DeltaList three_ = {{3, Vector(1, 2, 3)}, {8, Vector(-4, 5, 0.25f)}, {8, Vector(7, 7, 7)}};
};

TEST_F(MorphTargetStorageDataTest, IdentifiesItself) {
  ASSERT_NE(type_, nullptr);
  EXPECT_EQ(type_->GetId(), 1016474);
  EXPECT_STREQ(type_->GetResourceSym(), "MorphTargetStorageData");
  MorphTargetStorage* a = New(three_);
  MorphTargetStorage* b = New();
  // A storage with three deltas and an empty one compare as 0, so Compare does not tell contents
  // apart.
  EXPECT_EQ(type_->Compare(Raw(a), Raw(b)), 0);
  Delete(a);
  Delete(b);
}

TEST_F(MorphTargetStorageDataTest, CopyDataReplacesTheDestinationWithClones) {
  MorphTargetStorage* source = New(three_);
  MorphTargetStorage* destination = New({{1, Vector(1, 1, 1)}});
  EXPECT_TRUE(type_->CopyData(Raw(source), Raw(destination), nullptr));
  EXPECT_EQ(Deltas(*destination), three_);
  // Different first nodes show the destination holds clones, not the source's nodes.
  EXPECT_NE(destination->GetFirstDelta(), source->GetFirstDelta());

  const MorphTargetStorage::MorphDelta* first = source->GetFirstDelta();
  // Copying a storage onto itself keeps its very nodes and its list.
  EXPECT_TRUE(type_->CopyData(Raw(source), Raw(source), nullptr));
  EXPECT_EQ(Deltas(*source), three_);
  EXPECT_EQ(source->GetFirstDelta(), first);
  EXPECT_FALSE(type_->CopyData(nullptr, Raw(source), nullptr));
  EXPECT_FALSE(type_->CopyData(Raw(source), nullptr, nullptr));
  Delete(source);
  Delete(destination);
}

TEST_F(MorphTargetStorageDataTest, CopyDataFailsWholeWhenACloneFails) {
  MorphTargetStorage* source = New(three_);
  const DeltaList old = {{1, Vector(1, 1, 1)}};
  MorphTargetStorage* destination = New(old);
  const int64_t live = host::LiveAllocations();
  // The second allocation fails partway through cloning; the destination must keep its one old
  // delta and no clone may stay allocated.
  host::FailNthAllocation(2);
  EXPECT_FALSE(type_->CopyData(Raw(source), Raw(destination), nullptr));
  host::FailNthAllocation(0);
  EXPECT_EQ(Deltas(*destination), old);
  EXPECT_EQ(host::LiveAllocations(), live);
  Delete(source);
  Delete(destination);
}

TEST_F(MorphTargetStorageDataTest, WritesTheCountThenIndexAndDeltaOfEach) {
  MorphTargetStorage* storage = New();
  // Records the kind and printed value of each item written; an empty storage writes only its
  // count.
  auto items = headless::ItemsWritten(ID_MORPHTARGETSTORAGEDATA, Raw(storage));
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].kind, HYPERFILEVALUE_LONG);
  EXPECT_EQ(items[0].value, "0");

  Append(*storage, {{3, Vector(1, 2, 3)}, {8, Vector(-4, 5, 0.25f)}});
  items = headless::ItemsWritten(ID_MORPHTARGETSTORAGEDATA, Raw(storage));
  const std::vector<std::pair<HyperFileValue, std::string>> expected = {
      {HYPERFILEVALUE_LONG, "2"},
      {HYPERFILEVALUE_LONG, "3"},
      {HYPERFILEVALUE_VECTOR, "1.000000 2.000000 3.000000"},
      {HYPERFILEVALUE_LONG, "8"},
      {HYPERFILEVALUE_VECTOR, "-4.000000 5.000000 0.250000"}};
  ASSERT_EQ(items.size(), expected.size());
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].kind, expected[i].first) << i;
    EXPECT_EQ(items[i].value, expected[i].second) << i;
  }
  Delete(storage);
}

TEST_F(MorphTargetStorageDataTest, WriteDataReportsAFailedWrite) {
  MorphTargetStorage* storage = New(three_);
  // three_ writes 7 items, a count then an index and a vector per delta; stopping after 0, 1, 2 or
  // 6 fails the count, the first index, the first vector or the last vector.
  for (int64_t written : {0, 1, 2, 6}) {
    HyperFile file;
    host::BeginWrite(file);
    host::FailWritesAfter(file, written);
    EXPECT_FALSE(type_->WriteData(Raw(storage), &file)) << written;
  }
  Delete(storage);
}

TEST_F(MorphTargetStorageDataTest, ReadDataTakesWellFormedValues) {
  MorphTargetStorage* storage = New({{1, Vector(1, 1, 1)}});
  EXPECT_TRUE(Read(storage, [](HyperFile& f) {
    f.WriteLong(2);
    f.WriteLong(4);
    f.WriteVector(Vector(1, 2, 3));
    f.WriteLong(4);
    f.WriteVector(Vector(4, 5, 6));
  }));
  EXPECT_EQ(Deltas(*storage), (DeltaList{{4, Vector(1, 2, 3)}, {4, Vector(4, 5, 6)}}));

  // Below level 0 nothing is read.
  EXPECT_TRUE(Read(
      storage, [](HyperFile&) {}, -1));
  EXPECT_EQ(Deltas(*storage).size(), 2u);
  // Zero and negative counts hold no deltas.
  for (LONG count : {0, -5}) {
    EXPECT_TRUE(Read(storage, [count](HyperFile& f) { f.WriteLong(count); }));
    EXPECT_TRUE(Deltas(*storage).empty());
  }
  Delete(storage);
}

TEST_F(MorphTargetStorageDataTest, ReadDataSortsDeltasThatArriveOutOfOrder) {
  MorphTargetStorage* storage = New();
  // Index -1 is kept, so reading does no range check; equal indices keep their file order after
  // the sort.
  const DeltaList file = {{5, Vector(5, 0, 0)}, {2, Vector(2, 0, 0)}, {5, Vector(5, 1, 0)}, {-1, Vector()},
                          {2, Vector(2, 1, 0)}, {9, Vector()},        {0, Vector()}};
  EXPECT_TRUE(Read(storage, [&file](HyperFile& f) {
    f.WriteLong(static_cast<LONG>(file.size()));
    for (const auto& [index, delta] : file) {
      f.WriteLong(index);
      f.WriteVector(delta);
    }
  }));
  EXPECT_EQ(Deltas(*storage), (DeltaList{{-1, Vector()},
                                         {0, Vector()},
                                         {2, Vector(2, 0, 0)},
                                         {2, Vector(2, 1, 0)},
                                         {5, Vector(5, 0, 0)},
                                         {5, Vector(5, 1, 0)},
                                         {9, Vector()}}));
  Delete(storage);
}

TEST_F(MorphTargetStorageDataTest, ReadDataRefusesHostileValuesAndKeepsTheOldDeltas) {
  struct Case {
    const char* what;
    std::function<void(HyperFile&)> write;
  };
  const Case cases[] = {
      {"no count", [](HyperFile&) {}},
      {"count of another kind", [](HyperFile& f) { f.WriteReal(1.0f); }},
      {"huge count",
       [](HyperFile& f) {
         // A count far beyond the one item in the file must fail without leaving any allocation
         // behind.
         f.WriteLong(0x7FFFFFFF);
         f.WriteLong(1);
         f.WriteVector(Vector());
       }},
      {"count beyond the items",
       [](HyperFile& f) {
         f.WriteLong(3);
         for (int i = 0; i < 2; ++i) {
           f.WriteLong(i);
           f.WriteVector(Vector());
         }
       }},
      {"index of another kind",
       [](HyperFile& f) {
         f.WriteLong(1);
         f.WriteReal(1.0f);
         f.WriteVector(Vector());
       }},
      {"delta missing",
       [](HyperFile& f) {
         // LONG items stand where the delta's vector is expected.
         f.WriteLong(1);
         f.WriteLong(1);
         f.WriteLong(1);
         f.WriteLong(1);
       }},
      {"delta of another kind",
       [](HyperFile& f) {
         f.WriteLong(1);
         f.WriteLong(1);
         f.WriteString("xyzxyzxyzxyz");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MorphTargetStorage* storage = New(three_);
    const int64_t live = host::LiveAllocations();
    // Every case fails, returns the allocation count to where it was and leaves three_ in place.
    EXPECT_FALSE(Read(storage, c.write));
    EXPECT_EQ(host::LiveAllocations(), live);
    EXPECT_EQ(Deltas(*storage), three_);
    Delete(storage);
  }
}

TEST_F(MorphTargetStorageDataTest, ReadDataWithoutMemoryKeepsTheOldDeltas) {
  MorphTargetStorage* storage = New(three_);
  const int64_t live = host::LiveAllocations();
  // The second allocation fails while two deltas are read; the old list must stay whole.
  host::FailNthAllocation(2);
  EXPECT_FALSE(Read(storage, [](HyperFile& f) {
    f.WriteLong(2);
    for (LONG i = 0; i < 2; ++i) {
      f.WriteLong(i);
      f.WriteVector(Vector());
    }
  }));
  host::FailNthAllocation(0);
  EXPECT_EQ(host::LiveAllocations(), live);
  EXPECT_EQ(Deltas(*storage), three_);
  Delete(storage);
}

TEST_F(MorphTargetStorageDataTest, TargetSurvivesASceneSaveAndLoad) {
  BaseTag* tag = headless::AddTag(Object(20), ID_MORPHTARGETTAG);
  ASSERT_NE(tag, nullptr);
  MorphTargetStorage* storage = New();
  DeltaList deltas;
  // Indices i / 2 * 3 give 0, 0, 3, 3, 6, 6 and on up to 747, far past the 20 points, and 1 / (i +
  // 1) gives fractions that must come back exact.
  for (LONG i = 0; i < 500; ++i) deltas.emplace_back(i / 2 * 3, Vector(0.5f * i, -0.25f * i, 1.0f / (i + 1)));
  Append(*storage, deltas);
  tag->GetDataInstance()->SetData(ID_MORPH_STORAGE, GeData(ID_MORPHTARGETSTORAGEDATA, AsCustomData(*storage)));
  // The storage is freed right after SetData, so the check after the reload depends on the tag
  // keeping deltas of its own.
  Delete(storage);

  std::string error;
  // Writes doc_ and reads it back as a separate document; error holds the message when that fails.
  BaseDocument* loaded = headless::SaveAndReload(doc_, &error);
  ASSERT_NE(loaded, nullptr) << error;
  BaseTag* loadedTag = loaded->GetFirstObject()->GetFirstTag();
  ASSERT_NE(loadedTag, nullptr);
  EXPECT_EQ(loadedTag->GetType(), ID_MORPHTARGETTAG);
  const MorphTargetStorage* back =
      ToTargetStorage(loadedTag->GetDataInstance()->GetCustomDataType(ID_MORPH_STORAGE, ID_MORPHTARGETSTORAGEDATA));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Deltas(*back), deltas);
}

}  // namespace
