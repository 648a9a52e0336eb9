#include "BlockFoldingTag.h"

#include "BrimwickIds.h"
#include "Registration.h"

NodeData* BlockFoldingTag::Alloc() { return NewObj<BlockFoldingTag>(); }

void BlockFoldingTag::GetBubbleHelp(GeListNode*, String& text) { text = GeLoadString(IDS_BLOCKFOLDINGTAG); }

Bool RegisterBlockFoldingTag() {
  return RegisterNamedTag(ID_BLOCKFOLDINGTAG, IDS_BLOCKFOLDINGTAG, 1, BlockFoldingTag::Alloc, "",
                          "blockfoldingtag.tif");
}
