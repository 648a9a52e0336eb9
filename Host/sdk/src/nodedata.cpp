/*
 * Defaults for NodeData and TagData: most hooks succeed and do nothing, while GetDDescription
 * fills in the description registered for the node's type.
 */
#include "c4d_nodedata.h"
#include "registered_description.h"

NodeData::~NodeData() = default;
Bool NodeData::Init(GeListNode*) { return TRUE; }
Bool NodeData::Message(GeListNode*, LONG, void*) { return TRUE; }
void NodeData::GetBubbleHelp(GeListNode*, String&) {}

// A description the plug-in loaded itself is left as it is.
Bool NodeData::GetDDescription(GeListNode* node, Description* description, LONG& flags) {
  if (flags & DESCFLAGS_DESC_LOADED) return TRUE;
  if (!node || !description || !LoadRegisteredDescription(node, description)) return FALSE;
  // The flag tells the caller the description is filled; a failed load returns FALSE and leaves
  // flags unchanged.
  flags |= DESCFLAGS_DESC_LOADED;
  return TRUE;
}

Bool NodeData::GetDEnabling(GeListNode*, const DescID&, const GeData&, LONG, const BaseContainer*) { return TRUE; }

LONG TagData::Execute(BaseTag*, BaseDocument*, BaseObject*, BaseThread*, LONG, LONG) { return 0; }
