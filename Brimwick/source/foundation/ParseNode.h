#ifndef BRIMWICK_PARSE_NODE_H
#define BRIMWICK_PARSE_NODE_H

#include "c4d.h"

// Types of a ParseNode.
enum : LONG {
  PARSENODE_NAME = 0,
  PARSENODE_DYADIC = 1,   // two children: left, then right operand
  PARSENODE_MONADIC = 2,  // one child
};

// Classes of ParseNode that CreateParseNode makes.
enum : LONG {
  PARSENODE_CLASS_PLAIN = 0,
  PARSENODE_CLASS_NSID = 1,  // ParseNodeNSId
};

// A node of a parsed name expression. It owns its first child and its next
// sibling: deleting it deletes both with everything below.
class ParseNode {
 public:
  ParseNode() = default;
  virtual ~ParseNode();
  ParseNode(const ParseNode&) = delete;
  ParseNode& operator=(const ParseNode&) = delete;

  virtual String ToString() const;
  // One console line per node of this node's sibling chain and their
  // subtrees, depth first, each level three blanks deeper.
  virtual void Dump(LONG indent) const;

  LONG type = PARSENODE_NAME;
  LONG nodeClass = PARSENODE_CLASS_PLAIN;
  String contents;  // the name, or the operator's text
  ParseNode* next = nullptr;
  ParseNode* child = nullptr;
};

// The node that the matcher marks as fulfilled by an object's names.
class ParseNodeNSId : public ParseNode {
 public:
  ParseNodeNSId();
  String ToString() const override;

  LONG fulfilled = FALSE;
};

// Null for an unknown class or without memory.
ParseNode* CreateParseNode(LONG nodeClass);
void AppendParseSibling(ParseNode* node, ParseNode* first);
void AddParseChild(ParseNode* node, ParseNode* parent);
// The nodes of tree's sibling chain and of all their subtrees; 0 for null.
LONG CountParseNodes(const ParseNode* tree);
String ParseNodeTypeName(LONG type);

#endif
