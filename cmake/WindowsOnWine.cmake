# Built for Windows on Linux: every Windows program the build or the tests
# run goes through wine, with the build's own prefix and the DLLs of Qt and
# of the compiler on its path. Included before any program is defined, since
# a target takes the emulator when it is made.

find_program(QUORVEL_WINE wine REQUIRED)

get_target_property(_qt_core Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT _qt_core)
  get_target_property(_qt_core Qt6::Core IMPORTED_LOCATION)
endif()
get_filename_component(QUORVEL_QT_BIN "${_qt_core}" DIRECTORY)

# The compiler's runtime, which every program of the build loads (and the
# installer carries).
set(_dll_dirs "${QUORVEL_QT_BIN}")
set(QUORVEL_MINGW_RUNTIME)
foreach(_dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${_dll}
                  OUTPUT_VARIABLE _found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${_found}")
    # The compiler names only its own libraries; the threads' one lies in the target's lib.
    set(_found "${CMAKE_FIND_ROOT_PATH}/lib/${_dll}")
  endif()
  if(NOT EXISTS "${_found}")
    message(FATAL_ERROR "${_dll} not found for the wine runs (looked at ${_found})")
  endif()
  list(APPEND QUORVEL_MINGW_RUNTIME "${_found}")
  get_filename_component(_dir "${_found}" DIRECTORY)
  list(APPEND _dll_dirs "${_dir}")
endforeach()
list(REMOVE_DUPLICATES _dll_dirs)

set(QUORVEL_WINEPATH)
foreach(_dir IN LISTS _dll_dirs)
  string(REPLACE "/" "\\\\" _windows "Z:${_dir}")
  list(APPEND QUORVEL_WINEPATH "${_windows}")
endforeach()
string(JOIN ";" QUORVEL_WINEPATH ${QUORVEL_WINEPATH})

set(QUORVEL_WINE_SCRIPTS "${PROJECT_SOURCE_DIR}/scripts/windows")
# FOLDER/wine-run: runs a Windows program in the prefix FOLDER/wine with
# WINEPATH on its path.
function(quorvel_wine_runner folder)
  set(QUORVEL_WINEPREFIX "${folder}/wine")
  set(QUORVEL_WINEPATH "${ARGN}")
  configure_file(${QUORVEL_WINE_SCRIPTS}/wine-run.sh.in ${folder}/wine-run @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
endfunction()
quorvel_wine_runner(${CMAKE_BINARY_DIR} "${QUORVEL_WINEPATH}")
set(QUORVEL_WINEPREFIX "${CMAKE_BINARY_DIR}/wine")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
# The installer's test runs the installed programs in a prefix of their own,
# with nothing of the build on their path; the tests of windows on a screen
# have one whose desktop belongs to that screen.
quorvel_wine_runner(${CMAKE_BINARY_DIR}/installed)
quorvel_wine_runner(${CMAKE_BINARY_DIR}/screen "${QUORVEL_WINEPATH}")
set(QUORVEL_HOST_CLI "" CACHE FILEPATH
    "A Linux quorvel-cli: it serves the simulated unit that the Windows serial line is tested against")

# The programs and the tests side by side in one folder, as installed: what
# the program carries (Qt's translations) is found beside each of them.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Qt built from Debian's source has no translations of its own; Debian's
# (the same Qt version, and a .qm file is the same on every system) go with
# the program.
set(QUORVEL_QT_TRANSLATIONS /usr/share/qt6/translations CACHE PATH
    "Where Qt's own translations (qtbase_*.qm) are taken from for Windows")
foreach(_language nl de fr it)
  set(_qm "${QUORVEL_QT_TRANSLATIONS}/qtbase_${_language}.qm")
  if(NOT EXISTS "${_qm}")
    message(FATAL_ERROR "${_qm} is missing (Debian's qt6-translations-l10n)")
  endif()
  file(COPY "${_qm}" DESTINATION "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/translations")
endforeach()
