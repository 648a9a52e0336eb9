#ifndef C4D_ATOMARRAY_H
#define C4D_ATOMARRAY_H

#include <vector>

#include "c4d_baselist.h"

// A list of elements that the host fills, for example with the active objects.
// It refers to the elements and owns none of them.
class C4D_API AtomArray {
 public:
  // Null when the host has no memory.
  static AtomArray* Alloc();
  static void Free(AtomArray*& array);

  LONG GetCount() const;
  // Null for an index outside the array.
  C4DAtom* GetIndex(LONG index) const;
  void Append(C4DAtom* atom);
  void Flush();

 private:
  std::vector<C4DAtom*> atoms_;
};

#endif
