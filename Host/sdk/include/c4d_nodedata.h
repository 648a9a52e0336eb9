#ifndef C4D_NODEDATA_H
#define C4D_NODEDATA_H

#include "c4d_basetag.h"
#include "c4d_description.h"

class BaseDocument;
class BaseObject;
class BaseThread;

// The plug-in side of a node. The host creates instances through the
// allocation function given at registration and destroys them through the
// virtual destructor.
class C4D_API NodeData {
 public:
  virtual ~NodeData();
  virtual Bool Init(GeListNode* node);
  virtual Bool Message(GeListNode* node, LONG type, void* data);
  virtual void GetBubbleHelp(GeListNode* node, String& text);
  // By default loads the description given at registration.
  virtual Bool GetDDescription(GeListNode* node, Description* description, LONG& flags);
  // By default every parameter is enabled.
  virtual Bool GetDEnabling(GeListNode* node, const DescID& id, const GeData& data, LONG flags,
                            const BaseContainer* itemdesc);
};

class C4D_API TagData : public NodeData {
 public:
  // Called while the host evaluates the scene; returns 0.
  virtual LONG Execute(BaseTag* tag, BaseDocument* doc, BaseObject* op, BaseThread* bt, LONG priority, LONG flags);
};

typedef NodeData* DataAllocator();

#endif
