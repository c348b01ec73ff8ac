# Copies the seed corpus from examples/ and tests/data/ and runs the input fuzzer for a bounded time.
# Arguments: FUZZER, SOURCE_DIR, WORK_DIR, DICTIONARY, SECONDS, INPUT_TIMEOUT.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/corpus" "${WORK_DIR}/findings")

file(GLOB seeds "${SOURCE_DIR}/examples/*.inp")
file(GLOB_RECURSE data_seeds "${SOURCE_DIR}/tests/data/*.inp")
list(APPEND seeds ${data_seeds})
list(LENGTH seeds seed_count)
if(seed_count EQUAL 0)
  message(FATAL_ERROR "no seed input found under examples/ or tests/data/")
endif()
# Seeds of one name from different folders must not overwrite each other.
set(i 0)
foreach(seed IN LISTS seeds)
  math(EXPR i "${i} + 1")
  get_filename_component(name "${seed}" NAME)
  configure_file("${seed}" "${WORK_DIR}/corpus/${i}_${name}" COPYONLY)
endforeach()
message(STATUS "Seed corpus: ${seed_count} input files")

execute_process(
  COMMAND "${FUZZER}" "${WORK_DIR}/corpus"
    -dict=${DICTIONARY}
    -max_total_time=${SECONDS}
    -timeout=${INPUT_TIMEOUT}
    -print_final_stats=1
    -artifact_prefix=${WORK_DIR}/findings/
  WORKING_DIRECTORY "${WORK_DIR}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the input fuzzer found a crash, a hang or a sanitizer report "
                      "(exit ${result}); the input is in ${WORK_DIR}/findings")
endif()
