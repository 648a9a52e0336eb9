/*
 * Keeps a morph target as a list of per-point deltas sorted by index. BuildFromObject compares an
 * object's points with the base tag's rest shape, AddDeltas applies the deltas, RemapPoints
 * follows the host's point renumbering, and CopyFrom, Write and Read copy and store them.
 * RemapPoints runs the same templated steps either on a MorphDeltaIndex, which holds the deltas
 * out of the list while it lives, or on this storage through its linear FindDelta, InsertSorted,
 * DeleteDelta and RenumberDelta. Reading and copying fill a separate list and move it over the
 * deltas only when it is complete.
 */
#include "MorphTargetStorage.h"

#include "../Morph/QuellaryIds.h"
#include "MorphBaseStorage.h"
#include "MorphDeltaIndex.h"

using MorphDelta = MorphTargetStorage::MorphDelta;

void MorphDelta::CopyFields(MorphDelta* destination) const {
  destination->index = index;
  destination->delta = delta;
}

namespace {

constexpr Real kDeltaThreshold = 0.001f;

// Per component with a margin of 0.001: a base of 1.0 and a current value of 1.0005 count as
// equal, while 1.002 differs.
bool Differs(Real base, Real current) { return base > current + kDeltaThreshold || current - kDeltaThreshold > base; }

bool Differs(const Vector& base, const Vector& current) {
  return Differs(base.x, current.x) || Differs(base.y, current.y) || Differs(base.z, current.z);
}

}  // namespace

void MorphTargetStorage::BuildFromObject(PointObject* object, BaseTag* baseTag) {
  if (!object || !baseTag) return;
  const MorphBaseStorage* base =
      ToBaseStorage(baseTag->GetDataInstance()->GetCustomDataType(ID_MORPH_STORAGE, ID_MORPHBASESTORAGEDATA));
  if (!base) return;
  const LONG count = object->GetPointCount();
  const Vector* points = object->GetPointR();
  // A point count that differs from the rest shape's, or a missing array, leaves the old deltas in
  // place.
  if (count != base->count || !base->points || !points) return;

  DeltaList built;
  for (LONG i = 0; i < count; ++i) {
    // Points within the threshold on every axis get no delta.
    if (!Differs(base->points[i], points[i])) continue;
    MorphDelta* d = NewObj<MorphDelta>();
    if (!d) return;
    d->index = i;
    d->delta = points[i] - base->points[i];
    built.Append(d);
  }
  // Replaces the deltas only once every point has been compared.
  built.MoveAllTo(&deltas);
}

void MorphTargetStorage::AddDeltas(PointObject* object, Real strength) const {
  if (!object) return;
  Vector* points = object->GetPointW();
  // Without a writable array the count is 0, so every delta counts as out of range and is
  // reported.
  const LONG count = points ? object->GetPointCount() : 0;
  Bool outOfRange = FALSE;
  for (const MorphDelta* d : deltas) {
    if (d->index >= 0 && d->index < count)
      points[d->index] += d->delta * strength;
    else
      outOfRange = TRUE;
  }
  if (outOfRange) GePrint(GeLoadString(IDS_DELTA_OUT_OF_RANGE));
}

// A linear walk; the list order makes the first match the lowest in list order for that index.
MorphDelta* MorphTargetStorage::FindDelta(LONG index) const {
  MorphDelta* d = GetFirstDelta();
  while (d && d->index != index) d = d->GetNext();
  return d;
}

void MorphTargetStorage::InsertSorted(MorphDelta* delta) {
  if (!delta) return;
  // Walks past every delta whose index is not greater, so inserting 3 into 1, 3, 3, 5 puts it
  // after both 3s and before 5.
  MorphDelta* greater = GetFirstDelta();
  while (greater && greater->index <= delta->index) greater = greater->GetNext();
  if (greater)
    deltas.InsertBefore(delta, greater);
  else
    deltas.Append(delta);
}

void MorphTargetStorage::DeleteDelta(MorphDelta* delta) { deltas.RemoveAndDelete(delta); }

// The index is set before reinsertion, so InsertSorted places the delta by its new index, behind
// any delta that already has that index.
void MorphTargetStorage::RenumberDelta(MorphDelta* delta, LONG index) {
  delta->index = index;
  deltas.Remove(delta);
  InsertSorted(delta);
}

