#ifndef MORPH_TARGET_STORAGE_H
#define MORPH_TARGET_STORAGE_H

#include "BaseClasses/TinyListOf.h"
#include "c4d.h"

// A morph target: the differences of a shape from its base shape, one for
// each point that moved, kept in ascending order of point index. Deltas
// that share an index keep their list order.
class MorphTargetStorage {
 public:
  class MorphDelta : public TinyListNodeOf<MorphDelta> {
   public:
    void CopyFields(MorphDelta* destination) const;

    LONG index = 0;
    Vector delta;
  };

  MorphTargetStorage() = default;
  MorphTargetStorage(const MorphTargetStorage&) = delete;
  MorphTargetStorage& operator=(const MorphTargetStorage&) = delete;

  MorphDelta* GetFirstDelta() const { return deltas.GetFirst(); }

  // Replaces the deltas with the differences of the object's points from the
  // base tag's rest shape. The old deltas stay when the point counts differ
  // or memory runs out.
  void BuildFromObject(PointObject* object, BaseTag* baseTag);
  // Adds each delta times strength to the object's point of its index; those
  // outside the object's points are skipped and reported once.
  void AddDeltas(PointObject* object, Real strength) const;
  // The first delta in list order with that index, or null.
  MorphDelta* FindDelta(LONG index) const;
  // Behind every delta whose index is not greater than its own.
  void InsertSorted(MorphDelta* delta);
  void DeleteDelta(MorphDelta* delta);
  // Gives the delta a new index and puts it back in order.
  void RenumberDelta(MorphDelta* delta, LONG index);
  // Puts the deltas back into ascending order of index after their indices
  // were changed; deltas with the same index keep their order.
  void SortByIndex();
  // Follows the host's renumbering of the object's points: interpolates new
  // points, averages welded ones, drops deleted ones and renumbers moved ones.
  void RemapPoints(const TranslationMaps* maps);

  // Makes this a copy of source; FALSE (and this unchanged) without memory.
  Bool CopyFrom(const MorphTargetStorage& source);
  Bool Write(HyperFile* file) const;
  // FALSE (and this unchanged) for a value the file does not hold in full.
  Bool Read(HyperFile* file);

  using DeltaList = TinyListOf<MorphDelta>;
  DeltaList deltas;

 private:
  static void MergeSortByIndex(DeltaList& list);
};

inline MorphTargetStorage* ToTargetStorage(CustomDataType* data) { return reinterpret_cast<MorphTargetStorage*>(data); }
inline const MorphTargetStorage* ToTargetStorage(const CustomDataType* data) {
  return reinterpret_cast<const MorphTargetStorage*>(data);
}
inline const CustomDataType& AsCustomData(const MorphTargetStorage& storage) {
  return *reinterpret_cast<const CustomDataType*>(&storage);
}

#endif
