# The program's dynamic section: no run path (the loader must never search a folder of
# ours, the current one least of all, before the system's) and no shared pugixml (it
# is linked in). Called with -DEXE=<the executable> -DREADELF=<readelf>.
execute_process(COMMAND ${READELF} -d ${EXE} OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "readelf could not read ${EXE}")
endif()
if(NOT dynamic MATCHES "\\(NEEDED\\)")
  message(FATAL_ERROR "no dynamic section read from ${EXE}")
endif()
if(dynamic MATCHES "\\((RUNPATH|RPATH)\\)")
  message(FATAL_ERROR "the executable carries a run path:\n${dynamic}")
endif()
if(dynamic MATCHES "libpugixml")
  message(FATAL_ERROR "the executable loads pugixml as a shared library:\n${dynamic}")
endif()
