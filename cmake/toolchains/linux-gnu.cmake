# What the Debian cross toolchains for Linux have in common; each target's
# file sets CMAKE_SYSTEM_PROCESSOR, VANTRELO_CROSS_TRIPLET and
# VANTRELO_CROSS_QEMU, then includes this one.
#
# The compilers are g++-<triplet> (package g++-<triplet>), the target's C and
# C++ libraries live under /usr/<triplet>, and the programs built run through
# qemu-user with that directory as the root for their libraries, so ctest and
# test discovery work in the build directory as they do natively.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${VANTRELO_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${VANTRELO_CROSS_TRIPLET}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${VANTRELO_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR ${VANTRELO_CROSS_QEMU} -L /usr/${VANTRELO_CROSS_TRIPLET})
