/*
 * Builds, links, prints and frees the nodes of a compiled pattern tree. CreateRegExprNode makes
 * the subclass for a class number; AppendRegExprSibling and AddRegExprChild chain nodes through
 * their next and child links. A node's destructor frees its child chain and then its next chain
 * with FreeNodes, which uses a loop instead of recursion. Dump prints a node, each later sibling,
 * and each subtree in between.
 */
#include "RegExprNode.h"

#include "RegExprErrors.h"

namespace {

// Frees a tree of child and next links in a loop: a node with a child is
// rotated behind that child, so no tree is too deep or too wide to free.
void FreeNodes(RegExprNode* node) {
  // Example: A with child B, where B's next is C. A's child becomes C and B's next becomes A, then
  // B is deleted and the walk returns to A. Next C is rotated in the same way and deleted, then A,
  // then whatever followed A.
  while (node) {
    if (RegExprNode* first = node->child) {
      node->child = first->next;
      first->next = node;
      node = first;
    } else {
      RegExprNode* following = node->next;
      // Cleared like child already is, so the destructor that DeleteObj runs calls FreeNodes on
      // two null links and never recurses.
      node->next = nullptr;
      DeleteObj(node);
      node = following;
    }
  }
}

String Blanks(LONG count) {
  String blanks;
  for (LONG i = 0; i < count; ++i) blanks += String(" ");
  return blanks;
}

}  // namespace

RegExprNode::RegExprNode() : RegExprNode(REGEXPR_NODE_PLAIN) {}

RegExprNode::RegExprNode(LONG classNumber) : nodeClass(classNumber), next(nullptr), child(nullptr) {}

// Deleting a node in the middle of a chain also frees every sibling after it, so it must be
// unlinked first.
RegExprNode::~RegExprNode() {
  FreeNodes(child);
  FreeNodes(next);
}

String RegExprNode::ToString() const {
  return String("RegExprNode: Class=") + LongToString(nodeClass) + String(", Before=") + before + String(", After=") +
         after + String(", Matched=") + matched;
}

// Siblings in a loop, children by recursion: the depth of the call stack is
// the depth of the tree, which the compiler keeps bounded.
void RegExprNode::Dump(LONG indent) const {
  for (const RegExprNode* node = this; node; node = node->next) {
    GePrint(Blanks(indent) + node->ToString());
    if (node->child) node->child->Dump(indent + 3);
  }
}

RegExprNodeAtom::RegExprNodeAtom() : RegExprNode(REGEXPR_NODE_ATOM) {}

String RegExprNodeAtom::ToString() const {
  return String("RegExprNode: Class=") + LongToString(nodeClass) + String(", Atom=") + before;
}

RegExprNodeAnyChar::RegExprNodeAnyChar() : RegExprNode(REGEXPR_NODE_ANYCHAR) {}

RegExprNodeAnyString::RegExprNodeAnyString() : RegExprNode(REGEXPR_NODE_ANYSTRING) {}

RegExprNodeRepeat::RegExprNodeRepeat() : RegExprNode(REGEXPR_NODE_REPEAT), min(0), max(10000) {}

String RegExprNodeRepeat::ToString() const {
  return RegExprNode::ToString() + String(", Min=") + LongToString(min) + String(", Max=") + LongToString(max);
}

RegExprNodeAlt::RegExprNodeAlt() : RegExprNode(REGEXPR_NODE_ALT) {}

RegExprNodeSequence::RegExprNodeSequence() : RegExprNode(REGEXPR_NODE_SEQUENCE) {}

RegExprNode* CreateRegExprNode(LONG nodeClass) {
  RegExprNode* node = nullptr;
  switch (nodeClass) {
    case REGEXPR_NODE_PLAIN: node = NewObj<RegExprNode>(); break;
    case REGEXPR_NODE_ATOM: node = NewObj<RegExprNodeAtom>(); break;
    case REGEXPR_NODE_ANYCHAR: node = NewObj<RegExprNodeAnyChar>(); break;
    case REGEXPR_NODE_ANYSTRING: node = NewObj<RegExprNodeAnyString>(); break;
    case REGEXPR_NODE_REPEAT: node = NewObj<RegExprNodeRepeat>(); break;
    case REGEXPR_NODE_ALT: node = NewObj<RegExprNodeAlt>(); break;
    case REGEXPR_NODE_SEQUENCE: node = NewObj<RegExprNodeSequence>(); break;
    // An unknown class number is reported with its number, and nothing is allocated.
    default: PrintRegExprError(REGEXPR_ERROR_UNKNOWN_CLASS, LongToString(nodeClass)); return nullptr;
  }
  if (!node) PrintRegExprError(REGEXPR_ERROR_NO_MEMORY, String());
  return node;
}

void AppendRegExprSibling(RegExprNode* node, RegExprNode* first) {
  // With a null first nothing is linked, and node stays with the caller.
  if (!first) return;
  RegExprNode* last = first;
  while (last->next) last = last->next;
  last->next = node;
}

void AddRegExprChild(RegExprNode* node, RegExprNode* parent) {
  if (!parent) return;
  // The first child goes into child; each later child is put at the end of that child's next
  // chain, which is walked in full on every call.
  if (!parent->child)
    parent->child = node;
  else
    AppendRegExprSibling(node, parent->child);
}
