#ifndef FUZZ_FUZZ_TARGET_H
#define FUZZ_FUZZ_TARGET_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "c4d.h"
#include "headless/plugin_fixture.h"
#include "host/documents.h"
#include "host/string_codec.h"

// A property every input must keep; a broken one aborts, which libFuzzer
// and the replay test both report as a find.
#define FUZZ_CHECK(condition, what)                                                           \
  do {                                                                                        \
    if (!(condition)) {                                                                       \
      std::fprintf(stderr, "fuzz property broken: %s (%s:%d)\n", (what), __FILE__, __LINE__); \
      std::abort();                                                                           \
    }                                                                                         \
  } while (0)

// Each target starts what it needs in the first and is handed every input
// by the second.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

// Shuts the host down at exit, before the host's own statics go (which
// would leave what they own for the leak check to find); the document list
// is made first, so that it is still there then.
inline void ShutDownAtExit(void (*shutDown)()) {
  host::Documents();
  std::atexit(shutDown);
}

// The plug-in compiled into this program, started for all inputs.
inline void StartInProcess(const char* name) {
  static headless::StartedPlugin* plugin = nullptr;
  plugin = new headless::StartedPlugin(ODDMERE_PLUGIN_DIR, name, c4d_main);
  FUZZ_CHECK(plugin->Started(), "the plug-in starts");
  ShutDownAtExit([] { delete plugin; });
}

// LLVMFuzzerInitialize of a target whose plug-in is compiled in.
#define FUZZ_IN_PROCESS_PLUGIN(name)                   \
  extern "C" int LLVMFuzzerInitialize(int*, char***) { \
    fuzz::StartInProcess(name);                        \
    return 0;                                          \
  }

// The bytes as UTF-8 text; faulty sequences come out as the codec reads them.
inline String Text(const uint8_t* data, size_t size) {
  return host::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
}

}  // namespace fuzz

#endif
