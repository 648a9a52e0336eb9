#ifndef C4D_BASETAG_H
#define C4D_BASETAG_H

#include "c4d_baselist.h"
#include "c4d_ids.h"

class BaseObject;
class NodeData;

class C4D_API BaseTag : public BaseList2D {
 public:
  // A new tag of the host's own type Tprotection, or of a registered plug-in
  // tag type, made by the plug-in's allocation function and initialised; null
  // when the type is unknown, the plug-in returns no instance, Init fails or
  // the host has no memory.
  static BaseTag* Alloc(LONG type);
  static void Free(BaseTag*& tag);

  BaseTag(LONG type, NodeData* instance);
  ~BaseTag() override;

  LONG GetType() const override;
  Bool IsInstanceOf(LONG type) const override;
  // Runs the plug-in's handler synchronously.
  Bool Message(LONG type, void* data = nullptr) override;

  BaseTag* GetNext() const { return static_cast<BaseTag*>(GeListNode::GetNext()); }
  BaseTag* GetPred() const { return static_cast<BaseTag*>(GeListNode::GetPred()); }
  // The object that carries the tag, or null.
  BaseObject* GetObject() const;
  BaseObject* GetMain() const { return GetObject(); }
  BaseDocument* GetDocument() const override;

  // The plug-in instance behind the tag.
  NodeData* GetNodeData() const;

 private:
  LONG type_;
  NodeData* instance_;
};

#endif
