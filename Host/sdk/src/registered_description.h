#ifndef SDK_REGISTERED_DESCRIPTION_H
#define SDK_REGISTERED_DESCRIPTION_H

#include "c4d_description.h"

class GeListNode;

// Loads the description registered for the node's type into description;
// FALSE when no plug-in registered one or it does not load.
Bool LoadRegisteredDescription(const GeListNode* node, Description* description);

#endif
