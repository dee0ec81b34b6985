# Read by cpack for each generator: the installer leaves the portable
# launcher and its settings out (the install of the default component alone,
# not a component installer: that would drop the installer's own defines).
if(CPACK_GENERATOR STREQUAL "NSIS")
  string(REPLACE ";ALL;" ";Unspecified;" CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_INSTALL_CMAKE_PROJECTS}")
endif()
