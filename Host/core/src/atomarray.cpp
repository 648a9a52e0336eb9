/*
 * AtomArray keeps a growable list of atom pointers in a separately held vector; the array never
 * frees the atoms, so Flush and destruction drop only the pointers.
 */
#include <vector>

#include "c4d_atomarray.h"
#include "c4d_memory.h"

struct C4D_AtomArrayData {
  std::vector<C4DAtom*> atoms;
};

AtomArray* AtomArray::Alloc() { return NewObj<AtomArray>(); }

void AtomArray::Free(AtomArray*& array) { DeleteObj(array); }

AtomArray::AtomArray() : data_(new C4D_AtomArrayData()) {}
AtomArray::~AtomArray() { delete data_; }

LONG AtomArray::GetCount() const { return static_cast<LONG>(data_->atoms.size()); }

// Negative positions and positions past the end give null.
C4DAtom* AtomArray::GetIndex(LONG index) const {
  if (index < 0 || index >= GetCount()) return nullptr;
  return data_->atoms[static_cast<size_t>(index)];
}

void AtomArray::Append(C4DAtom* atom) { data_->atoms.push_back(atom); }

void AtomArray::Flush() { data_->atoms.clear(); }
