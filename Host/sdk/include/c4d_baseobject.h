#ifndef C4D_BASEOBJECT_H
#define C4D_BASEOBJECT_H

#include <vector>

#include "c4d_baselist.h"
#include "c4d_ids.h"
#include "ge_matrix.h"

class BaseTag;

class C4D_API BaseObject : public BaseList2D {
 public:
  // A new object of a host type (Onull, Opolygon, Opoint, Ospline); null
  // for an unknown type or when the host has no memory.
  static BaseObject* Alloc(LONG type);
  static void Free(BaseObject*& object);

  explicit BaseObject(LONG type);
  ~BaseObject() override;

  LONG GetType() const override;
  Bool IsInstanceOf(LONG type) const override;
  Bool Message(LONG type, void* data = nullptr) override;

  BaseObject* GetNext() const { return static_cast<BaseObject*>(GeListNode::GetNext()); }
  BaseObject* GetPred() const { return static_cast<BaseObject*>(GeListNode::GetPred()); }
  BaseObject* GetUp() const { return static_cast<BaseObject*>(GeListNode::GetUp()); }
  BaseObject* GetDown() const { return static_cast<BaseObject*>(GeListNode::GetDown()); }
  BaseObject* GetDownLast() const { return static_cast<BaseObject*>(GeListNode::GetDownLast()); }
  BaseDocument* GetDocument() const override;

  Vector GetPos() const;
  void SetPos(const Vector& pos);
  Vector GetRot() const;
  void SetRot(const Vector& rot);
  Vector GetScale() const;
  void SetScale(const Vector& scale);

  virtual LONG GetInfo() const;
  // Marks the object changed; the host only counts the marks.
  void SetDirty(LONG flags);
  LONG GetDirtyCount() const;

  BaseTag* GetFirstTag() const;
  // Inserts after pred, or first when pred is null; the object owns the tag then.
  void InsertTag(BaseTag* tag, BaseTag* pred = nullptr);
  // The nr-th tag of that type, or null.
  BaseTag* GetTag(LONG type, LONG nr = 0) const;
  GeListHead* GetTagList() { return &tags_; }

  // Every message the object received, in order.
  const std::vector<LONG>& GetMessageLog() const;

 private:
  LONG type_;
  Vector pos_;
  Vector rot_;
  Vector scale_ = Vector(1.0f);
  LONG dirtyCount_ = 0;
  GeListHead tags_;
  std::vector<LONG> messageLog_;
};

// An object made of points: Opolygon, Opoint and Ospline.
class C4D_API PointObject : public BaseObject {
 public:
  explicit PointObject(LONG type);
  ~PointObject() override;

  LONG GetInfo() const override;
  LONG GetPointCount() const;
  // Null when the object has no points.
  const Vector* GetPointR() const;
  Vector* GetPointW();
  // New points are at the origin; FALSE for a negative count.
  Bool ResizeObject(LONG count);

 private:
  std::vector<Vector> points_;
};

inline PointObject* ToPoint(BaseObject* object) { return static_cast<PointObject*>(object); }

#endif
