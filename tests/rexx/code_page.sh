#!/usr/bin/env bash
# The module takes the lead bytes of double-byte characters from the code
# page of the interpreter's locale when it is loaded: under Shift_JIS the
# character 0x83 0x25 holds a "%" that starts no directive; under UTF-8 the
# same bytes are a byte and a directive, and so they are under the name of
# a Shift_JIS locale that is not installed. A host program that chooses the
# Shift_JIS locale itself, in an environment that names UTF-8, gets the same.
# usage: code_page.sh MODULE_DIR HOST_PROGRAM
set -euo pipefail
module_dir=$1
host=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/table.sh"
# Each run builds its locale in a folder of its own: the runs under each
# interpreter may go on at once.
work=
trap 'rm -rf "$work"' EXIT
work=$(mktemp -d)
locales=$work/locales
mkdir -p "$locales" "$work/no_locales"
# Shift_JIS is no ASCII superset, so localedef warns (status 1) but builds it.
localedef -f SHIFT_JIS -i ja_JP "$locales/ja_JP.SJIS" >/dev/null 2>&1 || true
[[ -d $locales/ja_JP.SJIS ]] || { echo "FAIL: could not build the ja_JP.SJIS locale" >&2; exit 1; }

# The call of tests/code_page.tsv, then the lengths of two results that end
# in a lone 0x83: after 253 and after 254 other bytes. As a lead byte it
# needs the room of a whole character, which 254 bytes leave no more of.
read -r pattern single double < <(table_rows "$here/../code_page.tsv" pattern single double)
[[ -n $double ]] || { echo "FAIL: no call in tests/code_page.tsv" >&2; exit 1; }
expression="c2x(VESKIN('12/25/95', '$pattern'x))"
expression="$expression length(VESKIN('12/25/95', copies('z', 253) || '83'x))"
expression="$expression length(VESKIN('12/25/95', copies('z', 254) || '83'x))"
utf8=$(LC_ALL=C.UTF-8 "$here/rexx.sh" "$module_dir" "$here/print.rexx" "$expression")
sjis=$(LOCPATH=$locales LC_ALL=ja_JP.SJIS "$here/rexx.sh" "$module_dir" "$here/print.rexx" "$expression")
missing=$(LOCPATH=$work/no_locales LC_ALL=ja_JP.SJIS "$here/rexx.sh" "$module_dir" "$here/print.rexx" "$expression")
chosen=$(LOCPATH=$locales LC_ALL=C.UTF-8 "$host" "$module_dir/libTOLMIRAN.so" ja_JP.SJIS "$pattern")
chosen_utf8=$(LC_ALL=ja_JP.SJIS LOCPATH=$locales "$host" "$module_dir/libTOLMIRAN.so" C.UTF-8 "$pattern")
# Written as what must hold, so that a comparison that cannot be made (an
# operator for numbers given these texts) leaves the check failed.
if [[ $utf8 == "$single 254 255" && $sjis == "$double 254 0" &&
      $missing == "$single 254 255" && $chosen == "$double" && $chosen_utf8 == "$single" ]]; then
  echo "code page: lead bytes follow the locale"
  exit 0
fi
echo "FAIL: UTF-8 gave $utf8, Shift_JIS gave $sjis, Shift_JIS not installed $missing;" >&2
echo "      a host choosing Shift_JIS gave $chosen, one choosing UTF-8 gave $chosen_utf8" >&2
exit 1
