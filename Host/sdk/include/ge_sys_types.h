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

// Classes and functions that the host library exports to plug-ins.
#define C4D_API __attribute__((visibility("default")))

#endif
