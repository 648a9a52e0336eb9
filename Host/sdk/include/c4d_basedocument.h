#ifndef C4D_BASEDOCUMENT_H
#define C4D_BASEDOCUMENT_H

#include "c4d_baseobject.h"

class C4D_API BaseDocument : public BaseList2D {
 public:
  static BaseDocument* Alloc();
  static void Free(BaseDocument*& doc);

  BaseDocument();
  ~BaseDocument() override;

  LONG GetType() const override;
  BaseDocument* GetDocument() const override;

  BaseObject* GetFirstObject() const;
  // Under parent (or at the top when null), after pred (or first when null).
  void InsertObject(BaseObject* object, BaseObject* parent, BaseObject* pred);

 private:
  GeListHead objects_;
};

enum : LONG {
  Tdocument = 110059,
};

C4D_API BaseDocument* GetActiveDocument();

#endif
