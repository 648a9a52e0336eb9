/*
 * Implements the structure-name tag: Init hands the node to InitEmptyText, the bubble help comes
 * from TextBubbleHelp with the tag's string, and registration makes the tag visible and allows
 * several on one object.
 */
#include "NamedStructureTag.h"

#include "BrimwickIds.h"
#include "CommentaryTag.h"
#include "Registration.h"

NodeData* NamedStructureTag::Alloc() { return NewObj<NamedStructureTag>(); }

Bool NamedStructureTag::Init(GeListNode* node) { return InitEmptyText(node); }

void NamedStructureTag::GetBubbleHelp(GeListNode* node, String& text) {
  text = TextBubbleHelp(node, IDS_NAMEDSTRUCTURETAG);
}

Bool RegisterNamedStructureTag() {
  return RegisterNamedTag(ID_NAMEDSTRUCTURETAG, IDS_NAMEDSTRUCTURETAG, TAG_VISIBLE | TAG_MULTIPLE,
                          NamedStructureTag::Alloc, "Tnamedstructuretag", "namedstructuretag.tif");
}
