#!/usr/bin/env bash
# Installs what is missing, builds the whole suite once with AddressSanitizer
# and UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# The compiler cache keys on paths within the checkout; the precompiled
# headers are a build folder's own, so a checkout in another folder misses.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
cmake --preset test >/dev/null
cmake --build --preset test -j "$(nproc)"
ctest --preset test
