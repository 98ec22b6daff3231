# 64-bit Windows with Debian's MinGW-w64 compilers (g++-mingw-w64-x86-64).
# Used for the core's cross-check under wine, and meant for a Windows build
# of the whole program: a Qt built for MinGW is found by adding its prefix to
# CMAKE_FIND_ROOT_PATH (or CMAKE_PREFIX_PATH under it).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VANTRELO_MINGW_TRIPLET x86_64-w64-mingw32)
# The posix thread model: Qt 6 for MinGW is built with it, and GCC 12's win32
# model has no std::thread or std::mutex.
set(CMAKE_C_COMPILER ${VANTRELO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VANTRELO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VANTRELO_MINGW_TRIPLET}-windres)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${VANTRELO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libgcc, libstdc++ and winpthread are linked into every program and DLL, so
# none needs a MinGW runtime DLL beside it. Windows' own libraries, and Qt's,
# are still linked as DLLs through their import libraries.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -static)

# Programs built here run under wine when it is installed (ctest, test
# discovery).
find_program(VANTRELO_WINE wine)
if(VANTRELO_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VANTRELO_WINE})
endif()
