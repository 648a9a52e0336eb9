#ifndef C4D_BASEDOCUMENT_H
#define C4D_BASEDOCUMENT_H

#include "c4d_baseobject.h"

class AtomArray;

// Modes of SetActiveObject and SetActiveTag.
enum : LONG {
  SELECTION_NEW = 0,  // the element alone becomes active; none for null
  SELECTION_ADD = 1,
  SELECTION_SUB = 2,
};

class C4D_API BaseDocument : public BaseList2D {
 public:
  static BaseDocument* Alloc();
  static void Free(BaseDocument*& doc);

  BaseDocument();
  ~BaseDocument() override;

  BaseObject* GetFirstObject() const;
  // Under parent (or at the top when null), after pred (or first when null).
  void InsertObject(BaseObject* object, BaseObject* parent, BaseObject* pred);

  // Replaces the array's contents with the active objects in pre-order: an
  // object before its children, its children before its next sibling.
  // Without children, an active object below another active one is left out.
  void GetActiveObjects(AtomArray* selection, Bool children) const;
  // The active tags, object by object in pre-order, each object's in their order.
  void GetActiveTags(AtomArray* selection) const;
  // An object or tag of another document is ignored.
  void SetActiveObject(BaseObject* object, LONG mode = SELECTION_NEW);
  void SetActiveTag(BaseTag* tag, LONG mode = SELECTION_NEW);

  // One undo step: AddUndo records the element as it is before the change
  // that follows; take the pointers that make the change (GetDataInstance,
  // GetPointW) after it. Steps without records are legal; AddUndo outside a
  // step records nothing and returns FALSE.
  Bool StartUndo();
  Bool AddUndo(LONG type, BaseList2D* element);
  Bool EndUndo();

  // The host's record of the steps, for its tests.
  struct UndoLog;
  UndoLog* GetUndoLog() const;

 protected:
  LONG DoGetType() const override;
  BaseDocument* DoGetDocument() const override;

 private:
  GeListHead objects_;
  UndoLog* undo_;
};

// Undo record types.
enum : LONG {
  UNDO_CHANGE = 40,
  UNDO_CHANGE_SMALL = 41,
};

enum : LONG {
  Tdocument = 110059,
};

C4D_API BaseDocument* GetActiveDocument();

// Asks the host to refresh after a change.
enum : LONG {
  EVENT_NONE = 0,
  EVENT_FORCEREDRAW = 1,
};
C4D_API void EventAdd(LONG flags = EVENT_NONE);

#endif
