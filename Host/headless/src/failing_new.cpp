/*
 * Replaces the global operator new and delete, so a test can make the nth allocation from now fail
 * and then ask whether it did and where it came from. FailNthNew arms a countdown that each
 * allocation decrements. The allocation that reaches zero fails and records its stack with
 * backtrace, which NewFailedUnder maps to library file names with dladdr. Throwing forms raise
 * std::bad_alloc and nothrow forms return null. Every delete goes to free, since every block comes
 * from malloc or posix_memalign.
 */
#include "headless/failing_new.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>

namespace {

// Allocations left until the failing one; zero or less means no failure is armed.
int64_t g_failNth = 0;
bool g_failed = false;
// The stack of the call that failed.
constexpr int kMaxFrames = 128;
void* g_frames[kMaxFrames];
int g_frameCount = 0;

bool NextNewFails() {
  if (g_failNth <= 0) return false;
  // With n = 3, the first two calls count down to 2 and 1 and succeed, and the third reaches 0 and
  // fails. Later calls see 0 and succeed, so a single allocation fails.
  if (--g_failNth > 0) return false;
  g_failed = true;
  g_frameCount = backtrace(g_frames, kMaxFrames);
  return true;
}

void* Allocate(std::size_t size, std::size_t alignment) {
  if (NextNewFails()) return nullptr;
  // A zero-size request still gets its own non-null block.
  if (size == 0) size = 1;
  // An alignment of 0 (the plain forms) or one up to max_align_t is met by malloc; larger ones
  // need posix_memalign.
  if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
  void* memory = nullptr;
  return posix_memalign(&memory, alignment, size) == 0 ? memory : nullptr;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
  void* memory = Allocate(size, alignment);
  if (!memory) throw std::bad_alloc();
  return memory;
}

}  // namespace

namespace headless {

void FailNthNew(int64_t n) {
  // The first backtrace loads the unwinder: not while a failure is armed.
  static const int warmUp = backtrace(g_frames, 1);
  (void)warmUp;
  g_failNth = n;
  g_failed = false;
  g_frameCount = 0;
}

bool NewFailed() { return g_failed; }

// True when any recorded frame lies in a file whose path starts with folder.
bool NewFailedUnder(const std::string& folder) {
  for (int i = 0; i < g_frameCount; ++i) {
    Dl_info info{};
    if (dladdr(g_frames[i], &info) && info.dli_fname && std::string(info.dli_fname).rfind(folder, 0) == 0) return true;
  }
  return false;
}

}  // namespace headless

void* operator new(std::size_t size) { return AllocateOrThrow(size, 0); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<std::size_t>(alignment));
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
