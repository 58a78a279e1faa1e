#!/usr/bin/env bash
# Cross-builds TOLMIRAN.DLL with MinGW-w64, checks that it exports VESKIN by
# name and as ordinal 1 and nothing else, and runs a test program under Wine
# that loads it, resolves VESKIN both ways and compares its answers with the
# Linux build's.
set -euo pipefail
cd "$(dirname "$0")/.."
linux_build=${BUILD_DIR:-build}
windows_build=build-windows

cmake -S . -B "$windows_build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DTOLMIRAN_TESTS=OFF -DTOLMIRAN_BENCHMARKS=OFF >/dev/null 2>&1
cmake --build "$windows_build" -j "$(nproc)" >/dev/null

echo "== export table of TOLMIRAN.DLL"
exports=$(x86_64-w64-mingw32-objdump -p "$windows_build/TOLMIRAN.DLL" |
          sed -n '/The Export Tables/,/The Function Table/p')
echo "$exports" | sed -n '/^Ordinal Base/p;/Export Address Table --/,/^$/p;/Ordinal\/Name Pointer/,/^$/p'
names=$(echo "$exports" | awk '/\[Ordinal\/Name Pointer\] Table/ {on = 1; next}
                               on && /^$/ {on = 0} on {print $NF}')
base=$(echo "$exports" | awk '/^Ordinal Base/ {print $3}')
count=$(echo "$exports" | awk '/Export Address Table -- Ordinal Base/ {on = 1; next}
                               on && /^$/ {on = 0} on && /\+base/ {n++} END {print n + 0}')
if [ "$names" != "VESKIN" ] || [ "$base" != "1" ] || [ "$count" != "1" ]; then
  echo "FAIL: the DLL must export VESKIN alone, as ordinal 1 (names '$names', base $base, $count)"
  exit 1
fi

wine=$(dpkg -L wine64 | grep -m1 '/wine64$')
export WINEDEBUG=-all WINEPREFIX
WINEPREFIX=$(mktemp -d)
trap 'rm -rf "$WINEPREFIX"' EXIT
run_windows() {  # run_windows CASES [LOCALE]: the DLL's answers under Wine
  (cd "$windows_build" && LC_ALL=${2:-C} "$wine" call_cases.exe "$1" | tr -d '\r')
}

echo "== answers under Wine beside the Linux build's"
cases=$PWD/tests/windows/cases.txt
if ! diff <(run_windows "$cases") <("$linux_build/call_cases" "$cases"); then
  echo "FAIL: the Windows and Linux builds answer differently"
  exit 1
fi
wc -l <"$cases" | xargs echo "answers alike:"

# The ANSI code page's lead bytes: under a Japanese locale Wine's code page
# is 932, whose character 0x83 0x25 holds a "%" that starts no directive.
printf '12/25/95|\x83%%d\n' >"$WINEPREFIX/double_byte.txt"
single=$(run_windows "$WINEPREFIX/double_byte.txt" C | od -An -c | tr -s ' ')
double=$(run_windows "$WINEPREFIX/double_byte.txt" ja_JP.UTF-8 | od -An -c | tr -s ' ')
case "$single$double" in
  *"[ 203 2 5 ]"*"[ 203 % d ]"*) echo "code page lead bytes: as expected" ;;
  *) echo "FAIL: lead bytes: single-byte '$single', code page 932 '$double'"; exit 1 ;;
esac
echo "windows check: passed"
