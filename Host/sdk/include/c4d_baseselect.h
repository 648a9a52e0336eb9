#ifndef C4D_BASESELECT_H
#define C4D_BASESELECT_H

#include "ge_sys_types.h"

// The host's runs; a BaseSelect holds only their handle.
extern "C" {
struct C4D_SelectData;
}

// A set of selected element indices, kept as ascending runs.
class C4D_API BaseSelect {
 public:
  // Null when the host has no memory.
  static BaseSelect* Alloc();
  static void Free(BaseSelect*& select);

  BaseSelect();
  ~BaseSelect();
  BaseSelect(const BaseSelect&) = delete;
  BaseSelect& operator=(const BaseSelect&) = delete;

  Bool Select(LONG index);
  Bool Deselect(LONG index);
  Bool SelectAll(LONG first, LONG last);
  Bool DeselectAll();
  Bool IsSelected(LONG index) const;
  LONG GetCount() const;
  // The segment-th run of consecutive indices; FALSE past the last run.
  Bool GetRange(LONG segment, LONG* first, LONG* last) const;
  Bool CopyTo(BaseSelect* destination) const;

 private:
  // Made on the first change; null for an empty selection.
  C4D_SelectData& Data();

  C4D_SelectData* data_ = nullptr;
};

static_assert(sizeof(BaseSelect) == sizeof(void*), "a BaseSelect is one host handle");

#endif
