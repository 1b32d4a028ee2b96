# Installing and packaging Sverzo.
#
# The program keeps its data file beside its executable, so `cmake --install`
# fills one self-contained folder that can be moved or unpacked anywhere:
#
#   sverzo                                    the program
#   Prog_Data.xml                             materials and settings; never overwritten
#   sverzo.desktop                            menu entry, by command and icon name
#   install-desktop-entry.sh                  puts that entry, with this folder's
#                                             path, into the user's application menu
#   io.github.sverzo.Sverzo.metainfo.xml      AppStream description
#   icons/hicolor/<size>/apps/sverzo.{png,svg} the program's icon
#
# `cpack` packs the same folder as sverzo-<version>-<system>.tar.gz. Every version
# number below comes from project() in the top CMakeLists.txt.
include_guard(GLOBAL)

# A user's own folder, so that installing needs no administrator rights.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  if(WIN32 AND DEFINED ENV{LOCALAPPDATA})
    file(TO_CMAKE_PATH "$ENV{LOCALAPPDATA}/Programs/Sverzo" _sverzo_prefix)
  elseif(DEFINED ENV{HOME})
    set(_sverzo_prefix "$ENV{HOME}/.local/opt/sverzo")
  endif()
  if(DEFINED _sverzo_prefix)
    set(CMAKE_INSTALL_PREFIX "${_sverzo_prefix}" CACHE PATH
        "Folder that receives the portable Sverzo folder's contents" FORCE)
  endif()
endif()

# The date of the release entry in the AppStream file. Set SVERZO_RELEASE_DATE
# (YYYY-MM-DD) for a release; otherwise the day of configuring, or the day that
# SOURCE_DATE_EPOCH gives for a reproducible build.
if(NOT SVERZO_RELEASE_DATE)
  string(TIMESTAMP SVERZO_RELEASE_DATE "%Y-%m-%d" UTC)
endif()

# The Windows version data wants four numbers; missing parts count as 0.
set(_sverzo_rc_parts)
foreach(_part MAJOR MINOR PATCH TWEAK)
  if("${PROJECT_VERSION_${_part}}" STREQUAL "")
    list(APPEND _sverzo_rc_parts 0)
  else()
    list(APPEND _sverzo_rc_parts ${PROJECT_VERSION_${_part}})
  endif()
endforeach()
list(JOIN _sverzo_rc_parts "," SVERZO_RC_VERSION)
set(SVERZO_RC_ICON "${PROJECT_SOURCE_DIR}/packaging/sverzo.ico")

# Stamped on every system, so that a broken template shows on any build, not only
# on Windows. The executable's target adds the .rc on Windows.
configure_file(${PROJECT_SOURCE_DIR}/packaging/sverzo.rc.in
               ${CMAKE_BINARY_DIR}/generated/sverzo.rc @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/io.github.sverzo.Sverzo.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/io.github.sverzo.Sverzo.metainfo.xml @ONLY)

install(TARGETS sverzo
  RUNTIME DESTINATION .
  BUNDLE DESTINATION .)

# The shipped data file goes in only when the folder has none yet: the user's own
# materials and settings survive every later install over the same folder.
install(CODE "set(SVERZO_SHIPPED_DATA \"${PROJECT_SOURCE_DIR}/data/Prog_Data.xml\")")
install(CODE [[
  set(_sverzo_data "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/Prog_Data.xml")
  if(EXISTS "${_sverzo_data}")
    message(STATUS "Keeping: ${_sverzo_data}")
  else()
    file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}" TYPE FILE FILES "${SVERZO_SHIPPED_DATA}")
  endif()
]])

if(UNIX AND NOT APPLE)
  foreach(_size 16 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/sverzo-${_size}.png
            DESTINATION icons/hicolor/${_size}x${_size}/apps
            RENAME sverzo.png)
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/resources/sverzo.svg
          DESTINATION icons/hicolor/scalable/apps)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/sverzo.desktop
                ${CMAKE_BINARY_DIR}/packaging/io.github.sverzo.Sverzo.metainfo.xml
          DESTINATION .)
  install(PROGRAMS ${PROJECT_SOURCE_DIR}/packaging/install-desktop-entry.sh
          DESTINATION .)
endif()

set(CPACK_PACKAGE_NAME sverzo)
set(CPACK_PACKAGE_VENDOR Sverzo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "${SVERZO_CONTACT}")
set(CPACK_GENERATOR TGZ)
# One folder inside the archive, so that unpacking never spills files around.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/build/" "/\\.git/" "/\\.cache/")
set(CPACK_VERBATIM_VARIABLES ON)
include(CPack)
