/*
 * Creates tags either as host tags without a plug-in instance or, for registered types, with a
 * NodeData built by the plug-in's allocator. Messages go to that instance through CallPlugin,
 * which returns a fallback when the plug-in call fails. A tag reaches its object as the owner of
 * the list head it sits in, and its document through that object.
 */
#include "c4d_baseobject.h"
#include "c4d_basetag.h"
#include "c4d_memory.h"
#include "c4d_nodedata.h"
#include "host/elements.h"
#include "host/plugin_calls.h"
#include "host/registry.h"

bool host::IsTagType(LONG type) { return type == Tprotection || host::Registry::Get().FindTag(type); }

BaseTag* BaseTag::Alloc(LONG type) {
  // The host's own tags carry no plug-in instance.
  if (type == Tprotection) return NewObj<BaseTag>(type, nullptr);
  const host::TagPlugin* plugin = host::Registry::Get().FindTag(type);
  if (!plugin) return nullptr;
  const HostResource* owner = plugin->values.resource;
  NodeData* instance = host::CallPlugin(owner, "the tag allocator", static_cast<NodeData*>(nullptr),
                                        [&] { return plugin->values.allocator(); });
  // A failed or throwing allocator gives null here, and no tag is made.
  if (!instance) return nullptr;
  BaseTag* tag = NewObj<BaseTag>(type, instance);
  if (!tag) {
    // The instance is freed when the tag itself cannot be allocated.
    DeleteObj(instance);
    return nullptr;
  }
  if (!host::CallPlugin(owner, "NodeData::Init", Bool(FALSE), [&] { return instance->Init(tag); })) DeleteObj(tag);
  return tag;
}

void BaseTag::Free(BaseTag*& tag) { DeleteObj(tag); }

BaseTag::BaseTag(LONG type, NodeData* instance) : type_(type), instance_(instance) {}

BaseTag::~BaseTag() { DeleteObj(instance_); }

LONG BaseTag::DoGetType() const { return type_; }

Bool BaseTag::DoIsInstanceOf(LONG type) const { return type == type_ || type == Tbase; }

Bool BaseTag::DoMessage(LONG type, void* data) {
  if (!instance_) return C4DAtom::DoMessage(type, data);
  const host::TagPlugin* plugin = host::Registry::Get().FindTag(type_);
  return host::CallPlugin(plugin ? plugin->values.resource : nullptr, "NodeData::Message", Bool(FALSE),
                          [&] { return instance_->Message(this, type, data); });
}

BaseObject* BaseTag::GetObject() const {
  GeListHead* head = GetListHead();
  // The cast assumes the tag sits in an object's tag list, whose head names that object as owner.
  return head ? static_cast<BaseObject*>(head->GetOwner()) : nullptr;
}

BaseDocument* BaseTag::DoGetDocument() const {
  BaseObject* object = GetObject();
  return object ? object->GetDocument() : nullptr;
}

NodeData* BaseTag::GetNodeData() const { return instance_; }
