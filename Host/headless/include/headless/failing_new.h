#ifndef HEADLESS_FAILING_NEW_H
#define HEADLESS_FAILING_NEW_H

#include <cstdint>
#include <string>

// A program that links the failing_new library gets a global operator new
// (every form) that can be made to fail once: the n-th call after arming
// throws std::bad_alloc, or returns null for the nothrow forms. Calls are
// counted only while armed. It reaches every library of the process,
// plug-ins included, as their standard allocator.
namespace headless {

// Makes the n-th operator new from now on fail (1 = the next one); 0 disarms.
void FailNthNew(int64_t n);
// Whether the armed failure happened since the last FailNthNew.
bool NewFailed();
// Whether the call that failed ran inside code of a library whose path
// begins with folder.
bool NewFailedUnder(const std::string& folder);

}  // namespace headless

#endif
