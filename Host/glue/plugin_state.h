#ifndef GLUE_PLUGIN_STATE_H
#define GLUE_PLUGIN_STATE_H

#include <string>

#include "c4d_main_abi.h"

// What c4d_main keeps for this plug-in library between the host's calls.
namespace glue {

// The host's table, from system initialisation to the end; null outside.
extern const C4D_HostTable* hostTable;
inline const C4D_HostTable* HostTable() { return hostTable; }
// The folder given at system initialisation; empty before it and after the end.
const std::string& PluginPath();

}  // namespace glue

#endif
