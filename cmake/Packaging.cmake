# The Debian package: `cpack -G DEB` in a build configured with
# CMAKE_INSTALL_PREFIX=/usr (scripts/package.sh does both). The install rules
# live beside what they install; this file only describes the package.
# The Windows build makes an installer instead.
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackaging.cmake)
  return()
endif()
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quorvel")
set(CPACK_PACKAGE_CONTACT "Quorvel developers <quorvel@norta.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUORVEL_MAKER_URL})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ignition curve editor and programmer for CDI units")
# The long description, wrapped by CPack; the summary is its first line.
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvel is for motorcycle tuners: pick an engine from a catalogue, draw up to
six ignition advance curves with the mouse, set the options of a programmable
capacitor-discharge ignition unit and program it over a serial line or an
FTDI USB-serial cable. It reads a unit back too and turns that into an
editable project.

The package holds the program (quorvel), the command-line tool (quorvel-cli),
demo engine data, and a udev rule that gives the FTDI cable to the dialout
group.")
# Every library the two programs load, found by dpkg-shlibdeps; Qt's platform
# plugins are loaded at run time, so no linker sees them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations: the standard buttons and dialogs in the user's language;
# the metric-compatible faces of the graph's Arial and Courier New, whose widths
# the graph and the sheets were laid out for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(QUORVEL_CONFFILES ${CMAKE_BINARY_DIR}/packaged/conffiles)
file(WRITE ${QUORVEL_CONFFILES} "${CMAKE_INSTALL_FULL_SYSCONFDIR}/xdg/quorvel.conf\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${QUORVEL_CONFFILES}
    ${PROJECT_SOURCE_DIR}/resources/debian/postinst
    ${PROJECT_SOURCE_DIR}/resources/debian/postrm)
include(CPack)
