#ifndef BRIMWICK_ACTIVE_OBJECTS_H
#define BRIMWICK_ACTIVE_OBJECTS_H

#include "BaseClasses/ScopedOwner.h"
#include "c4d.h"

// The active objects of a document, taken once, in the host's order; an
// active object below another active one is among them too. Elements that
// are not objects are counted but never handed out.
class CActiveObjects {
 public:
  // Takes doc's active objects; doc may be null.
  explicit CActiveObjects(BaseDocument* doc);

  // FALSE without a document or when the array could not be allocated;
  // then the count is 0.
  Bool IsTaken() const;
  LONG GetCount() const;
  // The element at index when it is an object, else null.
  BaseObject* GetObject(LONG index) const;

  template <typename Visit>
  void ForEach(Visit visit) const {
    for (LONG i = 0; i < GetCount(); ++i)
      if (BaseObject* op = GetObject(i)) visit(op);
  }

 private:
  OwnedAtomArray array_;
};

#endif
