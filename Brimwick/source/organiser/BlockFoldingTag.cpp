/*
 * Registers the parameterless folding-block tag as a visible tag with an icon and an empty
 * description name; its bubble help is just its name string.
 */
#include "BlockFoldingTag.h"

#include "BrimwickIds.h"
#include "Registration.h"

NodeData* BlockFoldingTag::Alloc() { return NewObj<BlockFoldingTag>(); }

void BlockFoldingTag::GetBubbleHelp(GeListNode*, String& text) { text = GeLoadString(IDS_BLOCKFOLDINGTAG); }

Bool RegisterBlockFoldingTag() {
  return RegisterNamedTag(ID_BLOCKFOLDINGTAG, IDS_BLOCKFOLDINGTAG, TAG_VISIBLE, BlockFoldingTag::Alloc, "",
                          "blockfoldingtag.tif");
}
