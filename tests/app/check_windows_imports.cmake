cmake_minimum_required(VERSION 3.25)
# Fails unless every DLL the Windows executable imports is one that every Windows has:
# no Qt, compiler or C++ runtime DLL may be needed beside sverzo.exe.
execute_process(COMMAND ${OBJDUMP} -p ${EXE} OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "objdump failed on ${EXE}")
endif()
string(REGEX MATCHALL "DLL Name: [^\r\n]+" lines "${dump}")
if(NOT lines)
  message(FATAL_ERROR "no imports found in ${EXE}: not a Windows executable?")
endif()
set(system_dlls
  advapi32 comdlg32 d3d11 d3d9 dwmapi dwrite dxgi gdi32 imm32 kernel32 msvcrt ntdll ole32
  oleaut32 setupapi shell32 shcore shlwapi user32 userenv uxtheme version winmm ws2_32
  wtsapi32 authz netapi32 mpr uiautomationcore rpcrt4 crypt32 bcrypt secur32)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "DLL Name: " "" dll "${line}")
  string(TOLOWER "${dll}" dll)
  string(REGEX REPLACE "\\.dll$" "" name "${dll}")
  if(name MATCHES "^api-ms-win-")
    continue()
  endif()
  if(NOT name IN_LIST system_dlls)
    message(FATAL_ERROR "sverzo.exe needs ${dll}, which Windows does not have of itself")
  endif()
  message(STATUS "imports ${dll}")
endforeach()
