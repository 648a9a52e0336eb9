#ifndef C4D_BASELINK_H
#define C4D_BASELINK_H

#include "c4d_basecontainer.h"

// A weak link to an element: it never keeps the element alive, and finds it
// only while it exists.
class C4D_API BaseLink {
 public:
  // Null when the host has no memory. A new link names no element.
  static BaseLink* Alloc();
  static void Free(BaseLink*& link);

  // Null names no element.
  void SetLink(const BaseList2D* element);
  // The linked element when it still exists, belongs to doc and is an
  // instance of instanceOf (0: of anything); else null.
  BaseList2D* GetLink(const BaseDocument* doc, LONG instanceOf = 0) const;

 private:
  BaseContainer data_;
};

#endif
