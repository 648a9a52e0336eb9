#ifndef MORPH_DELTA_INDEX_H
#define MORPH_DELTA_INDEX_H

#include "MorphTargetStorage.h"

// The deltas of a storage grouped by index while RemapPoints renumbers them,
// so that each step costs a binary search instead of a walk over the list.
// The deltas of one index form a queue in list order: its front is what
// FindDelta finds on the sorted list, and a delta that joins the index goes
// to the back, where InsertSorted puts it.
class MorphDeltaIndex {
 public:
  using MorphDelta = MorphTargetStorage::MorphDelta;

  MorphDeltaIndex() = default;
  // Puts the deltas back into the list, in ascending order of index.
  ~MorphDeltaIndex();
  MorphDeltaIndex(const MorphDeltaIndex&) = delete;
  MorphDeltaIndex& operator=(const MorphDeltaIndex&) = delete;

  // Takes the deltas out of the sorted list, with room for every new index
  // and every new delta that the point-map records can bring. FALSE, and the
  // list untouched, without memory.
  Bool Build(MorphTargetStorage::DeltaList& deltas, const TransMapData* records, LONG recordCount);

  MorphDelta* FindDelta(LONG index) const;
  // For a new delta whose index is the new index of one of the records.
  void InsertSorted(MorphDelta* delta);
  // For the delta that FindDelta returned for its index.
  void DeleteDelta(MorphDelta* delta);
  // For the delta that FindDelta returned for its index; the new index is
  // the new index of one of the records.
  void RenumberDelta(MorphDelta* delta, LONG index);

 private:
  struct Group {
    LONG index;
    LLONG front;  // entries; -1 when the group is empty
    LLONG back;
  };
  struct Entry {
    MorphDelta* delta;
    LLONG next;  // the following entry of the group, or -1
  };

  Group* FindGroup(LONG index) const;
  void PushBack(Group* group, LLONG entry);
  LLONG PopFront(Group* group);
  void Release();

  MorphTargetStorage::DeltaList* list_ = nullptr;
  Group* groups_ = nullptr;
  LLONG groupCount_ = 0;
  Entry* entries_ = nullptr;
  LLONG entryCount_ = 0;
};

#endif
