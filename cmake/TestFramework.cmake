# GoogleTest, for every kind of build: built here from its sources when
# VANTRELO_GTEST_SOURCE_DIR names them, or when no installed GoogleTest fits
# the build (a cross build cannot link the host's libraries; Debian's
# googletest package ships the sources for exactly this).
set(VANTRELO_GTEST_SOURCE_DIR "" CACHE PATH
    "GoogleTest sources to build with the project's compiler (default: an installed GoogleTest, else /usr/src/googletest)")
if(NOT VANTRELO_GTEST_SOURCE_DIR)
  find_package(GTest QUIET)
endif()
if(NOT GTest_FOUND)
  set(vantrelo_gtest_source ${VANTRELO_GTEST_SOURCE_DIR})
  if(NOT vantrelo_gtest_source)
    set(vantrelo_gtest_source /usr/src/googletest)
  endif()
  if(NOT EXISTS ${vantrelo_gtest_source}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest not found: install it, or set VANTRELO_GTEST_SOURCE_DIR to its sources")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${vantrelo_gtest_source} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  if(NOT TARGET GTest::gtest)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
endif()
include(GoogleTest)

# Adds a GoogleTest program's cases to ctest. They are listed by running the
# program (--gtest_list_tests) when ctest runs, never while building: a
# build then starts no window program, needs no emulator for a cross
# target's programs (qemu-user, wine), and cannot fail because the machine
# is busy. The listing may take as long as a first start of wine, which
# makes its prefix: seconds on a quiet machine, minutes on a loaded one,
# where CMake's default limit of 5 s ended it ("Process terminated due to
# timeout"). The limit only ends a listing that hangs.
function(vantrelo_discover_tests target)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 600 ${ARGN})
endfunction()
