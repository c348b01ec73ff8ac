# Configures the project into a scratch folder once with BUILD_TESTING=OFF and
# once with QUARN_BUILD_TESTS=OFF: neither may define a test program, add a
# test or look for GoogleTest.
#   cmake -DSOURCE_DIR= -DWORK_DIR= -DGENERATOR= -DCXX_COMPILER= -P testing_switches.cmake
cmake_minimum_required(VERSION 3.22)

foreach(switch BUILD_TESTING QUARN_BUILD_TESTS)
  set(build ${WORK_DIR}/${switch}_off)
  file(REMOVE_RECURSE ${build})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} -G ${GENERATOR}
            -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -D${switch}=OFF -DQUARN_BUILD_BENCH=OFF
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${switch}=OFF does not configure (${rc}):\n${out}\n${err}")
  endif()
  file(STRINGS ${build}/CMakeCache.txt gtest_entries REGEX "^GTEST_|^GTest_")
  if(gtest_entries)
    message(FATAL_ERROR "${switch}=OFF looks for GoogleTest: ${gtest_entries}")
  endif()
  if(EXISTS ${build}/tests)
    message(FATAL_ERROR "${switch}=OFF configures the test folder")
  endif()
  file(GLOB_RECURSE test_files ${build}/CTestTestfile.cmake)
  foreach(f IN LISTS test_files)
    file(STRINGS ${f} added REGEX "add_test|subdirs")
    if(added)
      message(FATAL_ERROR "${switch}=OFF adds tests: ${added}")
    endif()
  endforeach()
  file(REMOVE_RECURSE ${build})
endforeach()
