#ifndef C4D_BASEOBJECT_H
#define C4D_BASEOBJECT_H

#include <vector>

#include "c4d_baselist.h"
#include "c4d_baseselect.h"
#include "c4d_ids.h"
#include "ge_matrix.h"

class BaseTag;

// Visibility modes of an object.
enum : LONG {
  MODE_ON = 0,
  MODE_OFF = 1,
  MODE_UNDEF = 2,  // follows the parent; new objects have it
};

// Which of an object's two visibility modes GetMode and SetMode mean.
enum : LONG {
  OBJECT_MODE_EDITOR = 0,
  OBJECT_MODE_RENDER = 1,
};

class C4D_API BaseObject : public BaseList2D {
 public:
  // A new object of a host type (Onull, Opolygon, Opoint, Ospline); null
  // for an unknown type or when the host has no memory.
  static BaseObject* Alloc(LONG type);
  static void Free(BaseObject*& object);

  explicit BaseObject(LONG type);
  ~BaseObject() override;

  BaseObject* GetNext() const { return static_cast<BaseObject*>(GeListNode::GetNext()); }
  BaseObject* GetPred() const { return static_cast<BaseObject*>(GeListNode::GetPred()); }
  BaseObject* GetUp() const { return static_cast<BaseObject*>(GeListNode::GetUp()); }
  BaseObject* GetDown() const { return static_cast<BaseObject*>(GeListNode::GetDown()); }
  BaseObject* GetDownLast() const { return static_cast<BaseObject*>(GeListNode::GetDownLast()); }

  Vector GetPos() const;
  void SetPos(const Vector& pos);
  Vector GetRot() const;
  void SetRot(const Vector& rot);
  Vector GetScale() const;
  void SetScale(const Vector& scale);

  // The local matrix: offset pos, axes those of HPBToMatrix(rot) times the
  // scale's x, y and z (ge_math.h). Always made from the current values.
  Matrix GetMl() const;
  // The global matrix: the parent's global matrix times the local one.
  Matrix GetMg() const;
  // The parent's global matrix; the identity at the top level.
  Matrix GetUpMg() const;
  // Sets pos, rot and scale so that GetMg gives mg (skew of mg is lost; a
  // mirroring mg gets a negative scale z).
  void SetMg(const Matrix& mg);

  // MODE_UNDEF for another selector.
  LONG GetMode(LONG selector) const;
  // FALSE, changing nothing, for another selector or mode.
  Bool SetMode(LONG selector, LONG mode);

  // OBJECT_ISSPLINE for a spline.
  LONG GetInfo() const;
  // Marks the object changed; the host only counts the marks.
  void SetDirty(LONG flags);
  LONG GetDirtyCount() const;

  BaseTag* GetFirstTag() const;
  // Inserts after pred, or first when pred is null; the object owns the tag then.
  void InsertTag(BaseTag* tag, BaseTag* pred = nullptr);
  // The nr-th tag of that type, or null.
  BaseTag* GetTag(LONG type, LONG nr = 0) const;
  // A new tag of that type inserted after pred, or first when pred is null;
  // null when the tag cannot be made.
  BaseTag* MakeTag(LONG type, BaseTag* pred = nullptr);
  // Frees the nr-th tag of that type; nothing when there is none.
  void KillTag(LONG type, LONG nr = 0);
  GeListHead* GetTagList();

  // Every message the object received, in order. The host's.
  const std::vector<LONG>& GetMessageLog() const;

 protected:
  LONG DoGetType() const override;
  Bool DoIsInstanceOf(LONG type) const override;
  Bool DoMessage(LONG type, void* data) override;
  BaseDocument* DoGetDocument() const override;
  virtual LONG DoGetInfo() const;

 private:
  LONG type_;
  Vector pos_;
  Vector rot_;
  Vector scale_ = Vector(1.0f);
  LONG dirtyCount_ = 0;
  LONG editorMode_ = MODE_UNDEF;
  LONG renderMode_ = MODE_UNDEF;
  GeListHead tags_;
  std::vector<LONG> messageLog_;
};

// An object made of points: Opolygon, Opoint and Ospline.
class C4D_API PointObject : public BaseObject {
 public:
  explicit PointObject(LONG type);
  ~PointObject() override;

  LONG GetPointCount() const;
  // Null when the object has no points.
  const Vector* GetPointR() const;
  Vector* GetPointW();
  // New points are at the origin; FALSE for a negative count.
  Bool ResizeObject(LONG count);
  // The object's point selection; the object owns it.
  BaseSelect* GetPointS();

 protected:
  // Every kind of point object is an instance of Opoint.
  Bool DoIsInstanceOf(LONG type) const override;

 private:
  std::vector<Vector> points_;
  BaseSelect pointSelection_;
};

inline PointObject* ToPoint(BaseObject* object) { return static_cast<PointObject*>(object); }

// The tangents of one spline point, each relative to the point.
struct Tangent {
  Vector vl;  // left
  Vector vr;  // right
};

static_assert(sizeof(Tangent) == 24, "Tangent must be two packed Vectors");

// A point object (Ospline) whose info flags carry OBJECT_ISSPLINE, with a
// tangent array that may be absent and is sized apart from the points.
class C4D_API SplineObject : public PointObject {
 public:
  SplineObject();
  ~SplineObject() override;

  LONG GetTangentCount() const;
  // Null when the spline has no tangents.
  const Tangent* GetTangentR() const;
  Tangent* GetTangentW();
  // New tangents are zero; 0 removes the array; FALSE for a negative count.
  Bool ResizeTangents(LONG count);

 protected:
  LONG DoGetInfo() const override;

 private:
  std::vector<Tangent> tangents_;
};

// Only for an object whose info flags carry OBJECT_ISSPLINE.
inline SplineObject* ToSpline(BaseObject* object) { return static_cast<SplineObject*>(object); }

#endif
