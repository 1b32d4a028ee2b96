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

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
