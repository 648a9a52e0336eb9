/*
 * Builds, prints, counts and frees the nodes of a parsed name expression, which hang together by
 * child and next links. CreateParseNode picks a plain or a flag-carrying node by class.
 * AddParseChild and AppendParseSibling hang nodes at the ends of those chains, so children keep
 * the order they were added in. Dump and CountParseNodes walk each sibling chain in a loop and
 * recurse into the children.
 */
#include "ParseNode.h"

#include "ConsoleLines.h"

namespace {

String NodeText(const ParseNode& node) {
  return String("Type=") + ParseNodeTypeName(node.type) + ", Class=" + LongToString(node.nodeClass) +
         ", Contents=" + node.contents;
}

}  // namespace

// The sibling chain goes in a loop, so only the nesting of children recurses.
ParseNode::~ParseNode() {
  DeleteObj(child);
  // Each sibling's next is cleared before it is deleted, so its own destructor does not free the
  // rest of the chain, which this loop frees; every node is deleted once.
  ParseNode* sibling = next;
  next = nullptr;
  while (sibling) {
    ParseNode* following = sibling->next;
    sibling->next = nullptr;
    DeleteObj(sibling);
    sibling = following;
  }
}

String ParseNode::ToString() const { return String("ParseNode: ") + NodeText(*this); }

void ParseNode::Dump(LONG indent) const {
  for (const ParseNode* node = this; node; node = node->next) {
    GePrint(Blanks(indent) + node->ToString());
    if (node->child) node->child->Dump(indent + 3);
  }
}

ParseNodeNSId::ParseNodeNSId() { nodeClass = PARSENODE_CLASS_NSID; }

String ParseNodeNSId::ToString() const {
  return String("ParseNodeNSId: ") + NodeText(*this) + ", Fulfilled=" + (fulfilled ? "true" : "false");
}

ParseNode* CreateParseNode(LONG nodeClass) {
  switch (nodeClass) {
    case PARSENODE_CLASS_PLAIN: return NewObj<ParseNode>();
    case PARSENODE_CLASS_NSID: return NewObj<ParseNodeNSId>();
    default: return nullptr;
  }
}

void AppendParseSibling(ParseNode* node, ParseNode* first) {
  // The walk to the end of the chain costs its length; a null node or a null chain changes
  // nothing.
  if (!node || !first) return;
  while (first->next) first = first->next;
  first->next = node;
}

void AddParseChild(ParseNode* node, ParseNode* parent) {
  if (!node || !parent) return;
  if (parent->child)
    AppendParseSibling(node, parent->child);
  else
    parent->child = node;
}

LONG CountParseNodes(const ParseNode* tree) {
  LONG count = 0;
  for (; tree; tree = tree->next) count += 1 + CountParseNodes(tree->child);
  return count;
}

String ParseNodeTypeName(LONG type) {
  switch (type) {
    case PARSENODE_NAME: return "Name";
    case PARSENODE_DYADIC: return "DyadicOp";
    case PARSENODE_MONADIC: return "MonadicOp";
    default: return "<Unknown Parse Node Type>";
  }
}
