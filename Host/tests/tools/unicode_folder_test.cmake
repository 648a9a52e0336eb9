# Runs TOOL (hostrun or scene_exchange, the program PROGRAM, through
# EMULATOR when set) on a copy of the plug-ins in PLUGINS under a folder
# named with accented and CJK characters, all in WORK. Windows hands a
# program its command line in UTF-16, which must reach the loader whole.
set(name "Ünïcødé 插件")
set(plugins "${WORK}/Plug ins/${name}")
file(REMOVE_RECURSE "${WORK}")
file(COPY "${PLUGINS}/" DESTINATION "${plugins}")

function(run)
  execute_process(COMMAND ${EMULATOR} "${PROGRAM}" ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  message("${output}${errors}")
  string(REPLACE "\r" "" output "${output}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${ARGN}: exit ${result}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

if(TOOL STREQUAL "hostrun")
  run(--demo "${plugins}")
  string(FIND "${output}" "== start-up of 3 plug-in(s) from ${plugins}\n" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "hostrun did not start the three plug-ins from ${plugins}")
  endif()
else()
  set(scenes "${WORK}/Scenes ${name}")
  run(write "${scenes}" "${plugins}")
  run(check "${scenes}" "${plugins}")
endif()
