/*
 * Loads libraries with dlopen, resolving all their symbols at once and keeping them local to the
 * library, and reports dlerror's text when loading fails.
 */
#include <dlfcn.h>

#include "dynamic_library.h"

namespace headless::dynamic_library {

void* Open(const std::string& path, std::string* error) {
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library && error) *error = dlerror();
  return library;
}

void* Symbol(void* library, const char* name) { return dlsym(library, name); }

void Close(void* library) { dlclose(library); }

}  // namespace headless::dynamic_library
