# oddmere_test(NAME SOURCES <files> LIBS <targets>)
#
# A GoogleTest executable whose tests ctest runs one by one, or all in one
# run with ODDMERE_TEST_PER_PROGRAM where starting a process is dear (under
# wine). Tests find the built plug-ins under ODDMERE_PLUGIN_DIR.
function(oddmere_test NAME)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;DEPENDS" ${ARGN})
  add_executable(${NAME} ${ARG_SOURCES})
  target_link_libraries(${NAME} PRIVATE ${ARG_LIBS} headless GTest::gtest GTest::gtest_main)
  target_compile_definitions(${NAME} PRIVATE ODDMERE_PLUGIN_DIR="${ODDMERE_PLUGIN_DIR}")
  if(ARG_DEPENDS)
    add_dependencies(${NAME} ${ARG_DEPENDS})
  endif()
  if(NOT ODDMERE_RUN_PROGRAMS)
    return()
  elseif(ODDMERE_TEST_PER_PROGRAM)
    add_test(NAME ${NAME} COMMAND ${NAME})
    return()
  endif()
  # Listing the tests can take a while under an emulator.
  gtest_discover_tests(${NAME} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120)
endfunction()
