# Installing and packaging Sverzo.
#
# The program keeps its data file beside its executable, so `cmake --install`
# fills one self-contained folder that can be moved or unpacked anywhere:
#
#   sverzo                                    the program
#   Prog_Data.default.xml                     the shipped materials and settings
#   LICENSE                                   the licence
#   sverzo.desktop.template                   menu entry, by command and icon name
#   install-desktop-entry.sh                  writes that entry, with this folder's
#                                             path, and the AppStream file into the
#                                             user's data folder
#   io.github.sverzo.Sverzo.metainfo.xml      AppStream description
#   icons/hicolor/<size>/apps/sverzo.{png,svg} the program's icon
#
# Neither the install nor the archive holds Prog_Data.xml, the user's own file: the
# program copies the shipped one to that name at its first start, so installing or
# unpacking a new version over the folder never touches the user's materials.
#
# `cpack` packs the same folder, stripped, as sverzo-<version>-<system>.tar.gz holding
# one folder named sverzo. Every
# version number below comes from project() in the top CMakeLists.txt, the credit and
# the contact from SVERZO_CREDIT and SVERZO_CONTACT there.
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

install(FILES ${PROJECT_SOURCE_DIR}/data/Prog_Data.default.xml
              ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION .)

if(UNIX AND NOT APPLE)
  foreach(_size 16 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/sverzo-${_size}.png
            DESTINATION icons/hicolor/${_size}x${_size}/apps
            RENAME sverzo.png)
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/resources/sverzo.svg
          DESTINATION icons/hicolor/scalable/apps)
  # Its Exec names the bare command, since the folder can move: the script writes the
  # working entry with the program's full path, so the file is named as the template it is.
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/sverzo.desktop
          DESTINATION .
          RENAME sverzo.desktop.template)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/io.github.sverzo.Sverzo.metainfo.xml
          DESTINATION .)
  install(PROGRAMS ${PROJECT_SOURCE_DIR}/packaging/install-desktop-entry.sh
          DESTINATION .)
endif()

set(CPACK_PACKAGE_NAME sverzo)
set(CPACK_PACKAGE_VENDOR "${SVERZO_CREDIT}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "${SVERZO_CONTACT}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_GENERATOR TGZ)
# The program without its symbols, as `cmake --install --strip` installs it.
set(CPACK_STRIP_FILES ON)
# One folder inside the archive, so that unpacking never spills files around. It is
# named sverzo in every version, so that a new version unpacked where the old one was
# lands over the same folder (in ~/.local/opt, over the default install folder), while
# the archive's own name tells the version.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_PACKAGING_INSTALL_PREFIX /sverzo)
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/build/" "/\\.git/" "/\\.cache/")
set(CPACK_VERBATIM_VARIABLES ON)
include(CPack)
