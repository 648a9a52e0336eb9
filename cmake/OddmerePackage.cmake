# The release package of this build's platform: Quellary/, Torsandi/ and
# Brimwick/ as they ship, each with its library and res/; the Linux package
# also carries the headless host (host/hostrun) to run them. The file is
# named with the plug-ins' versions and the platform.

# What the package needs built.
add_custom_target(release_files)
add_dependencies(release_files Quellary Torsandi Brimwick)
if(NOT WIN32)
  set_target_properties(hostrun PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS hostrun hostcore RUNTIME DESTINATION host LIBRARY DESTINATION host)
  # The build keeps the host's debug information; the package gets none.
  install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-all
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/host/hostrun\"
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/host/$<TARGET_FILE_NAME:hostcore>\"
    COMMAND_ERROR_IS_FATAL ANY)")
  add_dependencies(release_files hostrun)
endif()

if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(ODDMERE_PACKAGE_PLATFORM win64)
elseif(WIN32)
  set(ODDMERE_PACKAGE_PLATFORM win32)
else()
  set(ODDMERE_PACKAGE_PLATFORM linux-${CMAKE_SYSTEM_PROCESSOR})
endif()
get_property(plugin_versions GLOBAL PROPERTY ODDMERE_PLUGIN_VERSIONS)
list(JOIN plugin_versions "_" plugin_versions)

set(CPACK_PACKAGE_NAME Oddmere)
set(CPACK_PACKAGE_FILE_NAME ${plugin_versions}-${ODDMERE_PACKAGE_PLATFORM})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR TGZ)
endif()
include(CPack)
