# Packs the Windows archive: the stripped executable, the shipped data file (never a
# Prog_Data.xml), the licences and the Italian read-me, in one folder named Sverzo.
cmake_minimum_required(VERSION 3.25)

set(stage ${WORK_DIR}/Sverzo)
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage})

execute_process(COMMAND ${STRIP} -o ${stage}/sverzo.exe ${EXE} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "could not strip ${EXE}")
endif()
file(COPY ${SOURCE_DIR}/data/Prog_Data.default.xml DESTINATION ${stage})

# Texts read with Notepad: Windows line ends, and a byte-order mark so that every Notepad
# reads them as UTF-8.
function(write_windows_text path content)
  string(REPLACE "\r\n" "\n" content "${content}")
  string(REPLACE "\n" "\r\n" content "${content}")
  string(ASCII 239 187 191 bom)
  file(WRITE ${path} "${bom}${content}")
endfunction()

file(READ ${SOURCE_DIR}/LICENSE licence)
write_windows_text(${stage}/LICENSE.txt "${licence}")

file(READ ${CMAKE_CURRENT_LIST_DIR}/LEGGIMI.txt readme)
string(REPLACE "@VERSION@" "${VERSION}" readme "${readme}")
write_windows_text(${stage}/LEGGIMI.txt "${readme}")

# The Qt and pugixml source packages the libraries were built from, and their licences.
file(STRINGS ${QT_PREFIX}/SOURCES sources)
foreach(line IN LISTS sources)
  if(line MATCHES "^qt6-base (.+)$")
    set(QT_DEBIAN_VERSION ${CMAKE_MATCH_1})
  elseif(line MATCHES "^pugixml (.+)$")
    set(PUGIXML_DEBIAN_VERSION ${CMAKE_MATCH_1})
  endif()
endforeach()
if(NOT QT_DEBIAN_VERSION OR NOT PUGIXML_DEBIAN_VERSION)
  message(FATAL_ERROR "${QT_PREFIX}/SOURCES does not name the Qt and pugixml sources")
endif()
file(READ ${CMAKE_CURRENT_LIST_DIR}/LICENZE-TERZE-PARTI.txt.in notices)
string(CONFIGURE "${notices}" notices @ONLY)
foreach(part
    "Debian copyright file of qt6-base (Qt and its third-party parts)|qt6-base.copyright"
    "Debian copyright file of pugixml (MIT licence)|pugixml.copyright"
    "GNU Lesser General Public License version 3|LGPL-3.0-only.txt"
    "GNU General Public License version 3|GPL-3.0-only.txt")
  string(REPLACE "|" ";" part "${part}")
  list(GET part 0 title)
  list(GET part 1 file)
  file(READ ${QT_PREFIX}/licenses/${file} text)
  string(APPEND notices "\n\n==== ${title} ====\n\n${text}")
endforeach()
write_windows_text(${stage}/LICENZE-TERZE-PARTI.txt "${notices}")

# Every entry dated by SOURCE_DATE_EPOCH when it is set, else one fixed date: the same
# inputs give the same archive.
set(mtime "2026-01-01 00:00:00")
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  string(TIMESTAMP mtime "%Y-%m-%d %H:%M:%S" UTC)
endif()
file(REMOVE ${ARCHIVE})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ARCHIVE} --format=zip --mtime=${mtime} Sverzo
                WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "could not write ${ARCHIVE}")
endif()
