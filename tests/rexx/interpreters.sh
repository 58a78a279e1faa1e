# Sourced by what runs the REXX interpreters, and by the test command for
# what it installs: reads tests/rexx/interpreters.tsv, beside the hosts
# (tests/rexx/hosts/) its rows name. Debian's regina is the one the tests
# run under when none is named.
interpreters_top=$(cd "${BASH_SOURCE[0]%/*}/../.." && pwd)
source "$interpreters_top/scripts/lib/cpus.sh" || return 1
source "$interpreters_top/scripts/lib/installs.sh" || return 1  # and windows.sh
source "$interpreters_top/scripts/lib/test_runner.sh" || return 1
interpreters_table=$interpreters_top/tests/rexx/interpreters.tsv
table_check "$interpreters_table" name interpreter || return 1

# interpreter_names [RUNS]: every interpreter of the table (the "-*" rows
# once for each target or CPU), or those whose runs column holds RUNS.
interpreter_names() {
  local name runs rows
  rows=$(table_rows "$interpreters_table" name runs) || return 1
  while IFS=$'\t' read -r name runs; do
    [[ -z "${1:-}" || ",$runs," == *",$1,"* ]] || continue
    case "$name" in
      wine-\*) windows_targets | sed 's/^/wine-/' ;;
      qemu-\*) cpu_list --foreign | sed 's/^/qemu-/' ;;
      *) echo "$name" ;;
    esac
  done <<<"$rows"
}

# interpreter_installs [RUNS]: the install commands of the table's
# interpreters (or of those whose runs column holds RUNS), each once, in the
# table's order.
interpreter_installs() {
  local install target installs
  installs=$(table_rows "$interpreters_table" install runs) || return 1
  awk -F'\t' -v runs="${1:-}" '$1 != "-" && (runs == "" || index("," $2 ",", "," runs ",")) &&
                               !seen[$1]++ { print $1 }' <<<"$installs" |
    while read -r install; do
      if [[ "$install" == *\** ]]; then
        for target in $(windows_targets); do echo "${install//\*/$target}"; done
      else
        echo "$install"
      fi
    done
}

# installed_interpreters RUNS: those of interpreter_names RUNS that are
# installed here.
installed_interpreters() {
  local name
  for name in $(interpreter_names "$1"); do
    (interpreter "$name" 2>/dev/null) && echo "$name"
  done
  return 0
}

# interpreter NAME: sets for that interpreter
#   rexx_command  the command that runs MODULE_DIR PROGRAM [ARGS...] with
#                 MODULE_DIR on the interpreter's search path for modules
#                 ("-": nothing added, the module must be installed)
#   rexx_version  the pattern `parse version` must answer first ("" for any)
#   rexx_missing  what RxFuncAdd answers for a module that is not there
#   rexx_fixed_clock  why it cannot run under a clock that libfaketime
#                 moves ("" where it can)
# and fails for one the table does not name or that is not installed here
# (Wine's and qemu's are staged by the checks that run them).
interpreter() {
  local row key=$1 part="" program
  case "$1" in
    wine-*) key='wine-*' part=${1#wine-}; windows_facts "$part" || return 1 ;;
    qemu-*) key='qemu-*' part=${1#qemu-}; cpu_facts "$part" || return 1 ;;
  esac
  row=$(table_rows_where "$interpreters_table" name "$key" install host program version missing \
        "moved clock") || return 1
  [[ -n "$row" ]] || { echo "FAIL: no REXX interpreter called '$1'" >&2; return 1; }
  local install host version missing moved
  IFS=$'\t' read -r install host program version missing moved <<<"$row"
  program=${program//\*/$part}
  # What an install script builds: its row of scripts/lib/installs.tsv
  # (build_NAME.sh) says its version, date and where each build lands.
  if [[ "$install" == build_*.sh* ]]; then
    local source=${install%%.sh*} target="" folder version_var date_var
    source=${source#build_}
    [[ "$install" != *" "* ]] || target=${install#* }
    folder=$(install_folder "$source" "${target//\*/$part}") || return 1
    version_var=${source}_version date_var=${source}_date
    program=${program//\$folder/$folder}
    version=${version//\$version/${!version_var}}
    version=${version//\$date/${!date_var}}
  fi
  case "$version" in -) version="" ;; cpu) version=$cpu_regina ;; esac
  case "$moved" in -) moved="" ;; target) moved=$windows_moved_clock ;; esac
  if [[ -z "$part" ]] && [[ ! -x "$program" ]] && ! command -v "$program" >/dev/null; then
    echo "FAIL: $1 is not installed: no $program" >&2
    return 1
  fi
  rexx_command=("$interpreters_top/tests/rexx/hosts/$host.sh" "$program")
  rexx_version=$version rexx_missing=$missing rexx_fixed_clock=$moved
}

# check_version: fails, saying why, unless the interpreter that `interpreter`
# set answers rexx_version. It runs at the true clock.
check_version() {
  local version
  [[ -n "$rexx_version" ]] || return 0
  version=$(env -u LD_PRELOAD "${rexx_command[@]}" - \
            "$interpreters_top/tests/rexx/version.rexx")
  # shellcheck disable=SC2254  # the table's version is a pattern
  case "$version" in $rexx_version) return 0 ;; esac
  echo "FAIL: ${rexx_command[*]} says '$version', not '$rexx_version'" >&2
  return 1
}

# versions_checked RUNS: checks the version of each of installed_interpreters
# RUNS once, and prints their names for $TOLMIRAN_VERSION_CHECKED, so that
# the runs that follow start each program's interpreter once, not twice
# (tests/rexx/rexx.sh). Fails on the first version that is not the table's.
versions_checked() {
  local name names=()
  for name in $(installed_interpreters "$1"); do
    TOLMIRAN_INTERPRETER=$name "$interpreters_top/tests/rexx/rexx.sh" --check-version || return 1
    names+=("$name")
  done
  echo "${names[*]}"
}

# rexx_tests INTERPRETER BUILD_DIR LOG [CTEST_ARGUMENT...]
#   checks the interpreter's version once (tests/rexx/rexx.sh
#   --check-version), then runs BUILD_DIR's tests under it as run_ctest
#   does, expecting those this machine's own build lists.
rexx_tests() {
  local name=$1 build=$2 log=$3
  shift 3
  if ! TOLMIRAN_INTERPRETER=$name "$interpreters_top/tests/rexx/rexx.sh" --check-version \
       >"$log" 2>&1; then
    cat "$log" >&2
    return 1
  fi
  TOLMIRAN_INTERPRETER=$name TOLMIRAN_VERSION_CHECKED=$name \
    run_ctest "REXX tests under $name" "$build" "$log" native "$@"
}
