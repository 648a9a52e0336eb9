#ifndef HEADLESS_DYNAMIC_LIBRARY_H
#define HEADLESS_DYNAMIC_LIBRARY_H

#include <string>

// The platform's loader for libraries named by a UTF-8 path. Kept free of
// SDK headers: the Windows headers define LONG differently.
namespace headless::dynamic_library {

// The loaded library, or null with the reason in *error.
void* Open(const std::string& path, std::string* error);
void* Symbol(void* library, const char* name);
void Close(void* library);

}  // namespace headless::dynamic_library

#endif
