#include "CommentaryTag.h"

#include "BrimwickIds.h"
#include "Registration.h"

namespace {

constexpr LONG kShownCommentLength = 200;

}  // namespace

Bool InitEmptyText(GeListNode* node) {
  static_cast<BaseList2D*>(node)->GetDataInstance()->SetString(ID_COMMENT, String());
  return TRUE;
}

NodeData* CommentaryTag::Alloc() { return NewObj<CommentaryTag>(); }

Bool CommentaryTag::Init(GeListNode* node) { return InitEmptyText(node); }

// The tag's name, a line break and the comment, a long one cut short.
void CommentaryTag::GetBubbleHelp(GeListNode* node, String& text) {
  String comment = static_cast<BaseList2D*>(node)->GetDataInstance()->GetString(ID_COMMENT);
  if (comment.GetLength() > kShownCommentLength) comment = comment.SubStr(0, kShownCommentLength) + "...";
  text = GeLoadString(IDS_COMMENTARYTAG) + "\n" + comment;
}

Bool RegisterCommentaryTag() {
  return RegisterNamedTag(ID_COMMENTARYTAG, IDS_COMMENTARYTAG, 3, CommentaryTag::Alloc, "Tcommentarytag",
                          "commentarytag.tif");
}
