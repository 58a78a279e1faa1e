#!/usr/bin/env bash
# A CPU's own Debian Regina under qemu-user: its packages (regina-rexx,
# libregina3, libfaketime) unpacked in $TOLMIRAN_CROSS/ARCH/root, by default
# build-cross/ARCH/root, and run with the CPU's C library from its cross
# toolchain. Under libfaketime (LD_PRELOAD naming it) the clock is moved by
# the CPU's own libfaketime, preloaded into Regina; qemu itself runs at the
# true clock.
# usage: qemu.sh ARCH MODULE_DIR PROGRAM [ARGS...]
set -euo pipefail
top=$(cd "$(dirname "$0")/../../.." && pwd)
source "$top/scripts/lib/cpus.sh"
cpu_facts "$1"
root=${TOLMIRAN_CROSS:-$top/build-cross}/$1/root
libraries=$root/usr/lib/$cpu_multiarch
search=$libraries
[[ $2 == - ]] || search=$2:$libraries
shift 2
guest=(-E "LD_LIBRARY_PATH=$search")
if [[ "${LD_PRELOAD:-}" == *faketime* ]]; then
  # Without the host's shared start time, whose semaphore the emulated
  # futex calls do not serve: the clock then starts at the given instant.
  guest+=(-E "LD_PRELOAD=$libraries/faketime/libfaketime.so.1" -U FAKETIME_SHARED)
fi
exec env -u LD_PRELOAD "$cpu_qemu" -L "/usr/$cpu_triple" "${guest[@]}" "$root/usr/bin/regina" "$@"
