# Sourced by the package scripts (deb.sh, rpm.sh): the source tree as they
# package it.
#
# source_tree_tar [TAR_ARGUMENT...]
#   writes a tar of this tree, without the build folders and .git, to
#   standard output, each entry named ./NAME. The top folder's entries are
#   named one by one, not as ".": another check running beside this one
#   may add a build folder meanwhile, which would change "." as tar reads
#   it and fail the tar.
source_tree_tar() {
  find . -mindepth 1 -maxdepth 1 ! -name 'build*' ! -name .git -printf './%P\0' |
    tar --null -T - -cf - "$@"
}
