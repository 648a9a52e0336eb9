#ifndef HOST_MEMORY_CONTROL_H
#define HOST_MEMORY_CONTROL_H

#include <cstdint>

// What the headless host and its tests reach in the host library.
#pragma GCC visibility push(default)

namespace host {

// Makes the n-th GeAlloc from now on fail (1 = the next one); 0 disarms.
void FailNthAllocation(int64_t n);
// Makes every GeAlloc fail from the n-th one on (1 = the next one); 0 disarms.
void FailAllocationsFrom(int64_t n);
// Blocks handed out by GeAlloc and not yet freed.
int64_t LiveAllocations();
int64_t TotalAllocations();

}  // namespace host

#pragma GCC visibility pop

#endif
