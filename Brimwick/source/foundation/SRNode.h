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
class SRNode : public CMiniListNode {
 public:
  SRNode() = default;
  ~SRNode() override;

  SRNode* GetPrev() const { return static_cast<SRNode*>(CMiniListNode::GetPrev()); }

  LONG precedence = 0;
  LONG kind = 0;
  ParseNode* tree = nullptr;  // owned
};

#endif
