/*
 * Defines the single kept table pointer, null until it is set.
 */
#include "kept_host_table.h"

namespace sdk {

const C4D_HostTable* keptHostTable = nullptr;

}  // namespace sdk
