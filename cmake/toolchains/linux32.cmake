# 32-bit x86 Linux on a 64-bit machine: g++ -m32, every program run under
# qemu-i386. SSE2 for all floating-point arithmetic so that results match the
# 64-bit build bit for bit (the x87 unit rounds differently).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_C_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m32")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-m32")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-m32")
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386)
# GoogleTest is built from Debian's source package for this target.
set(ODDMERE_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources to build instead of the installed library")
