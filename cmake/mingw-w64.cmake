# Cross-building TOLMIRAN.DLL for Windows with MinGW-w64:
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DTOLMIRAN_WINDOWS_ARCH=x86_64
# TOLMIRAN_WINDOWS_ARCH is MinGW-w64's name of a CPU, a target named in
# scripts/lib/windows.tsv, whose compilers are ARCH-w64-mingw32-*.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TOLMIRAN_WINDOWS_ARCH)
include(${CMAKE_CURRENT_LIST_DIR}/table.cmake)
table_row(${CMAKE_CURRENT_LIST_DIR}/../scripts/lib/windows.tsv arch "${TOLMIRAN_WINDOWS_ARCH}" windows)
if(NOT TOLMIRAN_WINDOWS_ARCH OR NOT windows_FOUND)
  message(FATAL_ERROR
    "TOLMIRAN_WINDOWS_ARCH must name a target of scripts/lib/windows.tsv, not '${TOLMIRAN_WINDOWS_ARCH}'")
endif()
set(mingw_triple ${windows_arch}-w64-mingw32)

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${windows_arch})
set(CMAKE_C_COMPILER ${mingw_triple}-gcc)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
