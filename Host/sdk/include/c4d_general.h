#ifndef C4D_GENERAL_H
#define C4D_GENERAL_H

#include "c4d_string.h"

// One line on the host console per call.
C4D_API void GePrint(const String& text);
// A modal message box; returns when the user has closed it.
C4D_API void MessageDialog(const String& text);

#endif
