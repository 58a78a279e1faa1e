#!/usr/bin/env bash
# Reads the hardening of built modules from the files themselves and fails
# when one is missing.
#   ELF (libTOLMIRAN.so, any CPU): relocations resolved at load (BIND_NOW)
#   and then read-only (GNU_RELRO); the stack protector, whose failure
#   routine the module imports (its functions with local arrays call it);
#   on x86-64, control-flow protection: the exported VESKIN begins with
#   endbr64. The IBT/SHSTK property note is shown where the linker kept it:
#   it keeps it only when every input has one, and the C library's start
#   files of Debian 12 and of musl have none. The C library's checked
#   functions (*_chk, from _FORTIFY_SOURCE) are listed; the module's one
#   call that could use them copies into the interpreter's buffer, whose
#   size only the run knows, so none is not a fault.
#   PE (TOLMIRAN.DLL): DYNAMIC_BASE and NX_COMPAT, and HIGH_ENTROPY_VA in a
#   64-bit DLL.
# usage: check_hardening.sh FILE...
set -uo pipefail
(( $# > 0 )) || { echo "usage: check_hardening.sh FILE..." >&2; exit 2; }
failed=0
fail() { echo "  MISSING: $1"; failed=1; }

check_elf() {
  local file=$1 dynamic symbols machine address chk imported
  dynamic=$(readelf -dW "$file")
  symbols=$(readelf --dyn-syms -W "$file")
  machine=$(readelf -hW "$file" | sed -n 's/^ *Machine: *//p')
  echo "$file: ELF, $machine"
  if grep -qE '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dynamic"; then
    echo "  bind now: yes"
  else
    fail "bind now (-z now)"
  fi
  if readelf -lW "$file" | grep -q GNU_RELRO; then
    echo "  read-only relocations: yes"
  else
    fail "read-only relocations (-z relro)"
  fi
  # The symbols the module imports: the name follows "UND" (ppc64el puts its
  # local entry point's offset before that field, and a version may follow).
  imported=$(awk '{ for (i = 1; i < NF; ++i) if ($i == "UND") { print $(i + 1); break } }' \
               <<<"$symbols")
  if grep -q '^__stack_chk_fail\b' <<<"$imported"; then
    echo "  stack protector: yes (imports __stack_chk_fail)"
  else
    fail "stack protector (-fstack-protector-strong): no __stack_chk_fail"
  fi
  chk=$(sed -n 's/@.*//; /^__.*_chk$/p' <<<"$imported" |
        grep -v '^__stack_chk_fail$' | tr '\n' ' ')
  echo "  checked C library calls: ${chk:-none (no call whose size is known when compiled)}"
  if [[ $machine == "Advanced Micro Devices X86-64" ]]; then
    address=$(awk '$8 ~ /^VESKIN(@|$)/ && $7 != "UND" {print $2; exit}' <<<"$symbols")
    if [[ -n $address ]] &&
       objdump -d --start-address="0x$address" --stop-address=$((0x$address + 4)) "$file" |
         grep -q endbr64; then
      echo "  control-flow protection: yes (VESKIN begins with endbr64)"
    else
      fail "control-flow protection (-fcf-protection): VESKIN does not begin with endbr64"
    fi
    if readelf -nW "$file" | grep -q 'x86 feature: IBT, SHSTK'; then
      echo "  IBT/SHSTK property note: yes"
    else
      echo "  IBT/SHSTK property note: not kept (an input of the link, the C library's start files, has none)"
    fi
  else
    echo "  control-flow protection: not asked for on this CPU (x86-64 only)"
  fi
}

check_pe() {
  local file=$1 header
  header=$(objdump -p "$file")
  echo "$file: PE, $(sed -n 's/^Magic[[:space:]]*//p' <<<"$header")"
  local flags=(DYNAMIC_BASE NX_COMPAT)
  grep -qE '^Magic[[:space:]]+020b' <<<"$header" && flags+=(HIGH_ENTROPY_VA)
  for flag in "${flags[@]}"; do
    if sed -n '/^DllCharacteristics/,/^[A-Z]/p' <<<"$header" | grep -qw "$flag"; then
      echo "  $flag: yes"
    else
      fail "$flag"
    fi
  done
}

for file in "$@"; do
  case "$(head -c 4 "$file" 2>/dev/null | od -An -c | tr -d ' ')" in
    177ELF) check_elf "$file" ;;
    MZ*) check_pe "$file" ;;
    *) echo "FAIL: $file: neither ELF nor PE" >&2; failed=1 ;;
  esac
done
[[ $failed == 0 ]] || { echo "FAIL: hardening: something is missing" >&2; exit 1; }
echo "hardening: all present"
