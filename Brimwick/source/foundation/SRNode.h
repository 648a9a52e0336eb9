#ifndef BRIMWICK_SR_NODE_H
#define BRIMWICK_SR_NODE_H

#include "MiniList.h"
#include "ParseNode.h"

// Kinds of an SRNode.
enum : LONG {
  SRNODE_OPERAND = 1,
  SRNODE_DYADIC = 2,
  SRNODE_MONADIC = 3,
  SRNODE_OPEN = 4,   // "("
  SRNODE_CLOSE = 5,  // ")"
};

// An entry of the parser's stack: an operand with its tree, or an operator
// or bracket with its text as name.
class SRNode : public TinyListNodeOf<SRNode, CMiniListNode> {
 public:
  SRNode() = default;
  ~SRNode() override;

  // A copy takes the kind and precedence; the tree stays with its owner.
  void CopyFields(SRNode* destination) const;

  LONG precedence = 0;
  LONG kind = 0;
  ParseNode* tree = nullptr;  // owned
};

// The parser's stack: its top is the last entry.
using ParseStack = MiniListOf<SRNode>;

#endif
