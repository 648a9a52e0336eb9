/*
 * Runs three passes in a fixed order. Interpolated new points get differences blended from their
 * two source points, weld targets get the mean of their sources, and then deleted points lose
 * their differences and moved points are renumbered. Every pass finds differences by their current
 * index, so it sees what the earlier passes changed.
 */
#ifndef QUELLARY_TESTS_LITERAL_REMAP_POINTS_H
#define QUELLARY_TESTS_LITERAL_REMAP_POINTS_H

// RemapPoints as first written, kept as the reference that the storage's own
// RemapPoints must match delta for delta: every step finds and inserts by
// walking the list from the front, so it costs map records x deltas. Only
// the index checks on the host's maps are added. Prints nothing.
#include "../source/Datatypes/MorphTargetStorage.h"

inline void LiteralRemapPoints(MorphTargetStorage& storage, const TranslationMaps* maps) {
  using MorphDelta = MorphTargetStorage::MorphDelta;
  if (!maps || storage.deltas.IsEmpty()) return;
  // A null map or a count that is not positive is treated as an empty map.
  const LONG records = maps->pointMap && maps->pointMapCount > 0 ? maps->pointMapCount : 0;
  const LONG inters = maps->interData && maps->interCount > 0 ? maps->interCount : 0;
  const LONG welds = maps->weldData && maps->weldCount > 0 ? maps->weldCount : 0;

  for (LONG i = 0; i < records; ++i) {
    const TransMapData& r = maps->pointMap[i];
    // Only interpolation records with a valid new index and an interpolation entry in range are
    // used.
    if (!(r.lFlags & TRANSMAP_PNTFLAG_INTER) || r.nIndex < 0 || r.mIndex < 0 || r.mIndex >= inters) continue;
    const TransPointInterData& inter = maps->interData[r.mIndex];
    MorphDelta* a = storage.FindDelta(inter.first);
    MorphDelta* b = storage.FindDelta(inter.second);
    // The new point gets a difference when at least one source has one, and a missing source
    // counts as zero. With a = (2,0,0), no b and t = 0.25, the result is 2 + 0.25 * (0 - 2) =
    // (1.5,0,0).
    if (!a && !b) continue;
    MorphDelta* d = storage.FindDelta(r.nIndex);
    if (!d) {
      d = NewObj<MorphDelta>();
      if (!d) continue;
      d->index = r.nIndex;
      storage.InsertSorted(d);
    }
    const Vector av = a ? a->delta : Vector();
    const Vector bv = b ? b->delta : Vector();
    d->delta.x = av.x + inter.t * (bv.x - av.x);
    d->delta.y = av.y + inter.t * (bv.y - av.y);
    d->delta.z = av.z + inter.t * (bv.z - av.z);
  }

  LONG w = 0;
  // Consecutive weld records with the same target form one group. The target's difference becomes
  // the mean over the group's non-negative sources, and a source without a difference adds zero,
  // so sources (4,0,0) and none give (2,0,0). A target without a difference gets none.
  while (w < welds) {
    const LONG target = maps->weldData[w].target;
    MorphDelta* t = storage.FindDelta(target);
    Vector sum;
    LONG counter = 0;
    while (w < welds && maps->weldData[w].target == target) {
      const LONG source = maps->weldData[w].source;
      if (t && source >= 0) {
        MorphDelta* s = storage.FindDelta(source);
        if (s) sum += s->delta;
        ++counter;
      }
      ++w;
    }
    // When every source of a group is negative, counter stays 0 and an existing target difference
    // is set to zero.
    if (counter > 0) sum /= static_cast<Real>(counter);
    if (t) t->delta = sum;
  }

  for (LONG i = 0; i < records; ++i) {
    const TransMapData& r = maps->pointMap[i];
    if (r.lFlags & TRANSMAP_PNTFLAG_INTER) continue;
    if (r.lFlags & TRANSMAP_FLAG_DELETED) {
      storage.deltas.RemoveAndDelete(storage.FindDelta(r.oIndex));
    } else if ((r.lFlags & TRANSMAP_FLAG_MOVED) && !(r.lFlags & TRANSMAP_FLAG_NEW) && r.oIndex != r.nIndex) {
      MorphDelta* d = storage.FindDelta(r.oIndex);
      if (!d) continue;
      d->index = r.nIndex;
      storage.deltas.Remove(d);
      storage.InsertSorted(d);
    }
  }
}

#endif
