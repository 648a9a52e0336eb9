/*
 * Builds a short-lived index over a MorphTargetStorage delta list. Build collects the distinct
 * point indices into a sorted array of groups, then moves every delta out of the list into
 * per-group queues of entries linked by array position. The remap steps find, add, delete and
 * renumber deltas with binary searches over the groups, and the destructor links every queue back
 * into the list, group by group.
 */
#include "MorphDeltaIndex.h"

#include <algorithm>

MorphDeltaIndex::~MorphDeltaIndex() {
  // Groups are in ascending order of index and each queue keeps its order, so the list comes back
  // sorted and stable; after a failed Build, list_ is null and nothing is appended.
  if (list_) {
    for (LLONG g = 0; g < groupCount_; ++g)
      for (LLONG e = groups_[g].front; e >= 0; e = entries_[e].next) list_->Append(entries_[e].delta);
  }
  Release();
}

void MorphDeltaIndex::Release() {
  DeleteMem(groups_);
  DeleteMem(entries_);
  groupCount_ = 0;
  entryCount_ = 0;
  list_ = nullptr;
}

Bool MorphDeltaIndex::Build(MorphTargetStorage::DeltaList& deltas, const TransMapData* records, LONG recordCount) {
  const LLONG deltaCount = deltas.GetCount();
  LLONG newDeltas = 0;
  for (LONG i = 0; i < recordCount; ++i)
    if (records[i].lFlags & TRANSMAP_PNTFLAG_INTER) ++newDeltas;
  // One group for each existing delta and each record's new index; one entry for each delta plus
  // one for each interpolated record, since InsertSorted is the only step that takes a new entry
  // and RenumberDelta reuses the old one.
  groups_ = NewMem<Group>(deltaCount + recordCount);
  entries_ = NewMem<Entry>(deltaCount + newDeltas);
  if (!groups_ || !entries_) {
    Release();
    return FALSE;
  }

  for (const MorphDelta* d : deltas) groups_[groupCount_++] = {d->index, -1, -1};
  for (LONG i = 0; i < recordCount; ++i) groups_[groupCount_++] = {records[i].nIndex, -1, -1};
  auto byIndex = [](const Group& a, const Group& b) { return a.index < b.index; };
  auto sameIndex = [](const Group& a, const Group& b) { return a.index == b.index; };
  std::sort(groups_, groups_ + groupCount_, byIndex);
  // After sorting, duplicate indices sit side by side, and unique keeps one group per index.
  groupCount_ = std::unique(groups_, groups_ + groupCount_, sameIndex) - groups_;

  list_ = &deltas;
  // Deltas leave the list front to back and each goes to the back of its queue, so a queue keeps
  // list order.
  while (MorphDelta* delta = deltas.GetFirst()) {
    deltas.Remove(delta);
    InsertSorted(delta);
  }
  return TRUE;
}

MorphDeltaIndex::Group* MorphDeltaIndex::FindGroup(LONG index) const {
  Group* end = groups_ + groupCount_;
  Group* group = std::lower_bound(groups_, end, index, [](const Group& g, LONG i) { return g.index < i; });
  return group != end && group->index == index ? group : nullptr;
}

void MorphDeltaIndex::PushBack(Group* group, LLONG entry) {
  entries_[entry].next = -1;
  if (group->back >= 0)
    entries_[group->back].next = entry;
  else
    group->front = entry;
  group->back = entry;
}

// Requires a group that is not empty: front must name an entry.
LLONG MorphDeltaIndex::PopFront(Group* group) {
  const LLONG entry = group->front;
  group->front = entries_[entry].next;
  if (group->front < 0) group->back = -1;
  return entry;
}

MorphDeltaIndex::MorphDelta* MorphDeltaIndex::FindDelta(LONG index) const {
  const Group* group = FindGroup(index);
  return group && group->front >= 0 ? entries_[group->front].delta : nullptr;
}

void MorphDeltaIndex::InsertSorted(MorphDelta* delta) {
  entries_[entryCount_].delta = delta;
  PushBack(FindGroup(delta->index), entryCount_++);
}

void MorphDeltaIndex::DeleteDelta(MorphDelta* delta) {
  PopFront(FindGroup(delta->index));
  DeleteObj(delta);
}

void MorphDeltaIndex::RenumberDelta(MorphDelta* delta, LONG index) {
  const LLONG entry = PopFront(FindGroup(delta->index));
  delta->index = index;
  PushBack(FindGroup(index), entry);
}
