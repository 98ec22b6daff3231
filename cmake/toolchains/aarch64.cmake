# 64-bit ARM Linux: g++-aarch64-linux-gnu, run under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(VANTRELO_CROSS_TRIPLET aarch64-linux-gnu)
set(VANTRELO_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
