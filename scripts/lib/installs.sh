# Sourced by the scripts that install the interpreters they build
# (scripts/build_regina.sh, scripts/build_oorexx.sh) and by what runs them
# (tests/rexx/interpreters.sh): the versions, and where they go.
regina_version=3.9.5
regina_prefix=${REGINA_PREFIX:-/opt/regina-$regina_version}
oorexx_version=5.3.0
oorexx_prefix=${OOREXX_PREFIX:-/opt/oorexx-$oorexx_version}
