# Hardening of the module on Linux, the same in every build (a user's, the
# RPM's, the musl one, the Debian package's): the stack protector,
# _FORTIFY_SOURCE where the code is optimised, x86-64's control-flow
# protection, and relocations resolved at load and then made read-only.
# Each flag is added where the compiler or linker takes it, and left out
# where the build's own flags (a distribution's, e.g. dpkg-buildflags')
# already choose it, so that no flag is given twice or overridden.
# tests/check_hardening.sh reads the result from the built module.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)

set(tolmiran_hardening_compile "")
set(tolmiran_hardening_link "")
set(hardening_text "")  # what the configure step reports
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type_upper)
set(given_compile "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type_upper}}")
set(given_link "${CMAKE_SHARED_LINKER_FLAGS} ${CMAKE_SHARED_LINKER_FLAGS_${build_type_upper}}")

if(NOT WIN32)
  if(NOT given_compile MATCHES "-f(no-)?stack-protector")
    check_cxx_compiler_flag(-fstack-protector-strong TOLMIRAN_HAS_STACK_PROTECTOR)
    if(TOLMIRAN_HAS_STACK_PROTECTOR)
      list(APPEND tolmiran_hardening_compile -fstack-protector-strong)
      list(APPEND hardening_text -fstack-protector-strong)
    endif()
  endif()

  # The C library checks sizes only in optimised code (and warns otherwise);
  # a sanitizer's own checks replace it.
  if(NOT given_compile MATCHES "_FORTIFY_SOURCE" AND NOT TOLMIRAN_SANITIZE
     AND NOT TOLMIRAN_FUZZERS)
    set(CMAKE_REQUIRED_FLAGS "-O2 -D_FORTIFY_SOURCE=3")
    check_cxx_source_compiles([[
      #include <cstring>
      #if !defined(__USE_FORTIFY_LEVEL) || __USE_FORTIFY_LEVEL < 3
      #error level 3 not supported
      #endif
      int main() { return 0; }]] TOLMIRAN_HAS_FORTIFY_3)
    unset(CMAKE_REQUIRED_FLAGS)
    set(fortify_level 2)
    if(TOLMIRAN_HAS_FORTIFY_3)
      set(fortify_level 3)
    endif()
    set(optimised 0)
    if(given_compile MATCHES "(^| )-O([1-3sgz]|fast)?( |$)")
      set(optimised 1)
    endif()
    list(APPEND tolmiran_hardening_compile
      "$<$<OR:$<CONFIG:Release,RelWithDebInfo,MinSizeRel>,${optimised}>:-D_FORTIFY_SOURCE=${fortify_level}>")
    list(APPEND hardening_text "-D_FORTIFY_SOURCE=${fortify_level} (optimised builds)")
  endif()

  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$"
     AND NOT given_compile MATCHES "-fcf-protection")
    check_cxx_compiler_flag(-fcf-protection TOLMIRAN_HAS_CF_PROTECTION)
    if(TOLMIRAN_HAS_CF_PROTECTION)
      list(APPEND tolmiran_hardening_compile -fcf-protection)
      list(APPEND hardening_text -fcf-protection)
    endif()
  endif()

  foreach(flag now relro)
    if(NOT given_link MATCHES "-z,${flag}")
      string(TOUPPER ${flag} name)
      if(CMAKE_TRY_COMPILE_TARGET_TYPE STREQUAL "STATIC_LIBRARY")
        # No program can be linked to try it (the musl build); GNU ld and
        # lld both take it.
        set(TOLMIRAN_HAS_Z_${name} ON)
      else()
        check_linker_flag(CXX "LINKER:-z,${flag}" TOLMIRAN_HAS_Z_${name})
      endif()
      if(TOLMIRAN_HAS_Z_${name})
        list(APPEND tolmiran_hardening_link "LINKER:-z,${flag}")
        list(APPEND hardening_text "-z ${flag}")
      endif()
    endif()
  endforeach()
endif()
if(NOT WIN32)
  string(JOIN ", " hardening_text ${hardening_text})
  message(STATUS "Hardening added to the build's own flags: ${hardening_text}")
endif()

# harden(TARGET...): the flags above, for the code that goes into the module.
function(harden)
  foreach(target ${ARGN})
    target_compile_options(${target} PRIVATE ${tolmiran_hardening_compile})
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "STATIC_LIBRARY")
      target_link_options(${target} PRIVATE ${tolmiran_hardening_link})
    endif()
  endforeach()
endfunction()
