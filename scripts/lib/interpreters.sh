# Sourced: the REXX interpreters the tests know, each by a name. A new
# interpreter is a branch here (and, for one built on this machine, its name
# in native_interpreters and the script that installs it).

# Besides Debian's regina, the interpreters every REXX test of a build on
# this machine also runs under, where installed (scripts/configure_build.sh
# hands CMake those that are).
native_interpreters=(regina395 oorexx oorexx-requires)

# interpreter NAME: sets for that interpreter
#   rexx_command  the command that runs MODULE_DIR PROGRAM [ARGS...] with
#                 MODULE_DIR on the interpreter's search path for modules
#                 ("-": nothing added, the module must be installed)
#   rexx_version  what `parse version` must answer first, so that a run can
#                 never quietly use another build ("" for any)
#   rexx_missing  what RxFuncAdd answers for a module that is not there
#   rexx_fixed_clock  why the interpreter cannot run under a clock that
#                 libfaketime moves ("" where it can)
# and fails for one that is not installed here.
#   regina       Debian's regina on PATH (the default)
#   regina-static  Debian's rexx, Regina linked statically, which cannot
#                load modules (RxFuncAdd answers 60)
#   regina395    Regina 3.9.5, built by scripts/regina.sh
#   oorexx       ooRexx, built by scripts/oorexx.sh
#   oorexx-requires  the same ooRexx, each program loading the module as a
#                package (`::requires 'TOLMIRAN' LIBRARY` added to a copy)
#   wine-ARCH    Regina 3.9.5 for Windows (ARCH x86_64 or i686) under Wine,
#                staged by scripts/windows_check.sh in $TOLMIRAN_WINE_STAGE
#   qemu-ARCH    a CPU's own Debian Regina under qemu-user (ARCH a Debian
#                architecture of scripts/cpus.tsv), unpacked by
#                scripts/cross_check.sh in $TOLMIRAN_CROSS/ARCH/root
#   regina-musl  Regina 3.9.5 built on musl by scripts/regina.sh, loading
#                the musl build of the module in $TOLMIRAN_MUSL_MODULE_DIR
interpreter() {
  local hosts top program
  hosts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/hosts
  top=$(cd "$hosts/../../.." && pwd)
  rexx_version="" rexx_missing=40 rexx_fixed_clock=""
  case "$1" in
    regina) rexx_command=("$hosts/native.sh" regina) ;;
    regina-static)
      rexx_command=("$hosts/native.sh" rexx)
      rexx_missing=60 ;;
    regina395)
      program=$(bash "$top/scripts/regina.sh" --installed) || return 1
      rexx_command=("$hosts/native.sh" "$program")
      rexx_version="REXX-Regina_3.9.5(MT) 5.00 25 Jun 2022" ;;
    oorexx)
      program=$(bash "$top/scripts/oorexx.sh" --installed) || return 1
      rexx_command=("$hosts/oorexx.sh" "$program")
      rexx_missing=1 ;;
    oorexx-requires)
      program=$(bash "$top/scripts/oorexx.sh" --installed) || return 1
      rexx_command=("$hosts/oorexx_requires.sh" "$program")
      rexx_missing=1 ;;
    wine-x86_64 | wine-i686)
      rexx_command=("$hosts/wine.sh" "${1#wine-}")
      rexx_version="REXX-Regina_3.9.5(MT MINGW) 5.00 25 Jun 2022"
      [ "$1" = wine-x86_64 ] ||
        rexx_fixed_clock="32-bit Wine waits forever under a clock that libfaketime moves" ;;
    qemu-*)
      rexx_command=("$hosts/qemu.sh" "${1#qemu-}")
      rexx_version="REXX-Regina_3.6(MT) 5.00 31 Dec 2011" ;;
    regina-musl)
      program=$(bash "$top/scripts/regina.sh" --installed linux-musl) || return 1
      rexx_command=("$hosts/musl.sh" "$program")
      rexx_version="REXX-Regina_3.9.5(MT) 5.00 25 Jun 2022"
      rexx_fixed_clock="libfaketime is built for glibc, not musl" ;;
    *) echo "no REXX interpreter called '$1'" >&2; return 1 ;;
  esac
}

# check_version: fails, saying why, unless the interpreter that `interpreter`
# set answers rexx_version. It runs at the true clock.
check_version() {
  local version
  [ -n "$rexx_version" ] || return 0
  version=$(env -u LD_PRELOAD "${rexx_command[@]}" - \
            "$(dirname "${BASH_SOURCE[0]}")/version.rexx")
  [ "$version" = "$rexx_version" ] && return 0
  echo "FAIL: ${rexx_command[*]} says '$version', not '$rexx_version'" >&2
  return 1
}
