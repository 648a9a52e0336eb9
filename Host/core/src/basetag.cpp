#include "c4d_baseobject.h"
#include "c4d_basetag.h"
#include "c4d_memory.h"
#include "c4d_nodedata.h"
#include "host/elements.h"
#include "host/registry.h"

bool host::IsTagType(LONG type) { return type == Tprotection || host::Registry::Get().FindTag(type); }

BaseTag* BaseTag::Alloc(LONG type) {
  // The host's own tags carry no plug-in instance.
  if (type == Tprotection) return NewObj<BaseTag>(type, nullptr);
  const host::TagPlugin* plugin = host::Registry::Get().FindTag(type);
  if (!plugin) return nullptr;
  NodeData* instance = plugin->values.allocator();
  if (!instance) return nullptr;
  BaseTag* tag = NewObj<BaseTag>(type, instance);
  if (!tag) {
    DeleteObj(instance);
    return nullptr;
  }
  if (!instance->Init(tag)) DeleteObj(tag);
  return tag;
}

void BaseTag::Free(BaseTag*& tag) { DeleteObj(tag); }

BaseTag::BaseTag(LONG type, NodeData* instance) : type_(type), instance_(instance) {}

BaseTag::~BaseTag() { DeleteObj(instance_); }

LONG BaseTag::DoGetType() const { return type_; }

Bool BaseTag::DoIsInstanceOf(LONG type) const { return type == type_ || type == Tbase; }

Bool BaseTag::DoMessage(LONG type, void* data) {
  return instance_ ? instance_->Message(this, type, data) : C4DAtom::DoMessage(type, data);
}

BaseObject* BaseTag::GetObject() const {
  GeListHead* head = GetListHead();
  return head ? static_cast<BaseObject*>(head->GetOwner()) : nullptr;
}

BaseDocument* BaseTag::DoGetDocument() const {
  BaseObject* object = GetObject();
  return object ? object->GetDocument() : nullptr;
}

NodeData* BaseTag::GetNodeData() const { return instance_; }
