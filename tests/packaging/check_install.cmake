# One check of the installed folder, chosen by CHECK; run with cmake -P.
# Inputs: CHECK, BUILD_DIR, WORK_DIR, SOURCE_DIR, CONFIG, VERSION, CREDIT, CONTACT and
# the optional tools DESKTOP_FILE_VALIDATE, APPSTREAMCLI, RC_CHECKER, READELF, SETPRIV.
cmake_minimum_required(VERSION 3.25)

set(METAINFO io.github.sverzo.Sverzo.metainfo.xml)
set(ICON_SIZES 16 32 48 64 128 256)
set(SHIPPED "${SOURCE_DIR}/data/Prog_Data.default.xml")

function(fail)
  string(JOIN "" _text ${ARGN})
  message(FATAL_ERROR "${_text}")
endfunction()

# Runs a command and fails the check with its output when it does not exit 0.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
  if(NOT _rc EQUAL 0)
    string(JOIN " " _cmd ${ARGN})
    fail("Command failed (${_rc}): ${_cmd}\n${_out}")
  endif()
endfunction()

# Installs the build, stripped, into PREFIX, under DESTDIR when one is given.
# Runs a command like run() and hands back what it printed, both streams.
function(run_capture out)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
  if(NOT _rc EQUAL 0)
    string(JOIN " " _cmd ${ARGN})
    fail("Command failed (${_rc}): ${_cmd}\n${_out}")
  endif()
  set(${out} "${_out}" PARENT_SCOPE)
endfunction()

function(install_into prefix)
  set(_env)
  if(ARGC GREATER 1)
    set(_env ${CMAKE_COMMAND} -E env DESTDIR=${ARGV1})
  else()
    set(_env ${CMAKE_COMMAND} -E env --unset=DESTDIR)
  endif()
  set(_config)
  if(CONFIG)
    set(_config --config ${CONFIG})
  endif()
  run(${_env} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --strip ${_config})
endfunction()

function(expect_file path)
  if(NOT EXISTS "${path}" OR IS_DIRECTORY "${path}")
    fail("Missing file: ${path}")
  endif()
endfunction()

function(expect_executable path)
  expect_file("${path}")
  if(CMAKE_HOST_UNIX)
    execute_process(COMMAND test -x "${path}" RESULT_VARIABLE _rc)
    if(NOT _rc EQUAL 0)
      fail("Not executable: ${path}")
    endif()
  endif()
endfunction()

function(expect_same expected actual)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${expected}" "${actual}"
                  RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    fail("${actual} differs from ${expected}")
  endif()
endfunction()

function(expect_contains path text)
  file(READ "${path}" _content)
  string(FIND "${_content}" "${text}" _at)
  if(_at EQUAL -1)
    fail("${path} does not contain: ${text}")
  endif()
endfunction()

