/*
 * Round-trip tests for the host's HyperFile. Each test writes items into an in-memory file, takes
 * its bytes with host::WrittenBytes and reads them back through host::BeginRead, sometimes after
 * editing the bytes to build broken input. They pin the reader's rules: kinds must match, and a
 * failed read leaves its target and poisons every later read. Counts and blocks are checked
 * against the bytes left, and a run of vectors is the same items as single writes.
 */
#include <gtest/gtest.h>

#include "c4d.h"
#include "host/hyperfile_io.h"

namespace {

class HyperFileTest : public ::testing::Test {
 protected:
  // Reads back what write put into a file.
  template <typename Write>
  void Reopen(Write write) {
    HyperFile out;
    host::BeginWrite(out);
    write(out);
    // bytes_ is a member rather than a local because in_ keeps reading from its buffer after
    // Reopen returns.
    bytes_ = host::WrittenBytes(out);
    host::BeginRead(in_, bytes_.data(), bytes_.size());
  }

  host::Bytes bytes_;
  HyperFile in_;
};

TEST_F(HyperFileTest, EveryKindRoundTrips) {
  Reopen([](HyperFile& f) {
    f.WriteLong(-5);
    f.WriteLLong(1LL << 40);
    f.WriteReal(0.1f);
    f.WriteBool(TRUE);
    f.WriteVector(Vector(1, -2, 3.5f));
    f.WriteString(String("x\xE9"));
  });
  LONG l = 0;
  LLONG ll = 0;
  Real r = 0;
  Bool b = FALSE;
  Vector v;
  String s;
  // Chained with && so the first failing read stops the rest; the reads follow the order of the
  // writes because a read of another kind fails.
  EXPECT_TRUE(in_.ReadLong(&l) && in_.ReadLLong(&ll) && in_.ReadReal(&r) && in_.ReadBool(&b) && in_.ReadVector(&v) &&
              in_.ReadString(&s));
  EXPECT_EQ(l, -5);
  EXPECT_EQ(ll, 1LL << 40);
  EXPECT_EQ(r, 0.1f);
  EXPECT_EQ(b, TRUE);
  EXPECT_EQ(v, Vector(1, -2, 3.5f));
  EXPECT_TRUE(s == String("x\xE9"));
  EXPECT_TRUE(host::AtEnd(in_));
  EXPECT_FALSE(in_.GetError());
}

TEST_F(HyperFileTest, AFailedReadLeavesItsTargetAndFailsEveryLaterRead) {
  Reopen([](HyperFile& f) {
    f.WriteReal(2.0f);
    f.WriteLong(3);
  });
  LONG l = 77;
  // The file starts with a Real item, so a LONG read meets the wrong kind and fails.
  EXPECT_FALSE(in_.ReadLong(&l));
  EXPECT_EQ(l, 77);
  Real r = 0;
  // A Real is next, yet the read fails: the first failure sticks for the rest of the file.
  EXPECT_FALSE(in_.ReadReal(&r));
  EXPECT_TRUE(in_.GetError());
}

TEST_F(HyperFileTest, ReadsPastTheEndFail) {
  Reopen([](HyperFile& f) { f.WriteLong(1); });
  // Dropping the last byte cuts the LONG's value short; BeginRead is called again so the reader
  // sees the new size.
  bytes_.pop_back();
  host::BeginRead(in_, bytes_.data(), bytes_.size());
  LONG l = 9;
  EXPECT_FALSE(in_.ReadLong(&l));
  EXPECT_EQ(l, 9);
}

TEST_F(HyperFileTest, AStringLongerThanTheFileIsRefused) {
  Reopen([](HyperFile& f) { f.WriteString(String("abc")); });
  // Raising the string's byte count makes it claim far more bytes than the few left in the file.
  bytes_[1] = 0xFF;  // count low byte
  bytes_[4] = 0x7F;  // count high byte
  host::BeginRead(in_, bytes_.data(), bytes_.size());
  String s("kept");
  EXPECT_FALSE(in_.ReadString(&s));
  EXPECT_TRUE(s == String("kept"));
}

TEST_F(HyperFileTest, MaxItemsLeftBoundsCounts) {
  Reopen([](HyperFile& f) {
    f.WriteVector(Vector());
    f.WriteVector(Vector());
    f.WriteLong(1);
  });
  // Worked: a vector item takes 13 bytes, as the write-limit test checks, and a LONG item five, so
  // 31 bytes remain; 31 / 13 rounds down to 2 vectors and 31 / 5 to 6 LONGs.
  EXPECT_EQ(in_.MaxItemsLeft(HYPERFILEVALUE_VECTOR), 2);
  EXPECT_EQ(in_.MaxItemsLeft(HYPERFILEVALUE_LONG), 6);
}

TEST_F(HyperFileTest, WritesFailFromTheChosenItemOn) {
  HyperFile out;
  host::BeginWrite(out);
  // Only one item may be written; every item after it fails and sets the error.
  host::FailWritesAfter(out, 1);
  EXPECT_TRUE(out.WriteLong(1));
  EXPECT_FALSE(out.WriteLong(2));
  EXPECT_FALSE(out.WriteVector(Vector()));
  EXPECT_TRUE(out.GetError());
  EXPECT_EQ(host::ListItems(host::WrittenBytes(out).data(), host::WrittenBytes(out).size()).size(), 1u);
}

TEST_F(HyperFileTest, BlocksKeepTheirReaderInside) {
  HyperFile out;
  host::BeginWrite(out);
  const size_t mark = host::BeginBlock(out);
  out.WriteLong(1);
  ASSERT_TRUE(host::EndBlock(out, mark));
  out.WriteLong(2);
  bytes_ = host::WrittenBytes(out);
  host::BeginRead(in_, bytes_.data(), bytes_.size());
  const unsigned char* block = nullptr;
  size_t size = 0;
  ASSERT_TRUE(host::ReadBlock(in_, &block, &size));
  HyperFile inner;
  host::BeginRead(inner, block, size);
  LONG l = 0;
  EXPECT_TRUE(inner.ReadLong(&l));
  // The inner reader ends at the block's last byte, so it cannot reach the LONG that follows the
  // block.
  EXPECT_FALSE(inner.ReadLong(&l));
  EXPECT_TRUE(in_.ReadLong(&l));
  EXPECT_EQ(l, 2);
}

TEST_F(HyperFileTest, ARunOfVectorsIsTheSameItemsAsSingleWrites) {
  const std::vector<Vector> values = {Vector(1, 2, 3), Vector(-0.0f, 1e30f, -7), Vector(0.5f, 0, 9)};
  HyperFile single;
  host::BeginWrite(single);
  single.WriteLong(3);
  for (const Vector& v : values) single.WriteVector(v);
  Reopen([&](HyperFile& f) {
    f.WriteLong(3);
    EXPECT_TRUE(f.WriteVectors(values.data(), 3));
  });
  EXPECT_EQ(bytes_, host::WrittenBytes(single));

  LONG count = 0;
  std::vector<Vector> read(3);
  EXPECT_TRUE(in_.ReadLong(&count) && in_.ReadVectors(read.data(), 3));
  EXPECT_EQ(read, values);
  EXPECT_TRUE(host::AtEnd(in_));
}

TEST_F(HyperFileTest, ARunReadThatMeetsAnotherItemOrTheEndChangesNothing) {
  struct Case {
    const char* name;
    LONG count;
    bool realInside;
  };
  for (const Case& c : {Case{"past the end", 3, false}, Case{"a Real inside", 2, true}}) {
    SCOPED_TRACE(c.name);
    Reopen([&](HyperFile& f) {
      f.WriteVector(Vector(1, 1, 1));
      if (c.realInside) f.WriteReal(2.0f);
      f.WriteVector(Vector(3, 3, 3));
    });
    std::vector<Vector> read(3, Vector(9, 9, 9));
    // A run read fails as a whole: each case meets a non-vector item or the end before count
    // vectors, and no element of read is touched.
    EXPECT_FALSE(in_.ReadVectors(read.data(), c.count));
    EXPECT_EQ(read, std::vector<Vector>(3, Vector(9, 9, 9)));
    EXPECT_TRUE(in_.GetError());
    // The error sticks, so even the single vector at the front can no longer be read.
    EXPECT_FALSE(in_.ReadVector(&read[0]));
  }
}

TEST_F(HyperFileTest, ARunCountsEachItemTowardsAWriteLimit) {
  const std::vector<Vector> values(4, Vector(1, 2, 3));
  HyperFile out;
  host::BeginWrite(out);
  host::FailWritesAfter(out, 2);
  EXPECT_FALSE(out.WriteVectors(values.data(), 4));
  // With a limit of two items the first two vectors land, 13 bytes each, and the rest of the run
  // is refused.
  EXPECT_EQ(host::WrittenBytes(out).size(), 2u * 13);
  EXPECT_FALSE(out.WriteVectors(values.data(), 1));
}

}  // namespace
