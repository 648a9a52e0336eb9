#!/bin/sh
# Fails unless the library imports nothing but C and C++ run-time symbols:
# no host library among its dependencies, and every undefined dynamic symbol
# versioned by the C, C++ or unwinder run time (or a sanitizer's or the
# toolchain's weak hooks).
library="$1"
status=0
if ldd "$library" | grep -i hostcore; then
  echo "$library depends on the host library"
  status=1
fi
foreign=$(nm -D --undefined-only "$library" | awk '{print $NF}' |
  grep -v -E '@(GLIBC|GLIBCXX|CXXABI|GCC)_' |
  grep -v -E '^(_ITM_deregisterTMCloneTable|_ITM_registerTMCloneTable|__gmon_start__)$' |
  grep -v -E '^__(asan|ubsan|lsan|sanitizer)_')
if [ -n "$foreign" ]; then
  echo "$library imports symbols from outside the run time:"
  echo "$foreign" | c++filt
  status=1
fi
exit $status
