/*
 * Tests headless::SameSceneFile, which compares two HyperFile byte streams item by item. It allows
 * the LLONG values to be renumbered only by a consistent one-to-one mapping, and where receives
 * the place of the first difference. Written opens a HyperFile for writing, runs a Writer and
 * returns the bytes. Writers compose, so the same items can also be wrapped in a block.
 */
#include "headless/scene_compare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "c4d.h"
#include "host/hyperfile_io.h"

namespace {

using Writer = std::function<void(HyperFile&)>;

host::Bytes Written(const Writer& write) {
  HyperFile file;
  host::BeginWrite(file);
  write(file);
  return host::WrittenBytes(file);
}

Writer Serials(LLONG first, LLONG second) {
  return [=](HyperFile& f) {
    f.WriteString(String("cube"));
    f.WriteLLong(first);
    f.WriteLLong(second);
  };
}

Writer InBlock(const Writer& inner) {
  return [=](HyperFile& f) {
    const size_t mark = host::BeginBlock(f);
    inner(f);
    host::EndBlock(f, mark);
  };
}

Writer Value(Real value) {
  return [=](HyperFile& f) { f.WriteReal(value); };
}

// Merging 7 and 9 into 101, or splitting 7 into 101 and 102, breaks the one-to-one mapping. A
// float one bit apart, an extra item or a LONG in place of a Real also differ.
TEST(SceneCompareTest, SerialsMayBeRenumberedOneToOneAndNothingElseMayDiffer) {
  struct Case {
    const char* what;
    Writer a;
    Writer b;
    bool same;
  } cases[] = {
      {"serials renumbered", Serials(7, 9), Serials(101, 230), true},
      {"a repeated serial renumbered", Serials(7, 7), Serials(101, 101), true},
      {"two serials made one", Serials(7, 9), Serials(101, 101), false},
      {"one serial made two", Serials(7, 7), Serials(101, 102), false},
      {"serials renumbered inside a block", InBlock(Serials(7, 9)), InBlock(Serials(3, 4)), true},
      {"the last bit of a value", Value(0.1f), Value(std::nextafter(0.1f, 1.0f)), false},
      {"an item more", Value(1),
       [](HyperFile& f) {
         f.WriteReal(1);
         f.WriteReal(1);
       },
       false},
      {"another kind", Value(1), [](HyperFile& f) { f.WriteLong(1); }, false},
  };
  for (const Case& c : cases) {
    std::string where;
    EXPECT_EQ(headless::SameSceneFile(Written(c.a), Written(c.b), &where), c.same) << c.what << ": " << where;
  }
}

// A trailing byte that is no item is compared raw, so 0x7f against 0x7e differs, while a stream
// compared with itself still matches.
TEST(SceneCompareTest, TrailingBytesThatAreNoItemsAreComparedAsTheyAre) {
  host::Bytes a = Written(Value(1));
  host::Bytes b = a;
  a.push_back(0x7f);
  b.push_back(0x7e);
  EXPECT_FALSE(headless::SameSceneFile(a, b, nullptr));
  EXPECT_TRUE(headless::SameSceneFile(a, a, nullptr));
}

}  // namespace
