#ifndef HOST_SELECTION_H
#define HOST_SELECTION_H

#include "c4d_baselist.h"

namespace host {

// Every element whose BIT_ACTIVE is set, kept up to date by the element's bit
// setters and destructor, so that a selection is found without walking a scene.
void NoteActive(BaseList2D* element, bool active);

}  // namespace host

#endif
