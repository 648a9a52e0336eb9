#ifndef BRIMWICK_REGEXPR_NODE_H
#define BRIMWICK_REGEXPR_NODE_H

#include "c4d.h"

// Class numbers of the nodes of a compiled pattern.
enum : LONG {
  REGEXPR_NODE_PLAIN = 0,
  REGEXPR_NODE_ATOM = 1,
  REGEXPR_NODE_ANYCHAR = 2,
  REGEXPR_NODE_ANYSTRING = 3,
  REGEXPR_NODE_REPEAT = 4,
  REGEXPR_NODE_ALT = 5,
  REGEXPR_NODE_SEQUENCE = 13,
};

// A node of a compiled pattern. It owns its first child and its next
// sibling, so deleting the root (DeleteObj) frees the whole tree.
class RegExprNode {
 public:
  RegExprNode();
  virtual ~RegExprNode();
  RegExprNode(const RegExprNode&) = delete;
  RegExprNode& operator=(const RegExprNode&) = delete;

  virtual String ToString() const;
  // One console line per node, depth first: children three blanks deeper,
  // siblings at the same depth.
  void Dump(LONG indent) const;

  LONG nodeClass;
  String before;   // literal text before the node; an atom's whole text
  String after;    // literal text after the node
  String matched;  // never set; only printed
  RegExprNode* next;
  RegExprNode* child;

 protected:
  explicit RegExprNode(LONG classNumber);
};

class RegExprNodeAtom : public RegExprNode {
 public:
  RegExprNodeAtom();
  String ToString() const override;
};

class RegExprNodeAnyChar : public RegExprNode {
 public:
  RegExprNodeAnyChar();
};

class RegExprNodeAnyString : public RegExprNode {
 public:
  RegExprNodeAnyString();
};

class RegExprNodeRepeat : public RegExprNode {
 public:
  RegExprNodeRepeat();
  String ToString() const override;

  LONG min;
  LONG max;
};

class RegExprNodeAlt : public RegExprNode {
 public:
  RegExprNodeAlt();
};

class RegExprNodeSequence : public RegExprNode {
 public:
  RegExprNodeSequence();
};

// A new node of that class number, from host memory. Null, after a message
// box, for an unknown number or when there is no memory.
RegExprNode* CreateRegExprNode(LONG nodeClass);
// Links node after the last sibling of first.
void AppendRegExprSibling(RegExprNode* node, RegExprNode* first);
// Makes node the last child of parent; a null node adds nothing.
void AddRegExprChild(RegExprNode* node, RegExprNode* parent);

#endif
