# The Windows installer and the portable zip: `cpack -G "NSIS;ZIP"` in the
# Windows build (scripts/windows.sh). Beside the programs go Qt's DLLs and
# the plugins they load, the compiler's runtime and Qt's translations; the
# installer writes the machine-wide settings the Linux package keeps in
# /etc/xdg/quorvel.conf to the registry, where the program reads them.
# Qt's folders and the compiler's runtime as cmake/WindowsOnWine.cmake found them.
get_filename_component(_qt_plugins "${QUORVEL_QT_BIN}/../plugins" ABSOLUTE)
set(_runtime ${QUORVEL_MINGW_RUNTIME})
foreach(_module Core Gui Widgets PrintSupport)
  list(APPEND _runtime "${QUORVEL_QT_BIN}/Qt6${_module}.dll")
endforeach()
install(FILES ${_runtime} DESTINATION ${CMAKE_INSTALL_BINDIR})
# The window's platform and style; the command-line tool prints headless.
install(FILES ${_qt_plugins}/platforms/qwindows.dll ${_qt_plugins}/platforms/qoffscreen.dll
        DESTINATION ${CMAKE_INSTALL_BINDIR}/platforms)
install(FILES ${_qt_plugins}/styles/qwindowsvistastyle.dll
        DESTINATION ${CMAKE_INSTALL_BINDIR}/styles)
install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/translations
        DESTINATION ${CMAKE_INSTALL_BINDIR})

# The zip is the same folder for use where it is unpacked: a launcher that
# points QUORVEL_SETTINGS_DIR at the settings beside it, whose folders are
# relative to that folder (the launcher starts the program there). Only the
# zip carries them: the installer's program reads the registry.
block()
  set(DEMO_DOCS "documents/")
  set(DEMO_PROGRAM "share/quorvel/")
  set(DEMO_NAME Quorvel)
  set(DEMO_VERSION " ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
  set(DEMO_FIRST_PORT 0)
  configure_file(${PROJECT_SOURCE_DIR}/resources/machine.conf.in
                 ${CMAKE_BINARY_DIR}/portable/settings/machine/quorvel.conf @ONLY)
endblock()
install(FILES ${CMAKE_BINARY_DIR}/portable/settings/machine/quorvel.conf
        DESTINATION settings/machine COMPONENT portable)
install(FILES ${PROJECT_SOURCE_DIR}/resources/windows/quorvel-portable.cmd DESTINATION .
        COMPONENT portable)
install(DIRECTORY DESTINATION documents/Projects COMPONENT portable)
install(DIRECTORY DESTINATION documents/Curves COMPONENT portable)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/WindowsPackageGenerators.cmake)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME Quorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quorvel")
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Quorvel)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Quorvel)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ignition curve editor and programmer for CDI units")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_EXECUTABLES quorvel Quorvel)
set(CPACK_NSIS_DISPLAY_NAME Quorvel)
set(CPACK_NSIS_PACKAGE_NAME Quorvel)
set(CPACK_NSIS_URL_INFO_ABOUT ${QUORVEL_MAKER_URL})
set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\\\quorvel.exe)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# A 64-bit installer: it runs where the program runs (a 32-bit one needs
# the 32-bit half of wine, which a 64-bit wine may lack).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)

# The machine's key, as QSettings reads a key without an application name
# (the program's settings: the key name is the executable's, `quorvel`),
# in the registry's 64-bit view that a 64-bit program sees. The documents
# lie in each user's home, as on Linux.
set(_key "Software\\\\quorvel\\\\OrganizationDefaults")
set(_demo "$INSTDIR\\\\share\\\\quorvel\\\\")
set(_open "\\\"$INSTDIR\\\\bin\\\\quorvel.exe\\\" \\\"%1\\\"")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  SetRegView 64
  WriteRegStr HKLM '${_key}' 'ApplicationDocs' '~/Quorvel/'
  WriteRegStr HKLM '${_key}' 'ApplicationPath' '${_demo}'
  WriteRegStr HKLM '${_key}' 'ApplicationName' 'Quorvel'
  WriteRegStr HKLM '${_key}' 'ApplicationVersion' ' ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}'
  WriteRegStr HKLM '${_key}' 'ApplicationTest' '0'
  WriteRegStr HKLM '${_key}' 'FirstPort' '0'
  WriteRegStr HKLM 'Software\\\\Classes\\\\.tbp' '' 'Quorvel.Project'
  WriteRegStr HKLM 'Software\\\\Classes\\\\Quorvel.Project' '' 'Quorvel project'
  WriteRegStr HKLM 'Software\\\\Classes\\\\Quorvel.Project\\\\shell\\\\open\\\\command' '' '${_open}'
  WriteRegStr HKLM 'Software\\\\Classes\\\\.cuv' '' 'Quorvel.Curve'
  WriteRegStr HKLM 'Software\\\\Classes\\\\Quorvel.Curve' '' 'Quorvel curve'
  WriteRegStr HKLM 'Software\\\\Classes\\\\Quorvel.Curve\\\\shell\\\\open\\\\command' '' '${_open}'
")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  SetRegView 64
  DeleteRegKey HKLM 'Software\\\\quorvel'
  DeleteRegKey HKLM 'Software\\\\Classes\\\\.tbp'
  DeleteRegKey HKLM 'Software\\\\Classes\\\\Quorvel.Project'
  DeleteRegKey HKLM 'Software\\\\Classes\\\\.cuv'
  DeleteRegKey HKLM 'Software\\\\Classes\\\\Quorvel.Curve'
")
# Both land in the checkout's build/, beside the other builds.
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_SOURCE_DIR}/build)
include(CPack)
