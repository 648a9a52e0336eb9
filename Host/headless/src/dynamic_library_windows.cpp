#include <windows.h>

#include <filesystem>

#include "dynamic_library.h"

namespace headless::dynamic_library {

void* Open(const std::string& path, std::string* error) {
  // The wide-character call reaches folders named outside the code page;
  // an absolute path lets the library's own folder be searched first.
  std::error_code failure;
  std::filesystem::path absolute;
  try {
    absolute = std::filesystem::absolute(std::filesystem::u8path(path), failure);
  } catch (const std::filesystem::filesystem_error& notUtf8) {
    failure = notUtf8.code();
  }
  if (failure) {
    if (error) *error = "cannot load " + path + ": " + failure.message();
    return nullptr;
  }
  HMODULE library = LoadLibraryExW(absolute.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (!library && error) *error = "cannot load " + path + " (Windows error " + std::to_string(GetLastError()) + ")";
  return reinterpret_cast<void*>(library);
}

void* Symbol(void* library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void Close(void* library) { FreeLibrary(static_cast<HMODULE>(library)); }

}  // namespace headless::dynamic_library
