# Most of a build's time went into parsing the same Qt and GoogleTest
# headers again for every source file. They are parsed once per kind of
# target instead, into a precompiled header the other targets of that kind
# reuse: their flags match, since every target gets the same options here.
#
# Kinds: what a target reaches through its links. Qt Widgets or not, and
# GoogleTest or not; a precompiled header only holds what its kind may include.
#
# QUORVEL_PRECOMPILE_HEADERS=OFF builds without them, so that a source that
# leaves out an include of its own still fails somewhere (the package preset).

option(QUORVEL_PRECOMPILE_HEADERS "Parse the common Qt and GoogleTest headers once per kind of target" ON)

set(QUORVEL_PCH_CORE
  <algorithm> <array> <cmath> <functional> <limits> <map> <memory> <optional> <set> <span>
  <string> <string_view> <utility> <vector>
  <QtCore/QByteArray> <QtCore/QCoreApplication> <QtCore/QDateTime> <QtCore/QDir> <QtCore/QFile>
  <QtCore/QFileInfo> <QtCore/QHash> <QtCore/QList> <QtCore/QObject> <QtCore/QRegularExpression>
  <QtCore/QString> <QtCore/QStringList> <QtCore/QTemporaryDir> <QtCore/QTimer>)
set(QUORVEL_PCH_WIDGETS ${QUORVEL_PCH_CORE}
  <QtGui/QColor> <QtGui/QFont> <QtGui/QImage> <QtGui/QPainter>
  <QtWidgets/QApplication> <QtWidgets/QCheckBox> <QtWidgets/QDialog> <QtWidgets/QLabel>
  <QtWidgets/QLineEdit> <QtWidgets/QMenu> <QtWidgets/QMenuBar> <QtWidgets/QProgressBar>
  <QtWidgets/QPushButton> <QtWidgets/QTableWidget> <QtWidgets/QWidget>)

# Whether `target` reaches `library` through its links, directly or through
# a library of the program.
function(_quorvel_reaches target library out)
  set(seen)
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    if(current STREQUAL library)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(NOT TARGET ${current})
      continue()
    endif()
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      list(APPEND queue ${aliased})
    endif()
    get_target_property(type ${current} TYPE)
    set(links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link IN LISTS links)
      # Generator expressions (Qt's and CMake's own) are no program library.
      if(NOT link MATCHES "^\\$<")
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# The header of a kind is made by a target of its own that links only what
# the kind needs: GCC takes a precompiled header only where every macro
# defined when it was made is defined alike (a library's own definitions,
# say Qt SerialPort's, would keep all the others from it).
function(_quorvel_header_maker kind headers links)
  set(maker quorvel_pch_${kind})
  set(source ${PROJECT_BINARY_DIR}/precompiled/${kind}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Only the precompiled header of the ${kind} targets is made of this.\n")
  # Imported targets belong to the folder that found them.
  if(Qt6::Widgets IN_LIST links)
    find_package(Qt6 REQUIRED COMPONENTS Widgets)
  endif()
  if(GTest::gtest IN_LIST links)
    find_package(GTest REQUIRED)
  endif()
  add_library(${maker} OBJECT EXCLUDE_FROM_ALL ${source})
  target_link_libraries(${maker} PRIVATE ${links})
  target_compile_options(${maker} PRIVATE ${QUORVEL_WARNINGS})
  target_compile_definitions(${maker} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
  target_precompile_headers(${maker} PRIVATE ${headers})
endfunction()

# The kinds are told apart once every target has its links (a library may
# add some after quorvel_target_defaults): quorvel_target_defaults only notes
# the target, the top-level CMakeLists.txt calls this at its end.
function(quorvel_precompile_noted_headers)
  if(NOT QUORVEL_PRECOMPILE_HEADERS)
    return()
  endif()
  get_property(targets GLOBAL PROPERTY QUORVEL_PCH_TARGETS)
  foreach(target IN LISTS targets)
    # A Windows program's own main() is built with Qt's entry point macros,
    # which no shared header has; it is a single source anyway.
    get_target_property(windowsProgram ${target} WIN32_EXECUTABLE)
    if(WIN32 AND windowsProgram)
      continue()
    endif()
    _quorvel_reaches(${target} Qt6::Widgets widgets)
    _quorvel_reaches(${target} GTest::gtest tests)
    set(kind core)
    set(headers ${QUORVEL_PCH_CORE})
    set(links Qt6::Core)
    if(widgets)
      set(kind widgets)
      set(headers ${QUORVEL_PCH_WIDGETS})
      set(links Qt6::Widgets)
    endif()
    if(tests)
      string(APPEND kind _tests)
      list(APPEND headers <gtest/gtest.h>)
      list(APPEND links GTest::gtest)
    endif()
    if(NOT TARGET quorvel_pch_${kind})
      _quorvel_header_maker(${kind} "${headers}" "${links}")
    endif()
    target_precompile_headers(${target} REUSE_FROM quorvel_pch_${kind})
  endforeach()
endfunction()
