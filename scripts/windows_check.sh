#!/usr/bin/env bash
# Cross-builds TOLMIRAN.DLL for 64-bit and 32-bit Windows with MinGW-w64,
# checks that each exports VESKIN by name and as ordinal 1, and
# RexxGetPackage (ooRexx's package table) by name, and nothing else, keeps
# its hardening (tests/check_hardening.sh) and builds again byte for byte,
# runs a test program under Wine that loads it, resolves VESKIN both ways and
# compares its answers with the Linux build's, runs every REXX test through
# Regina for Windows, packs both DLLs with the documentation into
# TOLMIRAN-VERSION-windows.zip (scripts/windows_zip.sh), and builds the
# installer (scripts/installer.sh), each twice to the same bytes, and checks
# it: installed over an earlier version,
# used by each Regina, uninstalled without a trace. Wine's server and
# services are stopped before the script ends.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/configure_build.sh
source scripts/lib/test_runner.sh
source tests/rexx/interpreters.sh
source scripts/lib/windows.sh
targets=$(windows_targets)
linux_build=${BUILD_DIR:-build}
source scripts/lib/version.sh
version=$(project_version)

work=
i386_rule=/proc/sys/fs/binfmt_misc/tolmiran-i386
clean_up() {
  # Ends the server of this prefix and every Wine process that used it.
  if [[ -n $work ]]; then
    "$windows_wineserver" -k 2>/dev/null || true
    "$windows_wineserver" -w 2>/dev/null || true
    rm -rf "$work"
  fi
  if [[ -n "${registered_i386:-}" ]]; then echo -1 >"$i386_rule"; fi
  if [[ -n "${mounted_binfmt:-}" ]]; then umount /proc/sys/fs/binfmt_misc; fi
}
trap clean_up EXIT
work=$(mktemp -d)
export WINEDEBUG=-all WINEPREFIX=$work/wine

# 32-bit Wine is a 32-bit Linux program. Where the kernel runs none (some
# virtual machines), the kernel is told to run them through qemu-i386 for as
# long as this check lasts.
wine32=
for arch in $targets; do
  windows_facts "$arch"
  [[ "$windows_bits" != 32 ]] || wine32=$windows_wine
done
if [[ -n "$wine32" ]] && ! "$wine32" --version >/dev/null 2>&1; then
  if [[ ! -e /proc/sys/fs/binfmt_misc/register ]]; then
    mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
    mounted_binfmt=yes
  fi
  if [[ ! -e "$i386_rule" ]]; then
    printf '%s' ':tolmiran-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386:F' \
      >/proc/sys/fs/binfmt_misc/register
    registered_i386=yes
  fi
  echo "32-bit Linux programs run through qemu-i386"
fi

