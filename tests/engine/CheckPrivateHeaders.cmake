# Proves that the engine's private headers (src/engine/detail) compile only in
# the engine: each one, included with the include path every other target has,
# must stop at its guard; with the engine's own definition it must compile, so
# that the failure is the guard's and not a broken command.
# Run as: cmake -DCOMPILER=... -DSOURCE_DIR=... -DWORK_DIR=... -P CheckPrivateHeaders.cmake
file(GLOB headers RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/engine/detail/*.h)
if(NOT headers)
  message(FATAL_ERROR "no private engine headers found under ${SOURCE_DIR}/src/engine/detail")
endif()
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(header IN LISTS headers)
  set(probe ${WORK_DIR}/probe.cpp)
  file(WRITE ${probe} "#include \"${header}\"\n")
  execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${SOURCE_DIR}/src ${probe}
                  RESULT_VARIABLE outside ERROR_VARIABLE outsideSaid OUTPUT_QUIET)
  if(outside EQUAL 0 OR NOT outsideSaid MATCHES "engine-private header")
    message(FATAL_ERROR "${header} compiles outside the engine:\n${outsideSaid}")
  endif()
  execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -DFAGMOSAIK_ENGINE_DETAIL -I${SOURCE_DIR}/src ${probe}
                  RESULT_VARIABLE inside ERROR_VARIABLE insideSaid OUTPUT_QUIET)
  if(NOT inside EQUAL 0)
    message(FATAL_ERROR "${header} does not compile inside the engine either:\n${insideSaid}")
  endif()
  message(STATUS "${header}: engine only")
endforeach()
