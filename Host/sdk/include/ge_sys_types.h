#ifndef GE_SYS_TYPES_H
#define GE_SYS_TYPES_H

#include <cstddef>
#include <cstdint>

// Fixed widths on every target, 32-bit and 64-bit alike: scene files and
// containers depend on them.
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef int64_t LLONG;
typedef float Real;
typedef double LReal;
typedef int32_t Bool;
typedef uint16_t UWORD;
typedef char CHAR;
typedef unsigned char UCHAR;

static_assert(sizeof(LONG) == 4, "LONG must be 32 bits");
static_assert(sizeof(Real) == 4, "Real must be 32 bits");
static_assert(sizeof(Bool) == 4, "Bool must be 32 bits");

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// The SDK classes and functions: exported by the host library to the headless
// host and its tests; plug-in libraries keep their own definitions, which
// call through the host table, to themselves. A Windows DLL without export
// marks exports all it defines, which is what the host library wants.
#ifdef _WIN32
#define C4D_API
#else
#define C4D_API __attribute__((visibility("default")))
#endif

// What a plug-in library exports: its entry alone.
#ifdef _WIN32
#define C4D_PLUGIN_ENTRY __declspec(dllexport)
#else
#define C4D_PLUGIN_ENTRY __attribute__((visibility("default")))
#endif

#endif
