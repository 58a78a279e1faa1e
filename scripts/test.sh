#!/usr/bin/env bash
# Sets up, builds and runs every test: the suite, the suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer, the concurrency test under
# ThreadSanitizer, a bounded run of each fuzz target, the Windows DLL under
# Wine, and (as root) the module installed the two ways a user would.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
scripts/sanitize.sh
scripts/fuzz.sh 20
scripts/windows_check.sh
scripts/install_check.sh
ctest --test-dir build --output-on-failure
