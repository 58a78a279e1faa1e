# Cross-building for Linux on another CPU with Debian's cross compilers:
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/linux-cross.cmake -DTOLMIRAN_CPU=s390x
# TOLMIRAN_CPU is a Debian architecture named in scripts/lib/cpus.tsv, whose row
# gives the cross triple and the qemu-user emulator that runs the programs.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TOLMIRAN_CPU)
include(${CMAKE_CURRENT_LIST_DIR}/table.cmake)
table_row(${CMAKE_CURRENT_LIST_DIR}/../scripts/lib/cpus.tsv debian "${TOLMIRAN_CPU}" cpu)
if(NOT TOLMIRAN_CPU OR NOT cpu_FOUND)
  message(FATAL_ERROR "TOLMIRAN_CPU must name a CPU of scripts/lib/cpus.tsv, not '${TOLMIRAN_CPU}'")
endif()
string(REGEX REPLACE "-.*" "" CMAKE_SYSTEM_PROCESSOR ${cpu_triple})

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${cpu_triple}-gcc)
set(CMAKE_CXX_COMPILER ${cpu_triple}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${cpu_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${cpu_qemu} -L /usr/${cpu_triple})
