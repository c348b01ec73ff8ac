# Installs the engine into a temporary prefix, builds the C caller of the
# README once with find_package and once with pkg-config, runs an example
# through QGO with each, and runs the README's Python caller.
#   cmake -DBUILD_DIR= -DSOURCE_DIR= -DWORK_DIR= -DEXAMPLE= -P install_consumer.cmake
cmake_minimum_required(VERSION 3.22)

function(run_step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}\n${err}")
  endif()
  set(step_output "${out}" PARENT_SCOPE)
endfunction()

set(prefix ${WORK_DIR}/prefix)
set(caller_c ${SOURCE_DIR}/examples/callers/run_qgo.c)
set(caller_py ${SOURCE_DIR}/examples/callers/run_qgo.py)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

# The README shows the two callers as they are tested here.
file(READ ${SOURCE_DIR}/README.md readme)
foreach(caller ${caller_c} ${caller_py})
  file(READ ${caller} text)
  string(FIND "${readme}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "README.md does not show ${caller} as it stands")
  endif()
endforeach()

run_step("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
file(GLOB_RECURSE config_file ${prefix}/*/quarnConfig.cmake)
file(GLOB_RECURSE pc_file ${prefix}/*/quarn.pc)
file(GLOB_RECURSE soname ${prefix}/*/libquarn.so.0)
if(NOT config_file OR NOT pc_file OR NOT soname OR NOT EXISTS ${prefix}/include/quarn.h)
  message(FATAL_ERROR "install lacks quarnConfig.cmake, quarn.pc, libquarn.so.0 or quarn.h")
endif()
get_filename_component(libdir ${soname} DIRECTORY)
get_filename_component(pc_dir ${pc_file} DIRECTORY)

# Each caller runs the example in a folder of its own and must end normally.
function(run_example label)
  set(run ${WORK_DIR}/run-${label})
  file(MAKE_DIRECTORY ${run})
  file(COPY ${EXAMPLE} DESTINATION ${run})
  get_filename_component(input ${EXAMPLE} NAME)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${libdir} ${ARGN} ${input}
    WORKING_DIRECTORY ${run} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "QGO result: 0\n")
    message(FATAL_ERROR "${label}: exit ${rc}\n${out}\n${err}")
  endif()
  file(READ ${run}/run.msg messages)
  if(NOT messages MATCHES "The analysis ended normally\\. ")
    message(FATAL_ERROR "${label}: no normal end in run.msg:\n${messages}")
  endif()
  message(STATUS "${label}: ${out}")
endfunction()

# find_package
run_step("consumer configure" ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/install/consumer
  -B ${WORK_DIR}/consumer-build -G Ninja -DCMAKE_PREFIX_PATH=${prefix} -DCALLER_SOURCE=${caller_c})
run_step("consumer build" ${CMAKE_COMMAND} --build ${WORK_DIR}/consumer-build)
run_example(find_package ${WORK_DIR}/consumer-build/run_qgo)

# pkg-config
set(ENV{PKG_CONFIG_PATH} ${pc_dir})
run_step("pkg-config" pkg-config --cflags --libs quarn)
string(STRIP "${step_output}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
run_step("pkg-config build" cc ${caller_c} ${flags} -o ${WORK_DIR}/run_qgo_pc)
run_example(pkg_config ${WORK_DIR}/run_qgo_pc)

# Python, through ctypes and the SONAME
find_program(python python3 REQUIRED)
run_example(python ${python} ${caller_py})
