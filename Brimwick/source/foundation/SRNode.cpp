/*
 * Frees an entry's owned tree; copies its kind and precedence.
 */
#include "SRNode.h"

SRNode::~SRNode() { DeleteObj(tree); }

void SRNode::CopyFields(SRNode* destination) const {
  destination->precedence = precedence;
  destination->kind = kind;
}
