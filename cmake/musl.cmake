# The module for musl, the C library of Alpine and most small containers,
# on the CPU of the machine that builds it. Debian ships musl's C library and headers (musl-tools) but no
# C++ runtime for it; the module needs none (no exceptions, no RTTI, no
# allocation), so it compiles against libstdc++'s headers over musl's C
# headers and links with musl-gcc, which adds musl's libc and nothing of
# glibc or libstdc++. Only the module builds this way:
#   cmake --build DIR --target TOLMIRAN
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${CMAKE_HOST_SYSTEM_PROCESSOR})
set(CMAKE_CXX_COMPILER g++)
# A test program would need a C++ runtime to link.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

execute_process(COMMAND g++ -dumpversion OUTPUT_VARIABLE gcc_version
                OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND g++ -print-file-name=include OUTPUT_VARIABLE gcc_include
                OUTPUT_STRIP_TRAILING_WHITESPACE)
# libstdc++'s headers first (they include_next musl's), then the compiler's
# own, then musl's. libstdc++'s configuration asks glibc's version macro,
# which musl does not define.
string(JOIN " " CMAKE_CXX_FLAGS_INIT
  -nostdinc
  -isystem /usr/include/c++/${gcc_version}
  -isystem /usr/include/${CMAKE_SYSTEM_PROCESSOR}-linux-gnu/c++/${gcc_version}
  -isystem ${gcc_include}
  -isystem /usr/include/${CMAKE_SYSTEM_PROCESSOR}-linux-musl
  "'-D__GLIBC_PREREQ(a,b)=0'")  # quoted for the shell that runs the compiler
set(CMAKE_CXX_CREATE_SHARED_LIBRARY
  "musl-gcc <CMAKE_SHARED_LIBRARY_CXX_FLAGS> <LINK_FLAGS> <CMAKE_SHARED_LIBRARY_CREATE_CXX_FLAGS> <SONAME_FLAG><TARGET_SONAME> -o <TARGET> <OBJECTS> <LINK_LIBRARIES>")
