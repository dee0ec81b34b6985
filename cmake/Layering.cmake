# Which folder's libraries may link which. Included by src/CMakeLists.txt once
# every folder is added: configuration stops when a library links one of a
# folder its own may not use, or when a library of src/ is in no row here.
# The last line of each folder's README.md says the same in words.
#
# A row names a folder, the libraries built for it and the folders it may
# use. A folder is a layer: quorvel_paint counts as paint wherever it is
# built. Rows whose libraries do not exist (yet) are skipped, so a folder
# can have its row before it is there.

set(QUORVEL_LAYER_LIBRARIES)

macro(quorvel_layer folder)
  cmake_parse_arguments(_layer "" "" "LIBRARIES;USES" ${ARGN})
  set(QUORVEL_LAYER_USES_${folder} ${_layer_USES})
  foreach(_library IN LISTS _layer_LIBRARIES)
    list(APPEND QUORVEL_LAYER_LIBRARIES ${_library})
    set(QUORVEL_LAYER_OF_${_library} ${folder})
  endforeach()
endmacro()

#             folder     its libraries                   the folders it may use
quorvel_layer(platform   LIBRARIES quorvel_platform      USES)
quorvel_layer(common     LIBRARIES quorvel_common        USES platform)
quorvel_layer(catalogue  LIBRARIES quorvel_catalogue     USES platform common)
quorvel_layer(texts      LIBRARIES quorvel_texts         USES common)
quorvel_layer(document   LIBRARIES quorvel_document      USES platform common catalogue texts)
quorvel_layer(link       LIBRARIES quorvel_link          USES platform common catalogue texts document)
quorvel_layer(transport  LIBRARIES quorvel_transport     USES platform common catalogue texts document link)
quorvel_layer(settings   LIBRARIES quorvel_settings      USES platform common catalogue texts document)
quorvel_layer(editor     LIBRARIES quorvel_editor        USES platform common catalogue texts document settings)
quorvel_layer(workshop   LIBRARIES quorvel_workshop      USES platform common catalogue texts document link transport settings)
quorvel_layer(production LIBRARIES quorvel_production  USES platform common catalogue texts document link transport settings workshop)
quorvel_layer(paint      LIBRARIES quorvel_paint         USES platform common catalogue texts document)
quorvel_layer(widgets    LIBRARIES quorvel_widgets       USES platform common texts)
quorvel_layer(graph      LIBRARIES quorvel_graph         USES platform common catalogue texts document editor settings paint widgets)
quorvel_layer(linkviews  LIBRARIES quorvel_linkviews     USES platform common catalogue texts document editor link transport settings workshop paint widgets)
quorvel_layer(window     LIBRARIES quorvel_window        USES platform common catalogue texts document editor link transport settings workshop paint widgets graph linkviews)
quorvel_layer(cli        LIBRARIES quorvel_cli_commands  USES platform common catalogue texts document editor link transport settings workshop production paint)
quorvel_layer(gui        LIBRARIES quorvel_gui           USES platform common catalogue texts document editor link transport settings workshop paint widgets graph linkviews window)

# What a library links that its folder may not use; libraries from outside
# the program (Qt, libftdi) are no folder's.
function(quorvel_layer_problems library out)
  set(folder ${QUORVEL_LAYER_OF_${library}})
  set(problems)
  get_target_property(links ${library} LINK_LIBRARIES)
  foreach(used IN LISTS links)
    set(usedFolder "${QUORVEL_LAYER_OF_${used}}")
    if(usedFolder STREQUAL "" OR usedFolder STREQUAL folder OR usedFolder IN_LIST QUORVEL_LAYER_USES_${folder})
      continue()
    endif()
    string(REPLACE ";" ", " allowed "${QUORVEL_LAYER_USES_${folder}}")
    list(APPEND problems "${library} (${folder}) links ${used} (${usedFolder}), but ${folder} may use only: ${allowed}")
  endforeach()
  set(${out} ${problems} PARENT_SCOPE)
endfunction()

# The libraries built in src/ that no row names: their links would go unchecked.
function(quorvel_unlisted_libraries out)
  set(problems)
  get_property(folders DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
  foreach(folder IN LISTS folders)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "_LIBRARY$" AND NOT target IN_LIST QUORVEL_LAYER_LIBRARIES)
        file(RELATIVE_PATH where ${PROJECT_SOURCE_DIR} ${folder})
        list(APPEND problems "${target} (built in ${where}) is in no row of cmake/Layering.cmake")
      endif()
    endforeach()
  endforeach()
  set(${out} ${problems} PARENT_SCOPE)
endfunction()

function(quorvel_check_layering)
  quorvel_unlisted_libraries(problems)
  foreach(library IN LISTS QUORVEL_LAYER_LIBRARIES)
    if(TARGET ${library})
      quorvel_layer_problems(${library} found)
      list(APPEND problems ${found})
    endif()
  endforeach()
  if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "The layering of the folders (cmake/Layering.cmake, each folder's README.md) is broken:\n  ${text}")
  endif()
endfunction()

quorvel_check_layering()
