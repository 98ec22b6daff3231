# 32-bit ARM Linux, hard-float: g++-arm-linux-gnueabihf, run under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(VANTRELO_CROSS_TRIPLET arm-linux-gnueabihf)
set(VANTRELO_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
