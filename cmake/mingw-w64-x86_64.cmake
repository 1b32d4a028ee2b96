# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the posix-threads
# flavour, which C++ threads and GoogleTest need). Programs are linked statically, so
# that they run without the compiler's DLLs beside them, and run under Wine, each run
# in a Wine prefix of its own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(SVERZO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${SVERZO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${SVERZO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${SVERZO_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${SVERZO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The main thread gets the 8 MiB stack it has on Linux (Windows gives 1 MiB), so that
# deeply nested data files are handled alike on both.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--stack,8388608")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)

# The static Qt and pugixml built for Windows (scripts/windows-deps.sh) are searched like
# the compiler's own libraries.
if(SVERZO_WINDOWS_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${SVERZO_WINDOWS_PREFIX})
  list(APPEND CMAKE_PREFIX_PATH ${SVERZO_WINDOWS_PREFIX})
endif()
