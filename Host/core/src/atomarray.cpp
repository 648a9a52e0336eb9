#include "c4d_atomarray.h"
#include "c4d_memory.h"

AtomArray* AtomArray::Alloc() { return NewObj<AtomArray>(); }

void AtomArray::Free(AtomArray*& array) { DeleteObj(array); }

LONG AtomArray::GetCount() const { return static_cast<LONG>(atoms_.size()); }

C4DAtom* AtomArray::GetIndex(LONG index) const {
  if (index < 0 || index >= GetCount()) return nullptr;
  return atoms_[static_cast<size_t>(index)];
}

void AtomArray::Append(C4DAtom* atom) { atoms_.push_back(atom); }

void AtomArray::Flush() { atoms_.clear(); }