check_exports() {  # check_exports ARCH
  local exports names base count veskin
  exports=$("$1-w64-mingw32-objdump" -p "build-windows-$1/TOLMIRAN.DLL" |
            sed -n '/The Export Tables/,/The Function Table/p')
  echo "$exports" | sed -n '/^Ordinal Base/p;/Export Address Table --/,/^$/p;/Ordinal\/Name Pointer/,/^$/p'
  names=$(echo "$exports" | awk '/\[Ordinal\/Name Pointer\] Table/ {on = 1; next}
                                 on && /^$/ {on = 0} on {print $NF}' | LC_ALL=C sort | tr '\n' ' ')
  base=$(echo "$exports" | awk '/^Ordinal Base/ {print $3}')
  count=$(echo "$exports" | awk '/Export Address Table -- Ordinal Base/ {on = 1; next}
                                 on && /^$/ {on = 0} on && /\+base/ {n++} END {print n + 0}')
  # VESKIN's line of the name table ("[   0] VESKIN") holds its place in the
  # address table; the base added makes its ordinal.
  veskin=$(echo "$exports" | awk -v base="$base" '/\[Ordinal\/Name Pointer\] Table/ {on = 1; next}
             on && /^$/ {on = 0} on && $NF == "VESKIN" { gsub(/[][]/, " "); print $1 + base }')
  if [[ $names != "RexxGetPackage VESKIN " || $base != 1 || $count != 2 || $veskin != 1 ]]; then
    echo "FAIL: the $1 DLL must export VESKIN as ordinal 1 and RexxGetPackage, nothing else" \
         "(names '$names', base $base, $count, VESKIN's ordinal '$veskin')" >&2
    exit 1
  fi
}

# A second build of the DLL alone, in another folder some seconds later,
# must give the same bytes: nothing of the time or place of a build is in it.
check_reproducible() {  # check_reproducible ARCH
  windows_dll "$1" "$work/again-$1" --target TOLMIRAN
  cmp "build-windows-$1/TOLMIRAN.DLL" "$work/again-$1/TOLMIRAN.DLL" ||
    { echo "FAIL: two builds of the $1 DLL differ" >&2; exit 1; }
  echo "built again in another folder: the same bytes"
}

run_windows() {  # run_windows ARCH [LOCALE] [--check] TABLE: the DLL's answers under Wine
  local arch=$1 locale=C
  shift
  case "${1:-}" in --check|*.tsv) ;; *) locale=$1; shift ;; esac
  windows_facts "$arch"
  (cd "build-windows-$arch" && LC_ALL=$locale "$windows_wine" call_cases.exe "$@" | tr -d '\r')
}
export -f run_windows windows_facts table_rows_where
export windows_table

calls=$PWD/tests/calls.tsv
# Under a Japanese locale Wine's ANSI code page is 932: the call of
# tests/code_page.tsv answers there as under Shift_JIS.
read -r code_page_pattern single_byte double_byte < <(table_rows tests/code_page.tsv pattern single double)
[[ -n "$double_byte" ]] || { echo "FAIL: no call in tests/code_page.tsv" >&2; exit 1; }
printf "\t'12/25/95', '%b'\t\n" "$(sed 's/../\\x&/g' <<<"$code_page_pattern")" >"$work/double_byte.tsv"
for arch in $targets; do
  windows_dll "$arch"
  echo "== export table of the $arch TOLMIRAN.DLL"
  check_exports "$arch"
  echo "== hardening of the $arch TOLMIRAN.DLL"
  tests/check_hardening.sh "build-windows-$arch/TOLMIRAN.DLL"
  check_reproducible "$arch"
  echo "== $arch answers under Wine beside the Linux build's"
  # Every answer that needs no clock as the table has it, every other one
  # as the core gives it at the host's clock, and all as the Linux build.
  answers=$work/answers-$arch
  run_windows "$arch" --check "$calls" >"$answers" ||
    { echo "FAIL: the $arch Windows build answers otherwise than the table" >&2; exit 1; }
  if ! diff "$answers" <("$linux_build/call_cases" --check "$calls") >&2; then
    echo "FAIL: the $arch Windows and the Linux builds answer differently" >&2
    exit 1
  fi
  echo "answers alike: $(wc -l <"$answers"), the table's where they need no clock, else the clock's"
  # The same calls through the routine the package table names VESKIN, as
  # ooRexx makes them after ::requires 'TOLMIRAN' LIBRARY.
  if ! run_windows "$arch" C --package --check "$calls" >"$work/package-$arch" ||
     ! diff "$work/package-$arch" "$answers" >&2; then
    echo "FAIL: the $arch DLL answers otherwise through its package table" >&2
    exit 1
  fi
  echo "package table: the same answers through RexxGetPackage's VESKIN"
  # The same check fails on a wrong answer in the table.
  tests/wrong_answer_noticed.sh table "$calls" bash -c 'set -o pipefail; run_windows "$@"' run_windows "$arch" \
    --check {file} || { echo "FAIL: the $arch check passed a wrong answer" >&2; exit 1; }
  # The code page is read by the same code on each; once is enough.
  [[ "$arch" == "${targets%%$'\n'*}" ]] || continue
  answer() {  # the answer's bytes in hex
    head -n 1 | LC_ALL=C sed -n 's/.*=> \[\(.*\)\] rc.*/\1/p' | tr -d '\n' | od -An -tx1 |
      tr -d ' \n' | tr a-f A-F
  }
  single=$(run_windows "$arch" C "$work/double_byte.tsv" | answer)
  double=$(run_windows "$arch" ja_JP.UTF-8 "$work/double_byte.tsv" | answer)
  [[ "$single|$double" == "$single_byte|$double_byte" ]] ||
    { echo "FAIL: $arch lead bytes: single-byte $single, code page 932 $double" >&2; exit 1; }
  echo "code page lead bytes: as expected"
done

# Regina for Windows, each with the DLL of its own architecture beside
# it, runs every REXX test of the suite: the same programs and expected
# answers as on Linux. The code-page test, which picks Linux locales, is
# replaced by a run under code page 932.
bash scripts/build_regina.sh $(sed 's/^/windows-/' <<<"$targets") >/dev/null
export TOLMIRAN_WINE_STAGE=$work/regina
checked=()
for arch in $targets; do
  mkdir -p "$TOLMIRAN_WINE_STAGE/$arch" "$TOLMIRAN_WINE_STAGE/$arch-bare"
  regina_folder=$(install_folder regina "windows-$arch")
  cp "$regina_folder"/regina.{exe,dll} "$TOLMIRAN_WINE_STAGE/$arch/"
  cp "$regina_folder"/regina.{exe,dll} "$TOLMIRAN_WINE_STAGE/$arch-bare/"
  cp "build-windows-$arch/TOLMIRAN.DLL" "$TOLMIRAN_WINE_STAGE/$arch/"
  echo "== Regina for Windows ($arch) under Wine: the suite's REXX tests"
  # One at a time: each run ends the prefix's Wine server as it ends
  # (tests/rexx/hosts/wine.sh), and with it any other run of the prefix.
  TOLMIRAN_TEST_JOBS=1 \
    rexx_tests "wine-$arch" "$linux_build" "build-windows-$arch/rexx.log" "${rexx_suite_filter[@]}"
  checked+=("wine-$arch")
done
# The runs below need not check those versions again.
export TOLMIRAN_VERSION_CHECKED="${checked[*]}"
expression="c2x(VESKIN('12/25/95', '$code_page_pattern'x))"
page932=$(LC_ALL=ja_JP.UTF-8 TOLMIRAN_INTERPRETER=wine-${targets%%$'\n'*} \
  tests/rexx/rexx.sh . tests/rexx/print.rexx "$expression")
[[ "$page932" == "$double_byte" ]] || { echo "FAIL: code page 932 gave $page932" >&2; exit 1; }
echo "Regina for Windows under code page 932: lead bytes as expected"

echo "== the version in each DLL's version resource"
tests/check_version.sh "$version" debian/changelog rpm/tolmiran.spec \
  $(sed 's|.*|build-windows-&/TOLMIRAN.DLL|' <<<"$targets")

echo "== TOLMIRAN-$version-windows.zip"
zip_path=$(bash scripts/windows_zip.sh | tail -n 1)
# Packed again elsewhere, under another umask, time zone and locale: the
# same bytes, as a release made twice must be.
again=$(umask 077; TZ=Asia/Kolkata LC_ALL=C.UTF-8 bash scripts/windows_zip.sh "$work/zip-again" | tail -n 1)
cmp "$zip_path" "$again" || { echo "FAIL: the zip packed twice differs" >&2; exit 1; }
echo "packed again elsewhere, under umask 077, TZ=Asia/Kolkata, LC_ALL=C.UTF-8: the same bytes"

echo "== the Windows installer"
installer=$(bash scripts/installer.sh | tail -n 1)
# Built again under another umask and time zone: the same bytes.
cp "$installer" "$work/first-installer.exe"
(umask 077; TZ=Asia/Kolkata bash scripts/installer.sh >/dev/null)
cmp "$installer" "$work/first-installer.exe" || { echo "FAIL: the installer built twice differs" >&2; exit 1; }
echo "built again under umask 077 and TZ=Asia/Kolkata: the same bytes"
older=$(bash scripts/installer.sh 0.9.0 | tail -n 1)  # an earlier version to upgrade
bash tests/windows/check_installer.sh "$installer" "$older" "$linux_build/call_cases"
echo "windows check: passed"
