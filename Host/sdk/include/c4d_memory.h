#ifndef C4D_MEMORY_H
#define C4D_MEMORY_H

#include <new>
#include <type_traits>
#include <utility>

#include "ge_sys_types.h"

// The host's allocator. Returns zeroed memory, or null on failure; never throws.
C4D_API void* GeAlloc(size_t size);
C4D_API void GeFree(void* memory);

// An object in host memory; null when the host has none, also when the
// object's construction runs out of memory.
template <typename T, typename... Args>
T* NewObj(Args&&... args) {
  void* memory = GeAlloc(sizeof(T));
  if (!memory) return nullptr;
  try {
    return new (memory) T(std::forward<Args>(args)...);
  } catch (const std::bad_alloc&) {
    GeFree(memory);
    return nullptr;
  }
}

// Destroys through the (virtual) destructor and releases; sets the pointer to null.
template <typename T>
void DeleteObj(T*& object) {
  if (!object) return;
  object->~T();
  GeFree(object);
  object = nullptr;
}

// An array of count zeroed elements; null for a count <= 0, on overflow or
// when the host has no memory.
template <typename T>
T* NewMem(LLONG count) {
  static_assert(std::is_trivially_copyable<T>::value, "NewMem holds plain values only");
  if (count <= 0 || static_cast<unsigned long long>(count) > static_cast<size_t>(-1) / sizeof(T)) return nullptr;
  return static_cast<T*>(GeAlloc(static_cast<size_t>(count) * sizeof(T)));
}

template <typename T>
void DeleteMem(T*& memory) {
  GeFree(memory);
  memory = nullptr;
}

#endif
