#ifndef MORPH_CONTROLLER_DESCRIPTION_H
#define MORPH_CONTROLLER_DESCRIPTION_H

#include "c4d.h"

// Adds the entries of count target blocks to the loaded controller
// description, in group 1012: per block a separator, the link, position and
// strength, the easing of the interval to the next block (not for the last
// one) and, while more than two blocks exist, a delete button. FALSE as soon
// as the description refuses an entry.
Bool AddTargetBlockEntries(Description* description, LONG count);

#endif
