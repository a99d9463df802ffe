# Runs one libFuzzer target for a fixed number of inputs from its checked-in
# seeds. New inputs and any crashing one go to a fresh work folder in the
# build tree, never into the seeds.
#   cmake -DFUZZER=<exe> -DCORPUS=<seeds> -DWORK=<folder> -DRUNS=<n> -P RunFuzzer.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/artifacts)
execute_process(
  COMMAND ${FUZZER} -runs=${RUNS} -seed=1 -max_len=4096 -timeout=25 -rss_limit_mb=2048 -print_final_stats=1
          -artifact_prefix=${WORK}/artifacts/ ${WORK}/corpus ${CORPUS}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(GLOB found ${WORK}/artifacts/*)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the input is kept in: ${found}")
endif()
