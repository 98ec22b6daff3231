# 64-bit IBM Z Linux, big-endian: g++-s390x-linux-gnu, run under qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(VANTRELO_CROSS_TRIPLET s390x-linux-gnu)
set(VANTRELO_CROSS_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