# The width and height that a PNG file's header records.
function(expect_png_size path size)
  expect_file("${path}")
  file(READ "${path}" _hex OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${_hex}" 0 8 _w)
  string(SUBSTRING "${_hex}" 8 8 _h)
  math(EXPR _w "0x${_w}")
  math(EXPR _h "0x${_h}")
  if(NOT _w EQUAL size OR NOT _h EQUAL size)
    fail("${path} is ${_w}x${_h}, expected ${size}x${size}")
  endif()
endfunction()

function(expect_no_file path)
  if(EXISTS "${path}")
    fail("Should not exist: ${path}")
  endif()
endfunction()

function(program_in dir out)
  if(CMAKE_HOST_WIN32)
    set(${out} "${dir}/sverzo.exe" PARENT_SCOPE)
  else()
    set(${out} "${dir}/sverzo" PARENT_SCOPE)
  endif()
endfunction()

# An ELF executable without its symbol table and debugging sections.
function(expect_stripped path)
  if(NOT READELF)
    return()
  endif()
  execute_process(COMMAND ${READELF} -S -W "${path}" RESULT_VARIABLE _rc OUTPUT_VARIABLE _sections
                  ERROR_VARIABLE _sections)
  if(NOT _rc EQUAL 0)
    fail("readelf cannot read ${path}: ${_sections}")
  endif()
  if(_sections MATCHES "\\.(symtab|debug_[a-z]+)")
    fail("${path} is not stripped: it holds ${CMAKE_MATCH_0}")
  endif()
endfunction()

# The program's folder as installed or unpacked, checked file by file. It never holds
# the user's data file: that appears at the program's first start.
function(expect_portable_folder dir)
  program_in("${dir}" _program)
  expect_executable("${_program}")
  expect_stripped("${_program}")
  expect_same("${SHIPPED}" "${dir}/Prog_Data.default.xml")
  expect_no_file("${dir}/Prog_Data.xml")
  expect_same("${SOURCE_DIR}/LICENSE" "${dir}/LICENSE")
  if(CMAKE_HOST_UNIX AND NOT CMAKE_HOST_APPLE)
    foreach(_size IN LISTS ICON_SIZES)
      expect_png_size("${dir}/icons/hicolor/${_size}x${_size}/apps/sverzo.png" ${_size})
    endforeach()
    expect_same("${SOURCE_DIR}/resources/sverzo.svg" "${dir}/icons/hicolor/scalable/apps/sverzo.svg")
    # Its Exec names the bare command, so it goes by the name of the template it is.
    expect_file("${dir}/sverzo.desktop.template")
    expect_no_file("${dir}/sverzo.desktop")
    expect_file("${dir}/${METAINFO}")
    expect_executable("${dir}/install-desktop-entry.sh")
  endif()
endfunction()

# Starts the program in dir once, on the offscreen platform, and ends it as soon as its
# data file is there: with no user to close its window it would run for ever.
function(start_once dir)
  program_in("${dir}" _program)
  set(_data "${dir}/Prog_Data.xml")
  if(CMAKE_HOST_UNIX)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
              sh -c [=[
                "$1" & pid=$!
                i=0
                while [ ! -e "$2" ] && kill -0 "$pid" 2>/dev/null && [ "$i" -lt 300 ]; do
                    sleep 0.1
                    i=$((i + 1))
                done
                kill "$pid" 2>/dev/null
                wait "$pid"
                [ -e "$2" ]
              ]=] start_once "${_program}" "${_data}"
      RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
  else()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "${_program}"
                    TIMEOUT 20 RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
  endif()
  if(NOT EXISTS "${_data}")
    fail("${_program} started without putting its data file in place (${_rc}):\n${_out}")
  endif()
endfunction()

set(data_marker "<!-- the user's own list -->")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(prefix "${WORK_DIR}/Sverzo folder")  # a space, as users' folders often have

if(CHECK STREQUAL "install_tree")
  install_into("${prefix}")
  expect_portable_folder("${prefix}")
  # The first start puts the shipped materials in place.
  start_once("${prefix}")
  expect_same("${SHIPPED}" "${prefix}/Prog_Data.xml")

elseif(CHECK STREQUAL "keeps_user_data")
  install_into("${prefix}")
  file(WRITE "${prefix}/Prog_Data.xml" "${data_marker}\n")
  install_into("${prefix}")
  expect_contains("${prefix}/Prog_Data.xml" "${data_marker}")
  # Removing the file brings the shipped one back at the next start, not at an install.
  file(REMOVE "${prefix}/Prog_Data.xml")
  install_into("${prefix}")
  expect_no_file("${prefix}/Prog_Data.xml")
  start_once("${prefix}")
  expect_same("${SHIPPED}" "${prefix}/Prog_Data.xml")

elseif(CHECK STREQUAL "destdir_keeps_user_data")
  # A staged install writes under DESTDIR alone and never a data file.
  set(stage "${WORK_DIR}/stage")
  set(staged "${stage}/opt/sverzo")
  file(MAKE_DIRECTORY "${staged}")
  file(WRITE "${staged}/Prog_Data.xml" "${data_marker}\n")
  install_into(/opt/sverzo "${stage}")
  expect_contains("${staged}/Prog_Data.xml" "${data_marker}")
  set(fresh "${WORK_DIR}/fresh")
  install_into(/opt/sverzo "${fresh}")
  expect_portable_folder("${fresh}/opt/sverzo")

elseif(CHECK STREQUAL "archive")
  set(out "${WORK_DIR}/out")
  set(_config)
  if(CONFIG)
    set(_config -C ${CONFIG})
  endif()
  run(${CMAKE_CPACK_COMMAND} -G TGZ -B "${out}" ${_config} --config "${BUILD_DIR}/CPackConfig.cmake")
  file(GLOB archives "${out}/sverzo-${VERSION}-*.tar.gz")
  list(LENGTH archives count)
  if(NOT count EQUAL 1)
    fail("Expected one archive sverzo-${VERSION}-*.tar.gz in ${out}, found: ${archives}")
  endif()
  # Unpacks the archive into a parent folder; everything must land in its sverzo folder,
  # named alike in every version so that a new one unpacks over the old.
  function(unpack parent)
    file(MAKE_DIRECTORY "${parent}")
    run(${CMAKE_COMMAND} -E chdir "${parent}" ${CMAKE_COMMAND} -E tar xzf "${archives}")
    file(GLOB _top RELATIVE "${parent}" "${parent}/*")
    if(NOT _top STREQUAL "sverzo")
      fail("The archive should unpack into the single folder sverzo, got: ${_top}")
    endif()
  endfunction()

  set(installed "${WORK_DIR}/unpacked/sverzo")
  unpack("${WORK_DIR}/unpacked")
  expect_portable_folder("${installed}")
  start_once("${installed}")
  expect_same("${SHIPPED}" "${installed}/Prog_Data.xml")
  # The user changes the list; unpacking the archive again over the folder, as an
  # upgrade does, leaves the user's file byte for byte.
  file(READ "${installed}/Prog_Data.xml" shipped_text)
  string(REPLACE "</Res>" "<Mio_filo>0.000001</Mio_filo></Res>" users_text "${shipped_text}")
  file(WRITE "${installed}/Prog_Data.xml" "${users_text}")
  file(COPY_FILE "${installed}/Prog_Data.xml" "${WORK_DIR}/users.xml")
  expect_contains("${WORK_DIR}/users.xml" "<Mio_filo>")
  unpack("${WORK_DIR}/unpacked")
  expect_same("${WORK_DIR}/users.xml" "${installed}/Prog_Data.xml")
  # A fresh unpack starts with the shipped materials.
  set(fresh "${WORK_DIR}/fresh/sverzo")
  unpack("${WORK_DIR}/fresh")
  expect_portable_folder("${fresh}")
  start_once("${fresh}")
  expect_same("${SHIPPED}" "${fresh}/Prog_Data.xml")

elseif(CHECK STREQUAL "metadata")
  install_into("${prefix}")
  if(CMAKE_HOST_UNIX AND NOT CMAKE_HOST_APPLE)
    set(meta "${prefix}/${METAINFO}")
    expect_contains("${meta}" "<release version=\"${VERSION}\"")
    expect_contains("${meta}" "<update_contact>${CONTACT}</update_contact>")
    expect_contains("${meta}" "<developer_name>${CREDIT}</developer_name>")
    expect_contains("${meta}" "<launchable type=\"desktop-id\">sverzo.desktop</launchable>")
    file(READ "${meta}" content)
    if(content MATCHES "@[A-Z_]+@")
      fail("${meta} still holds a placeholder: ${CMAKE_MATCH_0}")
    endif()
    if(NOT content MATCHES "date=\"[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\"")
      fail("${meta}: the release has no YYYY-MM-DD date")
    endif()
    # The validator wants the name of an entry, which the template becomes.
    set(desktop "${WORK_DIR}/sverzo.desktop")
    file(COPY_FILE "${prefix}/sverzo.desktop.template" "${desktop}")
    foreach(line "Name=Sverzo" "Exec=sverzo" "Icon=sverzo" "Categories=Utility;Calculator;Engineering;")
      expect_contains("${desktop}" "\n${line}\n")
    endforeach()
    if(DESKTOP_FILE_VALIDATE)
      run(${DESKTOP_FILE_VALIDATE} "${desktop}")
    else()
      message(STATUS "desktop-file-validate not found: desktop entry checked by content only")
    endif()
    if(APPSTREAMCLI)
      run(${APPSTREAMCLI} validate --no-net "${meta}")
    else()
      message(STATUS "appstreamcli not found: metainfo checked by content only")
    endif()
  endif()
  # The Windows version data, stamped from the project version.
  set(rc "${BUILD_DIR}/generated/sverzo.rc")
  string(REPLACE "." "," rc_version "${VERSION}")
  expect_contains("${rc}" "FILEVERSION    ${rc_version},0")
  expect_contains("${rc}" "\"FileVersion\",      \"${VERSION}\"")
  expect_contains("${rc}" "\"CompanyName\",      \"${CREDIT}\"")
  expect_contains("${rc}" "\"Comments\",         \"${CONTACT}\"")
  # The packages name the same credit and contact.
  expect_contains("${BUILD_DIR}/CPackConfig.cmake" "set(CPACK_PACKAGE_VENDOR \"${CREDIT}\")")
  expect_contains("${BUILD_DIR}/CPackConfig.cmake" "set(CPACK_PACKAGE_CONTACT \"${CONTACT}\")")
  if(RC_CHECKER)
    # llvm-rc reads slash options too, so an absolute path such as /check/... would
    # be taken for its /c option: dash options and "--" keep every path a path.
    run(${RC_CHECKER} -no-preprocess -fo "${WORK_DIR}/sverzo.res" -- "${rc}")
    expect_file("${WORK_DIR}/sverzo.res")
  else()
    message(STATUS "llvm-rc not found: the .rc file checked by content only")
  endif()

elseif(CHECK STREQUAL "desktop_entry_script")
  install_into("${prefix}")
  set(data "${WORK_DIR}/data home")
  set(script "${prefix}/install-desktop-entry.sh")
  run_capture(said ${CMAKE_COMMAND} -E env "XDG_DATA_HOME=${data}" sh "${script}")
  if(said MATCHES "Warning")
    fail("A folder the user can write gives no warning, got:\n${said}")
  endif()
  set(entry "${data}/applications/sverzo.desktop")
  expect_file("${entry}")
  # The menu entry points at this very folder's program, quoted for the space.
  expect_contains("${entry}" "\nExec=\"${prefix}/sverzo\"\n")
  expect_contains("${entry}" "\nIcon=sverzo\n")
  file(READ "${entry}" entry_text)
  if(entry_text MATCHES "(^|\n)#")
    fail("${entry} carries the template's notes")
  endif()
  # The software centre finds the description beside the user's other applications.
  expect_same("${prefix}/${METAINFO}" "${data}/metainfo/${METAINFO}")
  foreach(size IN LISTS ICON_SIZES)
    expect_png_size("${data}/icons/hicolor/${size}x${size}/apps/sverzo.png" ${size})
  endforeach()
  expect_file("${data}/icons/hicolor/scalable/apps/sverzo.svg")
  if(DESKTOP_FILE_VALIDATE)
    run(${DESKTOP_FILE_VALIDATE} "${entry}")
  endif()
  run(${CMAKE_COMMAND} -E env "XDG_DATA_HOME=${data}" sh "${script}" --remove)
  file(GLOB_RECURSE left "${data}/*sverzo*")
  if(left)
    fail("--remove left behind: ${left}")
  endif()

  # Without XDG_DATA_HOME, the user's ~/.local/share.
  set(home "${WORK_DIR}/home")
  file(MAKE_DIRECTORY "${home}")
  run(${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME "HOME=${home}" sh "${script}")
  expect_file("${home}/.local/share/applications/sverzo.desktop")
  expect_same("${prefix}/${METAINFO}" "${home}/.local/share/metainfo/${METAINFO}")
  run(${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME "HOME=${home}" sh "${script}" --remove)
  file(GLOB_RECURSE left "${home}/*sverzo*")
  if(left)
    fail("--remove left behind: ${left}")
  endif()

  # A program folder the user cannot write, as after an install into a system folder:
  # the entry is still written, with a warning that nothing could be saved. Root may
  # write anywhere, so the script then runs as nobody, on a copy of the program folder
  # in the system's temporary folder: the build folder may lie where nobody cannot
  # enter (a checkout in root's home folder, mode 700). The copy goes once the script
  # has run, and a copy left by a run that died goes before the next.
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(uid EQUAL 0)
    if(NOT SETPRIV)
      fail("setpriv (util-linux) is needed to run the script as another user")
    endif()
    set(temp "$ENV{TMPDIR}")
    if(temp STREQUAL "")
      set(temp /tmp)
    endif()
    string(MD5 key "${WORK_DIR}")
    set(reachable "${temp}/sverzo-desktop-entry-${key}")
    file(REMOVE_RECURSE "${reachable}")
    file(MAKE_DIRECTORY "${reachable}")
    file(CHMOD "${reachable}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
         GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    # Root's copy, 0755 like the installed folder: nobody may read it, not write it.
    file(COPY "${prefix}/" DESTINATION "${reachable}/sverzo")
    file(CHMOD "${reachable}/sverzo" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE
         OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set(program "${reachable}/sverzo")
    set(other "${reachable}/other user")
    file(MAKE_DIRECTORY "${other}")
    file(CHMOD "${other}" DIRECTORY_PERMISSIONS
         OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_WRITE GROUP_EXECUTE
         WORLD_READ WORLD_WRITE WORLD_EXECUTE)
    set(as_other ${SETPRIV} --reuid=65534 --regid=65534 --clear-groups)
  else()
    set(reachable "${WORK_DIR}")
    set(program "${prefix}")
    set(other "${WORK_DIR}/other user")
    file(MAKE_DIRECTORY "${other}")
    file(CHMOD "${prefix}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_EXECUTE GROUP_READ
         GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set(as_other)
  endif()
  execute_process(COMMAND ${as_other} ${CMAKE_COMMAND} -E env "XDG_DATA_HOME=${other}"
                          "HOME=${other}" sh "${program}/install-desktop-entry.sh"
                  WORKING_DIRECTORY "${reachable}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE said ERROR_VARIABLE said)
  set(entry_text)
  if(EXISTS "${other}/applications/sverzo.desktop")
    file(READ "${other}/applications/sverzo.desktop" entry_text)
  endif()
  if(uid EQUAL 0)
    file(REMOVE_RECURSE "${reachable}")
  else()
    file(CHMOD "${prefix}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
         GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
  if(NOT rc EQUAL 0)
    fail("The script failed for a user who cannot write its folder (${rc}):\n${said}")
  endif()
  if(NOT said MATCHES "Warning: you cannot write to ${program}")
    fail("No warning about the folder that cannot be written, got:\n${said}")
  endif()
  string(FIND "${entry_text}" "\nExec=\"${program}/sverzo\"\n" at)
  if(at EQUAL -1)
    fail("The entry for a user who cannot write the folder is missing or wrong:\n${entry_text}")
  endif()

else()
  fail("Unknown check: ${CHECK}")
endif()
