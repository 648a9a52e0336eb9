#ifndef HOST_ELEMENTS_H
#define HOST_ELEMENTS_H

#include "c4d_baselist.h"

namespace host {

// Every living element by its serial number: what makes links weak.
LLONG RegisterElement(BaseList2D* element);
void UnregisterElement(LLONG serial);
BaseList2D* FindElement(LLONG serial);

}  // namespace host

#endif
