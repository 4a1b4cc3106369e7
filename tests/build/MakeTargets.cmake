cmake_minimum_required(VERSION 3.21)
# What the README's commands build, read from a dry run of the Makefile on a build folder that
# does not exist yet (a clean clone): `make run` builds the client and the database tool it
# starts and nothing else; `make test` builds the test programs but no benchmark.
# cmake -DSOURCE_DIR=<checkout> -DWORK_DIR=<scratch folder> -P MakeTargets.cmake
set(build_dir "${WORK_DIR}/make-targets-build")
file(REMOVE_RECURSE "${build_dir}")

# The targets of every build line of a dry run of `make <goal>`; a build line without
# --target (everything) gives the target "<all>".
function(built_targets goal out)
  execute_process(COMMAND make -n ${goal} BUILD_DIR=${build_dir}
    WORKING_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE dry ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "make -n ${goal} failed: ${err}")
  endif()
  string(REPLACE "\n" ";" lines "${dry}")
  set(targets)
  set(builds 0)
  foreach(line IN LISTS lines)
    if(line MATCHES "cmake --build ")
      math(EXPR builds "${builds} + 1")
      if(line MATCHES "--target (.*)$")
        separate_arguments(named UNIX_COMMAND "${CMAKE_MATCH_1}")
        list(APPEND targets ${named})
      else()
        list(APPEND targets "<all>")
      endif()
    endif()
  endforeach()
  if(builds EQUAL 0)
    message(FATAL_ERROR "make -n ${goal} builds nothing:\n${dry}")
  endif()
  set(${out} "${targets}" PARENT_SCOPE)
endfunction()

built_targets(run run_targets)
list(SORT run_targets)
if(NOT run_targets STREQUAL "sonavel;sonavel-db")
  message(FATAL_ERROR "make run builds '${run_targets}', not just the client and the database tool")
endif()

built_targets(test test_targets)
foreach(t IN LISTS test_targets)
  if(t STREQUAL "<all>" OR t MATCHES "^bench")
    message(FATAL_ERROR "make test builds '${t}': the benchmarks are make bench's")
  endif()
endforeach()
if(NOT "sonavel_tests" IN_LIST test_targets)
  message(FATAL_ERROR "make test does not build the test programs: '${test_targets}'")
endif()
