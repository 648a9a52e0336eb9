#ifndef BRIMWICK_COMMENTARY_TAG_H
#define BRIMWICK_COMMENTARY_TAG_H

#include "c4d.h"

// Carries a comment, shown in the tag's bubble help.
class CommentaryTag : public TagData {
 public:
  static NodeData* Alloc();
  Bool Init(GeListNode* node) override;
  void GetBubbleHelp(GeListNode* node, String& text) override;
};

Bool RegisterCommentaryTag();

// The Init of every tag that keeps a text at container id 1000: it starts empty.
Bool InitEmptyText(GeListNode* node);
// The bubble help of such a tag: its name, a line break and the text, a long
// one cut short.
String TextBubbleHelp(GeListNode* node, LONG nameString);

#endif
