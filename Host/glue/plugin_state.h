#ifndef GLUE_PLUGIN_STATE_H
#define GLUE_PLUGIN_STATE_H

#include <string>

#include "kept_host_table.h"

// What c4d_main keeps for this plug-in library between the host's calls,
// beside the host's table that the SDK library keeps.
namespace glue {

using sdk::HostTable;
// The folder given at system initialisation; empty before it and after the end.
const std::string& PluginPath();

}  // namespace glue

#endif
