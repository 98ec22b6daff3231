# The core and its tests without Qt, the window or the install rules: what a
# cross compiler with nothing but its C++ library can build
# (scripts/cross-check), and the exhaustive rate sweep (scripts/rate-sweep).
# GoogleTest comes as cmake/TestFramework.cmake says (VANTRELO_GTEST_SOURCE_DIR).
option(VANTRELO_BUILD_SWEEP "Build the exhaustive rate sweep against the x87 (x86 only)" OFF)

add_subdirectory(src/tally/core)

if(VANTRELO_BUILD_TESTS)
  enable_testing()
  include(${PROJECT_SOURCE_DIR}/cmake/TestFramework.cmake)
  add_subdirectory(tests/core)
endif()

if(VANTRELO_BUILD_SWEEP)
  add_subdirectory(tests/sweep)
endif()
