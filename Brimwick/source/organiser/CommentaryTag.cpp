/*
 * Implements the comment tag and two helpers shared with other tags that keep a text.
 * InitEmptyText clears the text at ID_COMMENT, and TextBubbleHelp builds the bubble help from it.
 */
#include "CommentaryTag.h"

#include "BrimwickIds.h"
#include "Registration.h"

namespace {

constexpr LONG kShownTextLength = 200;

}  // namespace

Bool InitEmptyText(GeListNode* node) {
  static_cast<BaseList2D*>(node)->GetDataInstance()->SetString(ID_COMMENT, String());
  return TRUE;
}

String TextBubbleHelp(GeListNode* node, LONG nameString) {
  String text = static_cast<BaseList2D*>(node)->GetDataInstance()->GetString(ID_COMMENT);
  // A text of 250 characters shows as its first 200 plus "...", 203 in all; one of 200 or fewer
  // shows whole.
  if (text.GetLength() > kShownTextLength) text = text.SubStr(0, kShownTextLength) + "...";
  return GeLoadString(nameString) + "\n" + text;
}

NodeData* CommentaryTag::Alloc() { return NewObj<CommentaryTag>(); }

Bool CommentaryTag::Init(GeListNode* node) { return InitEmptyText(node); }

void CommentaryTag::GetBubbleHelp(GeListNode* node, String& text) { text = TextBubbleHelp(node, IDS_COMMENTARYTAG); }

Bool RegisterCommentaryTag() {
  // TAG_MULTIPLE lets one object carry several comment tags.
  return RegisterNamedTag(ID_COMMENTARYTAG, IDS_COMMENTARYTAG, TAG_VISIBLE | TAG_MULTIPLE, CommentaryTag::Alloc,
                          "Tcommentarytag", "commentarytag.tif");
}
