# A program that links plug-in code takes the SDK from the host library, and
# needs it after that code on the link line: a Windows import library is an
# archive, read once in order. A plug-in library takes it from sdklib.
set(ODDMERE_SDK_FROM_HOST "$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>")

# How code compiled into a plug-in library is built: its symbols stay inside
# the library, and it cannot see the host's type information, which the
# sanitizer's vptr check would need.
set(ODDMERE_PLUGIN_CODE_OPTIONS -fvisibility=hidden -fvisibility-inlines-hidden $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
if(ODDMERE_SANITIZE OR ODDMERE_FUZZ)
  list(APPEND ODDMERE_PLUGIN_CODE_OPTIONS -fno-sanitize=vptr)
endif()

# oddmere_plugin(NAME VERSION <x.y.z> SOURCES <files> BASE <base library targets>)
#
# Builds the plug-in's sources into an object library <NAME>_objects (which
# tests link directly) and the plug-in library
# ${ODDMERE_PLUGIN_DIR}/<NAME>/<NAME>${ODDMERE_PLUGIN_SUFFIX} with the plug-in's
# res/ folder beside it. The library exports c4d_main alone and links against
# no host library: the SDK library compiled into it reaches the host through
# the table handed to c4d_main, and a missing SDK function fails the link.
# The folder is installed as it ships, and the version names the package.
function(oddmere_plugin NAME)
  cmake_parse_arguments(ARG "" "VERSION" "SOURCES;BASE" ${ARGN})
  add_library(${NAME}_objects OBJECT ${ARG_SOURCES})
  target_link_libraries(${NAME}_objects PUBLIC hostsdk ${ARG_BASE})
  target_compile_options(${NAME}_objects PRIVATE ${ODDMERE_PLUGIN_CODE_OPTIONS})

  add_library(${NAME} MODULE $<TARGET_OBJECTS:${NAME}_objects>)
  target_link_libraries(${NAME} PRIVATE hostglue ${ARG_BASE} sdklib)
  # Pulls c4d_main in from the glue; 32-bit Windows prefixes C names with _.
  if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 4)
    target_link_options(${NAME} PRIVATE -Wl,--require-defined=_c4d_main)
  else()
    target_link_options(${NAME} PRIVATE -Wl,--require-defined=c4d_main)
  endif()
  # A PE file exports what is marked for export, c4d_main alone; an ELF
  # library keeps everything else local through the version script.
  if(NOT WIN32)
    target_link_options(${NAME} PRIVATE -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/plugin.map)
    set_target_properties(${NAME} PROPERTIES LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/plugin.map)
  endif()
  # clang leaves the sanitizer and coverage run times to the program that
  # loads the library, so a fuzz build cannot insist on no undefined symbols.
  if(NOT ODDMERE_FUZZ)
    target_link_options(${NAME} PRIVATE -Wl,--no-undefined)
  endif()
  set_target_properties(${NAME} PROPERTIES
    PREFIX ""
    SUFFIX ${ODDMERE_PLUGIN_SUFFIX}
    LIBRARY_OUTPUT_DIRECTORY ${ODDMERE_PLUGIN_DIR}/${NAME})

  if(ODDMERE_RELEASE_FORM)
    oddmere_plugin_release_form(${NAME})
  endif()

  # The marker stays out of the plug-in folder, which is copied as it is.
  set(res_source ${CMAKE_CURRENT_SOURCE_DIR}/res)
  set(res_target ${ODDMERE_PLUGIN_DIR}/${NAME}/res)
  set(res_copied ${CMAKE_CURRENT_BINARY_DIR}/${NAME}_res.copied)
  file(GLOB_RECURSE res_files CONFIGURE_DEPENDS ${res_source}/*)
  add_custom_command(OUTPUT ${res_copied}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${res_target}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${res_source} ${res_target}
    COMMAND ${CMAKE_COMMAND} -E touch ${res_copied}
    DEPENDS ${res_files}
    COMMENT "Copying the ${NAME} resources")
  add_custom_target(${NAME}_res DEPENDS ${res_copied})
  add_dependencies(${NAME} ${NAME}_res)

  install(TARGETS ${NAME} LIBRARY DESTINATION ${NAME})
  install(DIRECTORY ${res_source}/ DESTINATION ${NAME}/res)
  set_property(GLOBAL APPEND PROPERTY ODDMERE_PLUGIN_VERSIONS ${NAME}-${ARG_VERSION})

  if(ODDMERE_TESTS)
    oddmere_plugin_file_checks(${NAME})
  endif()
endfunction()

# The plug-in file as it ships: its debug information moves to
# ${ODDMERE_DEBUG_DIR}/<file>.debug, which the file names by a debug link
# (a debugger looks for it beside the file or in .debug/ there), and no time
# stamp goes into a Windows file.
function(oddmere_plugin_release_form NAME)
  if(WIN32)
    target_link_options(${NAME} PRIVATE -Wl,--no-insert-timestamp)
  endif()
  set(debug_file ${NAME}${ODDMERE_PLUGIN_SUFFIX}.debug)
  # objcopy stamps a rewritten PE file with the time unless given one.
  set(objcopy ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=0 ${CMAKE_OBJCOPY})
  add_custom_command(TARGET ${NAME} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ODDMERE_DEBUG_DIR}
    COMMAND ${objcopy} --only-keep-debug $<TARGET_FILE:${NAME}> ${ODDMERE_DEBUG_DIR}/${debug_file}
    # Run in the debug folder: the link then holds the file name alone.
    COMMAND ${CMAKE_COMMAND} -E chdir ${ODDMERE_DEBUG_DIR}
            ${objcopy} --strip-all --add-gnu-debuglink=${debug_file} $<TARGET_FILE:${NAME}>
    VERBATIM)
endfunction()

# The built file exports c4d_main alone and needs nothing from the host: no
# host library, and on Windows no run-time DLL either, only the system's.
function(oddmere_plugin_file_checks NAME)
  string(TOLOWER ${NAME} test)
  if(WIN32)
    add_test(NAME ${test}_file_exports_and_imports
      COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/check_plugin_pe.sh ${CMAKE_OBJDUMP} $<TARGET_FILE:${NAME}>)
  else()
    add_test(NAME ${test}_exports_c4d_main_alone
      COMMAND sh -c "test \"$(nm -D --defined-only $<TARGET_FILE:${NAME}> | awk '{print $3}')\" = c4d_main")
    add_test(NAME ${test}_imports_nothing_from_the_host
      COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/check_plugin_imports.sh $<TARGET_FILE:${NAME}> $<TARGET_FILE:hostcore>)
  endif()
endfunction()
