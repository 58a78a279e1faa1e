#!/usr/bin/env bash
# Builds Regina REXX from the source kept beside the project, once per
# machine, under prefixes of its own (never /usr or /usr/local: Debian's
# regina 3.6 stays the one on PATH), each target in the folder its row of
# scripts/lib/installs.tsv names:
#   linux            bin/regina, with an rpath to its own library so that it
#                    never loads Debian's 3.6 one
#   windows-ARCH     regina.exe + regina.dll, for each Windows target
#   linux-musl       bin/regina, built with musl-gcc: Regina as Alpine and
#                    other musl systems run it
# The Windows builds are cross-built with MinGW-w64 from the file list of
# Regina's own Windows makefile, linked so that only Windows system DLLs
# are needed. A build of the same source is reused. Each build installs
# the compiler and tools it needs where missing (it may start on a machine
# that has none, beside scripts/setup.sh).
# usage: build_regina.sh [TARGET...]   (default: all of them); prints the prefix
# The version, its date, the archive's checksum, the prefix ($REGINA_PREFIX
# sets another) and the targets are the row of scripts/lib/installs.tsv;
# the Windows targets are scripts/lib/windows.tsv's.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/installs.sh
source scripts/lib/windows.sh
source scripts/lib/packages.sh
source scripts/lib/jobs.sh
version=$regina_version
prefix=$regina_prefix
sha256=$regina_sha256
archive=$(ls ../shared/vendor/regina-$version-*.tar.gz 2>/dev/null | head -n 1 || true)

built() {  # built TARGET: a build of this source is there
  [[ "$(cat "$prefix/.built-$1" 2>/dev/null)" == "$sha256" ]]
}

source_tree() {  # source_tree: unpacks the checked source once into $work
  [[ -d "$work/src" ]] && return 0
  [[ -n "$archive" ]] || { echo "FAIL: no Regina $version source in ../shared/vendor" >&2; exit 1; }
  echo "$sha256  $archive" | sha256sum -c --quiet ||
    { echo "FAIL: $archive: sha256 differs" >&2; exit 1; }
  mkdir -p "$work/src"
  tar -xzf "$archive" -C "$work/src" --strip-components=1
}

