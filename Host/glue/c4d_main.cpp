#include <cstdint>
#include <new>

#include "c4d_plugin.h"
#include "c4d_resource.h"
#include "plugin_state.h"

namespace {

// Nested system initialisations: only the first does work, only undoing the
// last one ends the plug-in.
LONG g_initCount = 0;
std::string g_path;

// A table shorter than the one this library was built against lacks
// services it calls; one of another layout stamp would fill or read this
// library's objects in another layout.
bool Serves(const C4D_HostTable* table) {
  return table && table->size >= static_cast<LONG>(sizeof(C4D_HostTable)) && table->release >= C4D_MINIMUM_RELEASE &&
         table->layout == c4d_abi::kLayoutStamp;
}

LONG InitSystem(const C4D_HostTable* table, const char* path) {
  if (g_initCount > 0) {
    ++g_initCount;
    return TRUE;
  }
  if (!Serves(table) || !path || !*path) return C4DPL_RESULT_REFUSED;
  try {
    g_path = path;
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  sdk::keptHostTable = table;
  g_initCount = 1;
  return TRUE;
}

LONG EndSystem() {
  if (g_initCount == 0) return TRUE;
  if (--g_initCount > 0) return TRUE;
  PluginEnd();
  resource.Free();
  g_path.clear();
  sdk::keptHostTable = nullptr;
  return TRUE;
}

}  // namespace

namespace glue {

const std::string& PluginPath() { return g_path; }

}  // namespace glue

extern "C" LONG c4d_main(LONG action, void* p1, void* p2, void*) {
  // Without a system initialisation nothing would end the plug-in and free
  // what a start or a message allocates.
  const bool initialised = g_initCount > 0;
  switch (action) {
    case C4DPL_INIT_SYS: return InitSystem(static_cast<const C4D_HostTable*>(p1), static_cast<const char*>(p2));
    case C4DPL_INIT: return initialised && PluginStart() ? TRUE : FALSE;
    case C4DPL_END: return EndSystem();
    case C4DPL_INIT_VERSION: return C4DPL_RESULT_VERSION;
    case C4DPL_MESSAGE:
      if (!initialised) return C4DPL_RESULT_UNKNOWN;
      return PluginMessage(static_cast<LONG>(reinterpret_cast<intptr_t>(p1)), p2) ? TRUE : C4DPL_RESULT_UNKNOWN;
    default: return C4DPL_RESULT_UNKNOWN;
  }
}
