/*
 * Default bodies for plug-in base classes: initialisation and messages succeed, bubble help adds
 * nothing, and a tag's Execute returns 0.
 */
#include "c4d_nodedata.h"

#include "c4d_customdatatype.h"

NodeData::~NodeData() = default;
Bool NodeData::Init(GeListNode*) { return TRUE; }
Bool NodeData::Message(GeListNode*, LONG, void*) { return TRUE; }
void NodeData::GetBubbleHelp(GeListNode*, String&) {}

LONG TagData::Execute(BaseTag*, BaseDocument*, BaseObject*, BaseThread*, LONG, LONG) { return 0; }

CustomDataTypeClass::~CustomDataTypeClass() = default;
