#include "SRNode.h"

SRNode::~SRNode() { DeleteObj(tree); }
