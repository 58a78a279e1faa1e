# Sourced by the scripts that install the interpreters they build
# (scripts/build_regina.sh, scripts/build_oorexx.sh) and by what runs them
# (tests/rexx/interpreters.sh): reads scripts/lib/installs.tsv, setting for
# each of its rows NAME_version, NAME_date, NAME_sha256 and NAME_prefix.
source "${BASH_SOURCE[0]%/*}/table.sh" || return 1
source "${BASH_SOURCE[0]%/*}/windows.sh" || return 1
installs_table=${BASH_SOURCE[0]%/*}/installs.tsv
installs_rows=$(table_rows "$installs_table" name version date sha256 prefix) || return 1
[[ -n "$installs_rows" ]] ||
  { echo "FAIL: $installs_table names no interpreter to install" >&2; return 1; }
while IFS=$'\t' read -r install_name install_version install_date install_sha256 install_prefix; do
  install_override=${install_name^^}_PREFIX
  declare -g "${install_name}_version=$install_version" "${install_name}_date=$install_date" \
    "${install_name}_sha256=$install_sha256" \
    "${install_name}_prefix=${!install_override:-${install_prefix//VERSION/$install_version}}"
done <<<"$installs_rows"
unset install_name install_version install_date install_sha256 install_prefix install_override

# install_targets NAME: what NAME's script builds, one target a line ("*"
# made each Windows target; nothing for a single build).
install_targets() {
  local builds build target
  builds=$(table_rows_where "$installs_table" name "$1" builds) || return 1
  [[ "$builds" != - ]] || return 0
  for build in ${builds//,/ }; do
    target=${build%%=*}
    if [[ "$target" == *\** ]]; then
      windows_targets | while read -r arch; do echo "${target//\*/$arch}"; done
    else
      echo "$target"
    fi
  done
}

# install_folder NAME [TARGET]: where NAME's build TARGET lands (its prefix
# for none); fails for a target its row does not name.
install_folder() {
  local builds build target folder prefix_var=$1_prefix
  [[ -n "${!prefix_var:-}" ]] || { echo "FAIL: no $1 in $installs_table" >&2; return 1; }
  if [[ -z "${2:-}" ]]; then echo "${!prefix_var}"; return 0; fi
  builds=$(table_rows_where "$installs_table" name "$1" builds) || return 1
  for build in ${builds//,/ }; do
    target=${build%%=*} folder=${build#*=}
    if [[ "$target" == *\** && "$2" == ${target//\*/?*} ]]; then
      # The part of TARGET the "*" stands for, put in the folder's "*".
      local part=${2#"${target%%\**}"}
      part=${part%"${target#*\*}"}
      folder=${folder//\*/$part}
    elif [[ "$target" != "$2" ]]; then
      continue
    fi
    [[ "$folder" == . ]] && echo "${!prefix_var}" || echo "${!prefix_var}/$folder"
    return 0
  done
  echo "FAIL: $1 builds no $2 ($installs_table)" >&2
  return 1
}
