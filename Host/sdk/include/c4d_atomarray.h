#ifndef C4D_ATOMARRAY_H
#define C4D_ATOMARRAY_H

#include "c4d_baselist.h"

// The host's array; an AtomArray holds only its handle.
extern "C" {
struct C4D_AtomArrayData;
}

// A list of elements that the host fills, for example with the active objects.
// It refers to the elements and owns none of them.
class C4D_API AtomArray {
 public:
  // Null when the host has no memory.
  static AtomArray* Alloc();
  static void Free(AtomArray*& array);

  // The host's: a plug-in makes and frees arrays with Alloc and Free.
  AtomArray();
  ~AtomArray();
  AtomArray(const AtomArray&) = delete;
  AtomArray& operator=(const AtomArray&) = delete;

  LONG GetCount() const;
  // Null for an index outside the array.
  C4DAtom* GetIndex(LONG index) const;
  void Append(C4DAtom* atom);
  void Flush();

 private:
  C4D_AtomArrayData* data_ = nullptr;
};

#endif
