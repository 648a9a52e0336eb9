#ifndef MORPH_BASE_STORAGE_H
#define MORPH_BASE_STORAGE_H

#include "c4d.h"

// The rest shape of a point object: one position per point, in point order.
class MorphBaseStorage {
 public:
  MorphBaseStorage() = default;
  ~MorphBaseStorage();
  MorphBaseStorage(const MorphBaseStorage&) = delete;
  MorphBaseStorage& operator=(const MorphBaseStorage&) = delete;

  void Free();
  // Takes the object's points as the shape. Without memory for them the
  // old shape stays.
  void ReadFromObject(PointObject* object);
  // Writes the shape into the object's first points; the number written.
  LONG WriteToObject(PointObject* object) const;
  // Makes this an exact copy of source; FALSE (and this unchanged) without memory.
  Bool CopyFrom(const MorphBaseStorage& source);
  Bool Write(HyperFile* file) const;
  Bool Read(HyperFile* file);

  Vector* points = nullptr;
  // Negative only after reading a file that stores a negative count.
  LONG count = 0;

 private:
  // Puts a filled array of n positions in place of the old one.
  void Adopt(Vector* newPoints, LONG n);
};

inline MorphBaseStorage* ToBaseStorage(CustomDataType* data) { return reinterpret_cast<MorphBaseStorage*>(data); }
inline const MorphBaseStorage* ToBaseStorage(const CustomDataType* data) {
  return reinterpret_cast<const MorphBaseStorage*>(data);
}
inline const CustomDataType& AsCustomData(const MorphBaseStorage& storage) {
  return *reinterpret_cast<const CustomDataType*>(&storage);
}

#endif
