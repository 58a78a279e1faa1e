# Sourced by the scripts that package the source tree or files of it
# (deb.sh, rpm.sh, the Windows zip and installer, release.sh): the tree as
# they package it, and the one way their archives are made alike from one
# build to the next.
#
# Every time stamp a package holds is SOURCE_DATE_EPOCH: set by the caller
# (release.sh sets the commit's time), else the time of this checkout's
# last commit, else that of the newest entry of debian/changelog.
if [[ -z "${SOURCE_DATE_EPOCH:-}" ]]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null) ||
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -S Timestamp)
fi
export SOURCE_DATE_EPOCH

# source_tree_tar [TAR_ARGUMENT...]
#   writes a tar of this tree, without the build folders, dist/ and .git,
#   to standard output, each entry named ./NAME, in the order of the names,
#   owned by root, every time SOURCE_DATE_EPOCH. The top folder's entries
#   are named one by one, not as ".": another check running beside this
#   one may add a build folder meanwhile, which would change "." as tar
#   reads it and fail the tar.
source_tree_tar() {
  find . -mindepth 1 -maxdepth 1 ! -name 'build*' ! -name dist ! -name .git -printf './%P\0' |
    LC_ALL=C sort -z | reproducible_tar --null -T - "$@"
}

# reproducible_tar TAR_ARGUMENT...: tar -c to standard output, the same
# bytes whatever the umask, the file times and the order of the folders.
reproducible_tar() {
  tar -cf - --format=gnu --sort=name --mtime="@$SOURCE_DATE_EPOCH" \
    --owner=0 --group=0 --numeric-owner --mode=u+rw,go=rX "$@"
}

# reproducible_gzip: gzip from standard input to standard output, with no
# name or time in its header.
reproducible_gzip() {
  gzip -9 -n
}

# stage_documents DIR: the files every package for a user holds beside the
# module (README.md, LICENSE, docs/*.md, examples/*) copied into DIR, each
# file and folder dated SOURCE_DATE_EPOCH.
stage_documents() {
  mkdir -p "$1/docs" "$1/examples"
  cp README.md LICENSE "$1/"
  cp docs/*.md "$1/docs/"
  cp examples/* "$1/examples/"
  date_files "$1"
}

# date_files PATH...: every file and folder under each PATH dated
# SOURCE_DATE_EPOCH (the zip and the installer keep file times).
date_files() {
  find "$@" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
}
