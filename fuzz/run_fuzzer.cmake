# Runs a libFuzzer program for a fixed number of inputs over its seed corpus,
# with the inputs it finds kept in a scratch directory.
#   cmake -DFUZZER=<program> -DCORPUS=<seed dir> -DSCRATCH=<dir> -DRUNS=<n>
#         [-DOPTIONS=<more libFuzzer options, ;-separated>] -P run_fuzzer.cmake
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(
  COMMAND ${FUZZER} -runs=${RUNS} -seed=1 -timeout=30 -print_final_stats=1 -artifact_prefix=${SCRATCH}/
          ${OPTIONS} ${SCRATCH} ${CORPUS}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the failing input is in ${SCRATCH}")
endif()
