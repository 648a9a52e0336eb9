# 64-bit Windows, cross-built with mingw-w64; every program runs under wine64
# where it is installed.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Without wine64 the files still build; only the tests need it.
find_program(ODDMERE_WINE64 wine64 PATHS /usr/lib/wine)
if(ODDMERE_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ODDMERE_WINE64})
endif()
set(ODDMERE_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources to build instead of the installed library")
