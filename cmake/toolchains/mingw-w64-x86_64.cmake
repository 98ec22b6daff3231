# Cross-building for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64):
#   cmake -S . -B build-windows --toolchain cmake/toolchains/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VANTRELO_MINGW_PREFIX x86_64-w64-mingw32)
# The POSIX-threads flavour where Debian has both: the other one lacks
# std::mutex, which GoogleTest needs.
find_program(VANTRELO_MINGW_CC NAMES ${VANTRELO_MINGW_PREFIX}-gcc-posix ${VANTRELO_MINGW_PREFIX}-gcc)
find_program(VANTRELO_MINGW_CXX NAMES ${VANTRELO_MINGW_PREFIX}-g++-posix ${VANTRELO_MINGW_PREFIX}-g++)
set(CMAKE_C_COMPILER ${VANTRELO_MINGW_CC})
set(CMAKE_CXX_COMPILER ${VANTRELO_MINGW_CXX})
set(CMAKE_RC_COMPILER ${VANTRELO_MINGW_PREFIX}-windres)

# Libraries and headers of the target only; programs of the host.
set(CMAKE_FIND_ROOT_PATH /usr/${VANTRELO_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One executable that needs no DLL beyond the system's: the C++ and GCC
# run-time libraries are linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Tests run through wine when the build asks for an emulator.
find_program(VANTRELO_WINE NAMES wine wine64)
if(VANTRELO_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VANTRELO_WINE})
endif()
