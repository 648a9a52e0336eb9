#ifndef C4D_BASESELECT_H
#define C4D_BASESELECT_H

#include <utility>
#include <vector>

#include "ge_sys_types.h"

// A set of selected element indices, kept as ascending runs.
class C4D_API BaseSelect {
 public:
  // Null when the host has no memory.
  static BaseSelect* Alloc();
  static void Free(BaseSelect*& select);

  BaseSelect();
  ~BaseSelect();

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
  std::vector<std::pair<LONG, LONG>> runs_;
};

#endif
