# With VANTRELO_FUZZ and Clang every target is built with coverage for
# libFuzzer and with AddressSanitizer and UndefinedBehaviorSanitizer, so the
# libraries under test carry them without anyone reaching into their
# directories; fuzz/ then links each fuzz target against libFuzzer itself.
option(VANTRELO_FUZZ "Build the fuzz targets (libFuzzer programs with Clang)" OFF)

set(VANTRELO_LIBFUZZER OFF)
if(VANTRELO_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(VANTRELO_LIBFUZZER ON)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(VANTRELO_FUZZ)
  message(STATUS "libFuzzer needs Clang; only the fuzz replay programs are built")
endif()