namespace {

// The host's maps, with the count of an array that is missing taken as 0.
struct CheckedMaps {
  explicit CheckedMaps(const TranslationMaps& maps)
      : records(maps.pointMap),
        recordCount(Count(maps.pointMapCount, maps.pointMap)),
        inters(maps.interData),
        interCount(Count(maps.interCount, maps.interData)),
        welds(maps.weldData),
        weldCount(Count(maps.weldCount, maps.weldData)) {}

  // A null array or a count of zero or less both count as 0, so the loops below never index a
  // missing array.
  static LONG Count(LONG count, const void* array) { return array && count > 0 ? count : 0; }

  const TransMapData* records;
  LONG recordCount;
  const TransPointInterData* inters;
  LONG interCount;
  const TransWeldData* welds;
  LONG weldCount;
};

// t = 0 gives a and t = 1 gives b.
Vector Interpolate(const Vector& a, const Vector& b, Real t) {
  return Vector(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z));
}

// The steps below run on the storage itself or, far faster, on a
// MorphDeltaIndex of its deltas; both give the same deltas in the same order.

template <typename Deltas>
MorphDelta* FindOrInsert(Deltas& deltas, LONG index) {
  MorphDelta* d = deltas.FindDelta(index);
  if (d) return d;
  d = NewObj<MorphDelta>();
  if (!d) return nullptr;
  d->index = index;
  deltas.InsertSorted(d);
  return d;
}

template <typename Deltas>
void AddInterpolated(Deltas& deltas, const CheckedMaps& maps) {
  for (LONG i = 0; i < maps.recordCount; ++i) {
    const TransMapData& record = maps.records[i];
    // Only interpolated records whose new and map indices are both non-negative take part.
    if (!(record.lFlags & TRANSMAP_PNTFLAG_INTER) || record.nIndex < 0 || record.mIndex < 0) continue;
    // The map index comes from the host: it must name one of its records.
    if (record.mIndex >= maps.interCount) continue;
    const TransPointInterData& inter = maps.inters[record.mIndex];
    const MorphDelta* a = deltas.FindDelta(inter.first);
    const MorphDelta* b = deltas.FindDelta(inter.second);
    // A missing end counts as a zero delta: a = (4, 0, 0), no delta at b and t = 0.25 give (3, 0,
    // 0).
    if (!a && !b) continue;
    const Vector interpolated = Interpolate(a ? a->delta : Vector(), b ? b->delta : Vector(), inter.t);
    if (MorphDelta* d = FindOrInsert(deltas, record.nIndex)) d->delta = interpolated;
  }
}

template <typename Deltas>
void AverageWelds(Deltas& deltas, const CheckedMaps& maps) {
  // Welds with the same target form consecutive runs; each pass of the outer loop consumes one
  // run.
  LONG i = 0;
  while (i < maps.weldCount) {
    const LONG target = maps.welds[i].target;
    MorphDelta* welded = deltas.FindDelta(target);
    Vector sum;
    LONG counter = 0;
    for (; i < maps.weldCount && maps.welds[i].target == target; ++i) {
      // Without a delta at the target the run is still consumed and nothing changes; a source
      // without a delta adds zero but still counts, so sources with (2, 0, 0) and with no delta
      // average to (1, 0, 0).
      if (!welded || maps.welds[i].source < 0) continue;
      if (const MorphDelta* source = deltas.FindDelta(maps.welds[i].source)) sum += source->delta;
      ++counter;
    }
    if (counter > 0) sum /= static_cast<Real>(counter);
    if (welded) welded->delta = sum;
  }
}

template <typename Deltas>
void DeleteAndMove(Deltas& deltas, const CheckedMaps& maps) {
  for (LONG i = 0; i < maps.recordCount; ++i) {
    const TransMapData& record = maps.records[i];
    // Interpolated records were already handled in AddInterpolated, at their new index.
    if (record.lFlags & TRANSMAP_PNTFLAG_INTER) continue;
    if (record.lFlags & TRANSMAP_FLAG_DELETED) {
      if (MorphDelta* d = deltas.FindDelta(record.oIndex)) deltas.DeleteDelta(d);
      continue;
    }
    // A record only counts as moved when it is not also flagged new.
    const bool moved = (record.lFlags & TRANSMAP_FLAG_MOVED) && !(record.lFlags & TRANSMAP_FLAG_NEW);
    if (!moved || record.oIndex == record.nIndex) continue;
    if (MorphDelta* d = deltas.FindDelta(record.oIndex)) deltas.RenumberDelta(d, record.nIndex);
  }
}

