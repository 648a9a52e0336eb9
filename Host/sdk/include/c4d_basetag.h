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

  BaseTag* GetNext() const { return static_cast<BaseTag*>(GeListNode::GetNext()); }
  BaseTag* GetPred() const { return static_cast<BaseTag*>(GeListNode::GetPred()); }
  // The object that carries the tag, or null.
  BaseObject* GetObject() const;
  BaseObject* GetMain() const { return GetObject(); }

  // The plug-in instance behind the tag.
  NodeData* GetNodeData() const;

 protected:
  LONG DoGetType() const override;
  Bool DoIsInstanceOf(LONG type) const override;
  // Runs the plug-in's handler synchronously.
  Bool DoMessage(LONG type, void* data) override;
  BaseDocument* DoGetDocument() const override;

 private:
  LONG type_;
  NodeData* instance_;
};

#endif
