/*
 * Converts between a MorphTargetStorage delta list and plain (index, delta) pairs, so tests can
 * fill storages directly and compare them with ==.
 */
#ifndef QUELLARY_TESTS_TARGET_TEST_SUPPORT_H
#define QUELLARY_TESTS_TARGET_TEST_SUPPORT_H

#include <ostream>
#include <utility>
#include <vector>

#include "Datatypes/MorphTargetStorage.h"

// Lets gtest print Vector values as (x, y, z) in failure messages.
inline void PrintTo(const Vector& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }

namespace targettest {

using DeltaList = std::vector<std::pair<LONG, Vector>>;

// The deltas in list order.
inline DeltaList Deltas(const MorphTargetStorage& storage) {
  DeltaList deltas;
  for (const MorphTargetStorage::MorphDelta* d : storage.deltas) deltas.emplace_back(d->index, d->delta);
  return deltas;
}

// Appends the deltas as they stand, sorted or not.
inline void Append(MorphTargetStorage& storage, const DeltaList& deltas) {
  for (const auto& [index, delta] : deltas) {
    // Each pair becomes a new delta object appended as given, so duplicate and negative indices
    // reach the storage unchanged.
    auto* d = NewObj<MorphTargetStorage::MorphDelta>();
    d->index = index;
    d->delta = delta;
    storage.deltas.Append(d);
  }
}

}  // namespace targettest

#endif