template <typename Deltas>
void Remap(Deltas& deltas, const CheckedMaps& maps) {
  // Interpolation and welding look deltas up before any of them is deleted or renumbered.
  AddInterpolated(deltas, maps);
  AverageWelds(deltas, maps);
  DeleteAndMove(deltas, maps);
}

}  // namespace

void MorphTargetStorage::RemapPoints(const TranslationMaps* maps) {
  GePrint("MorphTargetStorage::RemapPoints called");
  if (!maps || deltas.IsEmpty()) return;
  const CheckedMaps checked(*maps);
  MorphDeltaIndex index;
  // A failed Build leaves the list untouched, so the same steps can run on the list directly; a
  // built index relinks the deltas when it is destroyed at the end of this function.
  if (index.Build(deltas, checked.records, checked.recordCount))
    Remap(index, checked);
  else
    Remap(*this, checked);  // no memory for the index: the same steps, walking the list
}

Bool MorphTargetStorage::CopyFrom(const MorphTargetStorage& source) {
  if (&source == this) return TRUE;
  DeltaList copy;
  for (const MorphDelta* d : source.deltas) {
    // CloneAs keeps the node's class and runs its CopyFields.
    MorphDelta* clone = d->CloneAs();
    if (!clone) return FALSE;
    copy.Append(clone);
  }
  copy.MoveAllTo(&deltas);
  return TRUE;
}

Bool MorphTargetStorage::Write(HyperFile* file) const {
  // The stored form is the count followed by an index and a vector for each delta, in list order.
  if (!file->WriteLong(deltas.GetCount())) return FALSE;
  for (const MorphDelta* d : deltas)
    if (!file->WriteLong(d->index) || !file->WriteVector(d->delta)) return FALSE;
  return TRUE;
}

Bool MorphTargetStorage::Read(HyperFile* file) {
  LONG count = 0;
  if (!file->ReadLong(&count)) return FALSE;
  // The count comes from the file: it must fit in what the file still holds.
  if (count > file->MaxItemsLeft(HYPERFILEVALUE_VECTOR)) return FALSE;
  DeltaList read;
  Bool sorted = TRUE;
  for (LONG i = 0; i < count; ++i) {
    MorphDelta* d = NewObj<MorphDelta>();
    if (!d) return FALSE;
    // Appended before its fields are read, so the node already belongs to read when a field fails
    // to read.
    read.Append(d);
    if (!file->ReadLong(&d->index) || !file->ReadVector(&d->delta)) return FALSE;
    const MorphDelta* prev = d->GetPrev();
    // A single descent between neighbours marks the list for sorting; a sorted file skips the
    // sort.
    if (prev && prev->index > d->index) sorted = FALSE;
  }
  if (!sorted) MergeSortByIndex(read);
  read.MoveAllTo(&deltas);
  return TRUE;
}

void MorphTargetStorage::SortByIndex() { MergeSortByIndex(deltas); }

// A merge sort on the links themselves: no memory of its own, n log n steps,
// and stable.
void MorphTargetStorage::MergeSortByIndex(DeltaList& list) {
  const LONG count = list.GetCount();
  if (count < 2) return;
  DeltaList back;
  // The back half starts at index count / 2: with 5 deltas the front keeps 2 and the back takes 3.
  MorphDelta* half = list.GetNth(count / 2);
  while (half) {
    MorphDelta* next = half->GetNext();
    list.Remove(half);
    back.Append(half);
    half = next;
  }
  MergeSortByIndex(list);
  MergeSortByIndex(back);

  DeltaList merged;
  while (!list.IsEmpty() && !back.IsEmpty()) {
    // Back is taken only when strictly smaller, so on equal indices the front half goes first and
    // the sort stays stable.
    DeltaList& from = back.GetFirst()->index < list.GetFirst()->index ? back : list;
    MorphDelta* node = from.GetFirst();
    from.Remove(node);
    merged.Append(node);
  }
  // At most one of the halves still has nodes; they are already sorted and larger, so they go to
  // the end as they are.
  list.ExtractAllTo(&merged);
  back.ExtractAllTo(&merged);
  merged.ExtractAllTo(&list);
}
