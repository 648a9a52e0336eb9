#ifndef SDK_KEPT_HOST_TABLE_H
#define SDK_KEPT_HOST_TABLE_H

#include "c4d_main_abi.h"

// The host's table as this plug-in library keeps it: c4d_main sets it at
// system initialisation and clears it at the end, and every SDK call reads it.
namespace sdk {

extern const C4D_HostTable* keptHostTable;
inline const C4D_HostTable* HostTable() { return keptHostTable; }

}  // namespace sdk

#endif