build_linux() {  # build_linux [musl]
  source_tree
  local dir=$work/linux${1:+-$1} to settings=() packages=(gcc make)
  to=$(install_folder regina "linux${1:+-$1}") || exit 1
  if [[ "${1:-}" == musl ]]; then
    packages+=(musl-tools)
    settings=(CC=musl-gcc)
  fi
  need_packages "${packages[@]}"
  cp -r "$work/src" "$dir"
  (cd "$dir" &&
    ./configure --prefix="$to" "${settings[@]}" LDFLAGS="-Wl,-rpath,$to/lib" >configure.log 2>&1 &&
    # One job: Regina's makefile links execiser against libregina.so without
    # waiting for it, and a parallel make may link it while the library is
    # half written.
    make >make.log 2>&1 &&
    # make install wants this file, which the source does not ship.
    touch rxstack.conf.etc &&
    make install >install.log 2>&1) ||
    { tail -n 30 "$dir"/*.log >&2; echo "FAIL: building Regina in $dir" >&2; exit 1; }
}

compile_failed() {
  echo "FAIL: compiling Regina for Windows (its output above)" >&2
  exit 1
}

# regina.dll from the thread-safe file list of Regina's makefile.win.vc, and
# regina.exe that loads it (the static rexx.exe cannot load function DLLs).
build_windows() {  # build_windows ARCH
  source_tree
  local arch=$1 cc="$1-w64-mingw32-gcc" out
  out=$(install_folder regina "windows-$1") || exit 1
  windows_facts "$arch"
  # The target's cross compiler, of its packages.
  need_packages $(printf '%s\n' "${windows_packages[@]}" | grep '^g++-')
  local bits=$windows_bits mt=win$windows_bits def=w$windows_bits
  local dir=$work/windows-$arch src=$work/src
  mkdir -p "$dir" "$out"
  local major minor release
  IFS=. read -r major minor release <<<"$version"
  local flags=(-O2 -funsigned-char -I"$src" -DWIN32 -DHAVE_PROTO -DRXSOCKET=5757
    -DREGINA_VERSION_DATE="\"$regina_date\"" -DREGINA_VERSION_MAJOR="\"$major\""
    -DREGINA_VERSION_MINOR="\"$minor\"" -DREGINA_VERSION_RELEASE="\"$release\"" -DREGINA_VERSION_SUPP='""'
    -DREGINA_BITS=$bits '-Dmin(a,b)=((a)<(b)?(a):(b))' -w)
  local name objects=()
  for name in funcs builtin error variable extstack rexxbif interprt debug dbgfuncs memory \
      parsing files misc unxfuncs arxfuncs cmsfuncs os2funcs shell rexxext stack tracing \
      interp cmath convert strengs library strmath signals macros envir expr instore \
      yaccsrc lexsrc wrappers options os_win rexx client rexxsaa mt_$mt contrib/time64 \
      os_other mygetopt; do
    local object=$dir/$(basename "$name").o extra=(-DDYNAMIC)
    [[ "$name" == rexx ]] && extra+=(-DRXLIB)
    [[ "$name" == yaccsrc ]] && extra+=(-DYYMAXDEPTH=10000)
    # As many compilers at a time as the machine has cores; a compiler that
    # fails stops the build (the EXIT trap ends the others).
    job_wait $(( $(nproc) - 1 )) || compile_failed
    job_start "$cc" "${flags[@]}" "${extra[@]}" -c "$src/$name.c" -o "$object"
    objects+=("$object")
  done
  job_wait $(( $(nproc) - 1 )) || compile_failed
  job_start "$cc" "${flags[@]}" -c "$src/regina.c" -o "$dir/regina.o"
  job_wait || compile_failed
  # GNU ld reads no MSVC .def: the same export list, written its way. On
  # 32-bit the API is __stdcall, whose names the objects carry decorated
  # (RexxStart@36): the DLL exports them plain, and regina.exe links against
  # an import library that maps the decorated names to the plain ones.
  local exports
  exports=$(sed -n 's/^EXPORTS[[:space:]]*//p' "$src/regina_${def}_dll.def")
  "$arch-w64-mingw32-nm" "${objects[@]}" >"$dir/symbols.txt"
  {
    echo "LIBRARY regina.dll"
    echo "EXPORTS"
    for name in $exports; do
      if [[ "$bits" == 32 ]]; then
        awk -v n="$name" '$2 == "T" && ($3 == "_" n || index($3, "_" n "@") == 1) {
          print substr($3, 2); exit }' "$dir/symbols.txt"
      else
        echo "$name"
      fi
    done
  } >"$dir/regina.def"
  # clock_gettime comes from winpthread, linked in like the C runtime.
  local link=(-static -static-libgcc)
  if [[ "$bits" == 32 ]]; then
    "$cc" -shared -o "$dir/regina.dll" "${objects[@]}" "$dir/regina.def" -Wl,--kill-at \
      "${link[@]}" -ladvapi32 -lwsock32 -lpthread
    "$arch-w64-mingw32-dlltool" -k -d "$dir/regina.def" -l "$dir/libregina.a" -D regina.dll
  else
    "$cc" -shared -o "$dir/regina.dll" "${objects[@]}" "$dir/regina.def" \
      -Wl,--out-implib,"$dir/libregina.a" "${link[@]}" -ladvapi32 -lwsock32 -lpthread
  fi
  "$cc" -o "$dir/regina.exe" "$dir/regina.o" "$dir/libregina.a" "${link[@]}" -ladvapi32 -lwsock32 -lpthread
  cp "$dir/regina.exe" "$dir/regina.dll" "$out/"
}

targets=("$@")
(( ${#targets[@]} > 0 )) ||
  mapfile -t targets < <(install_targets regina)
work=
trap 'jobs_stop; rm -rf "$work"' EXIT
work=$(mktemp -d)
for target in "${targets[@]}"; do
  if ! built "$target"; then
    echo "building Regina $version for $target under $prefix"
    case "$target" in
      linux) build_linux ;;
      linux-musl) build_linux musl ;;
      windows-*) build_windows "${target#windows-}" ;;
      *) echo "FAIL: unknown target $target" >&2; exit 2 ;;
    esac
    echo "$sha256" >"$prefix/.built-$target"
  fi
done
echo "$prefix"
