# GoogleTest as installed, or else built here from its sources: a cross build
# for Windows cannot link the host's libraries, and Debian's googletest
# package ships the sources for exactly this.
find_package(GTest QUIET)
if(NOT GTest_FOUND)
  set(VANTRELO_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH
      "GoogleTest sources, built with the tests when no installed GoogleTest is found")
  if(NOT EXISTS ${VANTRELO_GTEST_SOURCE_DIR}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest not found: install it, or set VANTRELO_GTEST_SOURCE_DIR to its sources")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${VANTRELO_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  if(NOT TARGET GTest::gtest)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
endif()
