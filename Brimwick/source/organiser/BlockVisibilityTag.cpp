/*
 * Registers the parameterless visibility-block tag as a visible tag with an icon and an empty
 * description name; its bubble help shows only its name string.
 */
#include "BlockVisibilityTag.h"

#include "BrimwickIds.h"
#include "Registration.h"

NodeData* BlockVisibilityTag::Alloc() { return NewObj<BlockVisibilityTag>(); }

void BlockVisibilityTag::GetBubbleHelp(GeListNode*, String& text) { text = GeLoadString(IDS_BLOCKVISIBILITYTAG); }

Bool RegisterBlockVisibilityTag() {
  return RegisterNamedTag(ID_BLOCKVISIBILITYTAG, IDS_BLOCKVISIBILITYTAG, TAG_VISIBLE, BlockVisibilityTag::Alloc, "",
                          "blockvisibilitytag.tif");
}
