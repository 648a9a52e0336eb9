#ifndef C4D_HYPERFILE_H
#define C4D_HYPERFILE_H

#include "c4d_string.h"
#include "ge_vector.h"

// Kinds of items in a HyperFile.
enum HyperFileValue : LONG {
  HYPERFILEVALUE_NONE = 0,
  HYPERFILEVALUE_LONG = 1,
  HYPERFILEVALUE_LLONG = 2,
  HYPERFILEVALUE_REAL = 3,
  HYPERFILEVALUE_BOOL = 4,
  HYPERFILEVALUE_VECTOR = 5,
  HYPERFILEVALUE_STRING = 6,
  HYPERFILEVALUE_MEMORY = 7,
};

// A stream of typed items in a scene file. A read returns FALSE and leaves its
// target unchanged when the next item is missing or of another kind; after a
// failed read every further read fails too. A failed write makes every later
// write fail.
class C4D_API HyperFile {
 public:
  HyperFile();
  ~HyperFile();
  HyperFile(const HyperFile&) = delete;
  HyperFile& operator=(const HyperFile&) = delete;

  Bool WriteLong(LONG value);
  Bool WriteLLong(LLONG value);
  Bool WriteReal(Real value);
  Bool WriteBool(Bool value);
  Bool WriteVector(const Vector& value);
  Bool WriteString(const String& value);

  Bool ReadLong(LONG* value);
  Bool ReadLLong(LLONG* value);
  Bool ReadReal(Real* value);
  Bool ReadBool(Bool* value);
  Bool ReadVector(Vector* value);
  Bool ReadString(String* value);

  // A run of count Vector items, the same items as count single calls; a
  // failed run read leaves all of values unchanged.
  Bool WriteVectors(const Vector* values, LONG count);
  Bool ReadVectors(Vector* values, LONG count);

  // The most items of this kind that the rest of the file could hold: a
  // bound for counts read from the file before anything is allocated.
  LLONG MaxItemsLeft(HyperFileValue kind) const;
  // TRUE once a read or write has failed.
  Bool GetError() const;

  struct Impl;
  Impl* GetImpl() const { return impl_; }

 private:
  Impl* impl_;
};

#endif
