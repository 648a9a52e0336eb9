/*
 * Wraps calloc as the plug-in allocator, counting live and total allocations and failing chosen
 * calls on request. FailNthAllocation fails only the nth next call; FailAllocationsFrom fails it
 * and every later one.
 */
#include <cstdlib>

#include "c4d_memory.h"
#include "host/memory_control.h"

namespace {

int64_t g_failNth = 0;
bool g_failFromThere = false;
int64_t g_live = 0;
int64_t g_total = 0;

// g_failNth counts down to the failing call: n = 3 lets two calls through and fails the third.
bool NextAllocationFails() {
  if (g_failNth <= 0) return false;
  if (g_failNth > 1) {
    --g_failNth;
    return false;
  }
  if (!g_failFromThere) g_failNth = 0;
  return true;
}

}  // namespace

void* GeAlloc(size_t size) {
  if (NextAllocationFails()) return nullptr;
  // A zero-size request still gets its own block, and memory comes back zeroed.
  void* memory = std::calloc(1, size == 0 ? 1 : size);
  if (!memory) return nullptr;
  ++g_live;
  ++g_total;
  return memory;
}

void GeFree(void* memory) {
  if (!memory) return;
  --g_live;
  std::free(memory);
}

namespace host {

void FailNthAllocation(int64_t n) {
  g_failNth = n;
  g_failFromThere = false;
}

void FailAllocationsFrom(int64_t n) {
  g_failNth = n;
  g_failFromThere = n > 0;
}

int64_t LiveAllocations() { return g_live; }
int64_t TotalAllocations() { return g_total; }

}  // namespace host
