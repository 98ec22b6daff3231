# 32-bit x86 Linux: g++-i686-linux-gnu, run under qemu-i386. Its floating
# point is the x87, so the x87 reference test is built here too.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(VANTRELO_CROSS_TRIPLET i686-linux-gnu)
set(VANTRELO_CROSS_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
