#ifndef HOST_HOST_TABLE_H
#define HOST_HOST_TABLE_H

#include "c4d_main_abi.h"

// What the headless host and its tests reach in the host library.
#pragma GCC visibility push(default)

namespace host {

enum : LONG { kHostRelease = 11000 };

// The function table the host hands to c4d_main, carrying this release number.
C4D_HostTable MakeHostTable(LONG release = kHostRelease);

}  // namespace host

#pragma GCC visibility pop

#endif
