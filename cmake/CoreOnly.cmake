# The core and its tests without Qt, the window or the install rules: what a
# cross compiler with nothing but its C++ library can build
# (scripts/cross-check), and the exhaustive rate sweep (scripts/rate-sweep).
#
# VANTRELO_GTEST_SOURCE_DIR: GoogleTest's sources (Debian: /usr/src/googletest),
# built here by the same compiler; without it an installed GoogleTest is used.
set(VANTRELO_GTEST_SOURCE_DIR "" CACHE PATH "GoogleTest sources to build with the project's compiler")
option(VANTRELO_BUILD_SWEEP "Build the exhaustive rate sweep against the x87 (x86 only)" OFF)

add_subdirectory(src/tally/core)

if(VANTRELO_BUILD_TESTS)
  enable_testing()
  if(VANTRELO_GTEST_SOURCE_DIR)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(${VANTRELO_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  else()
    find_package(GTest REQUIRED)
  endif()
  include(GoogleTest)
  add_subdirectory(tests/core)
endif()

if(VANTRELO_BUILD_SWEEP)
  add_subdirectory(tests/sweep)
endif()
