/*
 * Keeps a copy of a point object's positions as a rest shape: ReadFromObject and CopyFrom fill it,
 * WriteToObject puts it back into an object, and Write and Read store it in a HyperFile as a count
 * followed by that many vectors. Every new array comes in through Adopt, which frees the old one,
 * and each filler reuses the current array when the count already matches, so a failed allocation
 * leaves the previous shape in place.
 */
#include "MorphBaseStorage.h"

#include <algorithm>
#include <cstring>

#include "../Morph/QuellaryIds.h"

MorphBaseStorage::~MorphBaseStorage() { Free(); }

void MorphBaseStorage::Free() {
  DeleteMem(points);
  count = 0;
}

void MorphBaseStorage::Adopt(Vector* newPoints, LONG n) {
  DeleteMem(points);
  points = newPoints;
  count = n;
}

void MorphBaseStorage::ReadFromObject(PointObject* object) {
  const LONG n = object->GetPointCount();
  // A count of zero or less drops the shape altogether.
  if (n <= 0) {
    Free();
    return;
  }
  Vector* target = points;
  // The array is reused only when it exists and has the same size; otherwise a new one is filled
  // first, so the old one survives a failed allocation.
  if (n != count || !points) {
    target = NewMem<Vector>(n);
    if (!target) return;
  }
  std::memcpy(target, object->GetPointR(), sizeof(Vector) * static_cast<size_t>(n));
  // A reused array already holds the copy; only a new one needs adopting.
  if (target != points) Adopt(target, n);
}

LONG MorphBaseStorage::WriteToObject(PointObject* object) const {
  const LONG n = object->GetPointCount();
  if (n != count) GePrint(GeLoadString(IDS_POINT_COUNT_MISMATCH));
  // With a stored count of 10 and an object of 8 points, 8 points are written and the mismatch is
  // reported.
  const LONG written = std::min(count, n);
  if (written > 0 && points) std::memcpy(object->GetPointW(), points, sizeof(Vector) * static_cast<size_t>(written));
  return written;
}

Bool MorphBaseStorage::CopyFrom(const MorphBaseStorage& source) {
  if (&source == this) return TRUE;
  // The count is copied even when it is zero or negative, so the copy matches the source exactly.
  if (source.count <= 0 || !source.points) {
    DeleteMem(points);
    count = source.count;
    return TRUE;
  }
  Vector* target = points;
  if (count != source.count || !points) {
    target = NewMem<Vector>(source.count);
    if (!target) return FALSE;
  }
  std::memcpy(target, source.points, sizeof(Vector) * static_cast<size_t>(source.count));
  if (target != points) Adopt(target, source.count);
  return TRUE;
}

Bool MorphBaseStorage::Write(HyperFile* file) const {
  if (!file->WriteLong(count)) return FALSE;
  return count <= 0 || file->WriteVectors(points, count);
}

Bool MorphBaseStorage::Read(HyperFile* file) {
  LONG n = 0;
  if (!file->ReadLong(&n)) return FALSE;
  if (n <= 0) {
    DeleteMem(points);
    count = n;
    return TRUE;
  }
  // The count comes from the file: it must fit in what the file still holds.
  if (n > file->MaxItemsLeft(HYPERFILEVALUE_VECTOR)) return FALSE;
  Vector* read = NewMem<Vector>(n);
  if (!read) return FALSE;
  if (!file->ReadVectors(read, n)) {
    DeleteMem(read);
    return FALSE;
  }
  Adopt(read, n);
  return TRUE;
}
